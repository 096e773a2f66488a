#pragma once

#include <QImage>
#include <QRect>

// The colour of the slip's box outlines told from its paper, learned from
// the scan itself: pale or JPEG-softened outlines count, black marks and grey
// blur never do. A pixel is outline ink when it is clearly more coloured
// than the paper, in the outlines' own hue, and not dark.
class OutlineInk {
public:
    // Learned from the pixels of `area` of `image` (RGB32 or ARGB32).
    static OutlineInk Learn(const QImage& image, QRect area);

    bool isOutline(QRgb pixel) const
    {
        const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
        const int high = std::max({r, g, b});
        const int low = std::min({r, g, b});
        if (high - low < chromaThreshold_ || 20 * high < 9 * paper_)
            return false;
        // The hue: the pixel's colour less its grey against the outlines'.
        const double mean = (r + g + b) / 3.0;
        const double dr = r - mean, dg = g - mean, db = b - mean;
        const double dot = dr * hue_[0] + dg * hue_[1] + db * hue_[2];
        return dot > 0 && dot * dot >= 0.36 * (dr * dr + dg * dg + db * db);
    }
    // How strongly a pixel shows the outlines' colour: its colour less grey
    // along the outlines' hue, beyond what paper noise reaches; 0 for dark
    // pixels (marks) and other hues. Its weighted mean across a line lies on
    // the line's middle however softened the line is.
    double outlineWeight(QRgb pixel) const
    {
        const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
        if (20 * std::max({r, g, b}) < 9 * paper_)
            return 0;
        const double mean = (r + g + b) / 3.0;
        const double dot = (r - mean) * hue_[0] + (g - mean) * hue_[1] + (b - mean) * hue_[2];
        return std::max(0.0, dot - 0.4 * chromaThreshold_);
    }
    int paperLevel() const { return paper_; }
    int chromaThreshold() const { return chromaThreshold_; }

private:
    int paper_ = 255; // the paper's brightest channel
    int chromaThreshold_ = 36; // brightest less darkest channel
    double hue_[3] = {0.8, -0.4, -0.4}; // unit direction of the outlines' colour less grey
};
