#include "SyntheticScan.h"

#include "print/calibration/PatternMarks.h"
#include "print/calibration/ReferenceMarks.h"
#include "print/scan/ScanMarks.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

QPointF centreOf(const SlipRect& r)
{
    return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
}

void blur(QImage& image)
{
    const QImage source = image.copy();
    for (int y = 1; y + 1 < image.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* rows[3] = {reinterpret_cast<const QRgb*>(source.constScanLine(y - 1)),
                               reinterpret_cast<const QRgb*>(source.constScanLine(y)),
                               reinterpret_cast<const QRgb*>(source.constScanLine(y + 1))};
        for (int x = 1; x + 1 < image.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QRgb* row : rows)
                for (int dx = -1; dx <= 1; ++dx) {
                    r += qRed(row[x + dx]);
                    g += qGreen(row[x + dx]);
                    b += qBlue(row[x + dx]);
                }
            out[x] = qRgb(r / 9, g / 9, b / 9);
        }
    }
}

void addNoise(QImage& image, double sigma, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, sigma);
    const auto level = [&](int v) { return std::clamp(static_cast<int>(v + noise(random)), 0, 255); };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(level(qRed(line[x])), level(qGreen(line[x])), level(qBlue(line[x])));
    }
}

// The image seen through a bent, tilted slip: each pixel takes its colour
// from `from(x, y)` in `image`, bilinearly.
template <typename From> QImage warped(const QImage& image, From from)
{
    QImage out(image.size(), QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    const auto at = [&](int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(std::clamp(y, 0, h - 1)))[std::clamp(x, 0, w - 1)];
    };
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QPointF p = from(x + 0.5, y + 0.5) - QPointF(0.5, 0.5);
            const int x0 = static_cast<int>(std::floor(p.x()));
            const int y0 = static_cast<int>(std::floor(p.y()));
            const double fx = p.x() - x0;
            const double fy = p.y() - y0;
            double c[3] = {0, 0, 0};
            for (int dy = 0; dy <= 1; ++dy)
                for (int dx = 0; dx <= 1; ++dx) {
                    const double weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
                    const QRgb v = at(x0 + dx, y0 + dy);
                    c[0] += weight * qRed(v);
                    c[1] += weight * qGreen(v);
                    c[2] += weight * qBlue(v);
                }
            line[x] = qRgb(int(c[0] + 0.5), int(c[1] + 0.5), int(c[2] + 0.5));
        }
    }
    return out;
}

} // namespace

QPointF PrinterDistortion::map(QPointF twips) const
{
    return {scaleX * twips.x() + shiftXMm * TwipsPerMm, scaleY * twips.y() + shiftYMm * TwipsPerMm};
}

SyntheticScan RenderSyntheticScan(const SyntheticSlip& slip)
{
    SyntheticScan scan;
    const std::vector<SlipRect> boxes = TestPatternRects(slip.boxes, slip.slip);
    const std::vector<SlipRect> marks = TestPatternRects(slip.printed, slip.slip);
    const double boxW = slip.boxes.DOT_W + 0.5 * slip.boxes.DOT2DOT_W;
    const double boxH = slip.boxes.DOT_H + 0.5 * slip.boxes.DOT2DOT_H;

    std::vector<QRectF> markRects;
    QRectF extent;
    // Boxes beyond the pattern: drawn, but no mark belongs to them.
    std::vector<QPointF> extra;
    if (slip.extraBoxes) {
        const double pitch = slip.boxes.DOT_W + slip.boxes.DOT2DOT_W;
        for (const PatternMark& mark : TestPatternMarks(slip.slip)) {
            if (mark.kind == PatternMark::Kind::MultiDraw)
                continue;
            const SlipPoint c = PatternMarkCentre(slip.boxes, slip.slip, mark);
            if (mark.position == 0)
                extra.emplace_back(c.x - pitch, c.y);
            if (mark.position == 9)
                extra.emplace_back(c.x + pitch, c.y);
            if (mark.betArea == BetAreaCount(slip.slip))
                extra.emplace_back(c.x + slip.boxes.FIX, c.y + slip.boxes.P_HEIGHT);
        }
    }
    for (const QPointF& c : extra)
        extent |= QRectF(c - QPointF(boxW / 2, boxH / 2), QSizeF(boxW, boxH));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        scan.boxCentres.push_back(centreOf(boxes[i]));
        const QRectF printed(slip.printer.map({marks[i].x1, marks[i].y1}),
                             slip.printer.map({marks[i].x2, marks[i].y2}));
        markRects.push_back(printed);
        scan.markCentres.push_back(printed.center());
        const QRectF box(scan.boxCentres.back() - QPointF(boxW / 2, boxH / 2), QSizeF(boxW, boxH));
        extent = extent.isNull() ? box.united(printed) : extent.united(box).united(printed);
    }
    const double margin = 15 * TwipsPerMm;
    extent.adjust(-margin, -margin, margin, margin);

    const double pixelsPerTwip = slip.dpi / 1440;
    // The page turned on the scanner, all of it on the image.
    QTransform turn;
    turn.rotate(slip.turnDegrees);
    const QRectF turned = turn.mapRect(QRectF(QPointF(0, 0), extent.size()));
    QTransform toImage;
    toImage.translate(turned.width() * pixelsPerTwip / 2, turned.height() * pixelsPerTwip / 2);
    toImage.rotate(slip.turnDegrees);
    toImage.scale(pixelsPerTwip, pixelsPerTwip);
    toImage.translate(-extent.center().x(), -extent.center().y());
    scan.pageToImage = toImage;

    QImage image(static_cast<int>(turned.width() * pixelsPerTwip), static_cast<int>(turned.height() * pixelsPerTwip),
                 QImage::Format_RGB32);
    image.fill(qRgb(250, 249, 245));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toImage);
        QPen outline(slip.outline);
        outline.setWidthF(slip.outlineWidthMm * TwipsPerMm);
        outline.setJoinStyle(Qt::MiterJoin);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        for (const std::vector<QPointF>* centres : {&scan.boxCentres, &extra})
            for (const QPointF& c : *centres)
                painter.drawRect(QRectF(c - QPointF(boxW / 2, boxH / 2), QSizeF(boxW, boxH)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 20, 25));
        for (std::size_t i = 0; i < markRects.size(); ++i)
            if (std::find(slip.leftOut.begin(), slip.leftOut.end(), static_cast<int>(i)) == slip.leftOut.end())
                painter.drawRect(markRects[i]);
        const QSizeF blot(slip.printed.DOT_W, slip.printed.DOT_H);
        for (const QPointF& c : slip.blots)
            painter.drawRect(QRectF(c - QPointF(blot.width() / 2, blot.height() / 2), blot));
        if (slip.stainedBox >= 0 && slip.stainedBox < static_cast<int>(scan.boxCentres.size())) {
            painter.setBrush(QColor(160, 120, 60, 150));
            painter.drawEllipse(scan.boxCentres[std::size_t(slip.stainedBox)], 0.8 * boxW, 0.7 * boxH);
        }
        std::mt19937 random(slip.seed);
        std::uniform_real_distribution<double> across(extent.left(), extent.right());
        std::uniform_real_distribution<double> down(extent.top(), extent.bottom());
        std::uniform_real_distribution<double> size(0.1 * TwipsPerMm, 0.35 * TwipsPerMm);
        painter.setBrush(QColor(60, 55, 50));
        for (int i = 0; i < slip.dust; ++i) {
            const QPointF at(across(random), down(random));
            painter.drawEllipse(at, size(random), size(random));
        }
    }
    if (slip.bendMm != 0 || slip.keystone != 0) {
        const double w = image.width();
        const double h = image.height();
        const double bend = slip.bendMm / 25.4 * slip.dpi;
        image = warped(image, [&](double x, double y) {
            // Rows bow downwards towards the middle; the bottom spreads wider.
            const double spread = 1 + slip.keystone * (y / h - 0.5);
            return QPointF(w / 2 + (x - w / 2) / spread, y - bend * std::sin(std::numbers::pi * x / w));
        });
    }
    if (slip.lightFalloff > 0)
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const double f = 1 - slip.lightFalloff * x / image.width();
                line[x] = qRgb(int(qRed(line[x]) * f), int(qGreen(line[x]) * f), int(qBlue(line[x]) * f));
            }
        }
    for (int i = 0; i < slip.blurPasses; ++i)
        blur(image);
    if (slip.noise > 0)
        addNoise(image, slip.noise, slip.seed);
    if (slip.jpegQuality >= 0) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", slip.jpegQuality);
        image = QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
    }
    // Without a resolution of its own an image says 72 dpi.
    const int dotsPerMeter = static_cast<int>((slip.holdsDpi ? slip.dpi : 72) / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    scan.image = image;
    return scan;
}

PrintGeometry MiscalibratedGeometry(PrintGeometry g)
{
    g.LEFT += 25;
    g.TOP -= 30;
    g.DOT2DOT_W += 4;
    g.DOT2DOT_H -= 3;
    g.DOT2AMT -= 10;
    g.FIX += 3;
    g.MD += 25;
    g.P_HEIGHT += 8;
    return g;
}

SyntheticSlip CleanSyntheticSlip()
{
    SyntheticSlip slip;
    slip.boxes = SmallMarkGeometry();
    slip.printed = SmallMarkGeometry();
    slip.printed.LEFT += 20;
    slip.turnDegrees = 0.8;
    slip.noise = 4;
    slip.blurPasses = 1;
    return slip;
}

double WorstMarkErrorMm(const PrintGeometry& fitted, const SyntheticSlip& slip)
{
    double worst = 0;
    for (const PatternMark& mark : TestPatternMarks(slip.slip)) {
        const SlipPoint printed = PatternMarkCentre(fitted, slip.slip, mark);
        const SlipPoint box = PatternMarkCentre(slip.boxes, slip.slip, mark);
        const QPointF d = slip.printer.map({printed.x, printed.y}) - QPointF(box.x, box.y);
        worst = std::max(worst, std::hypot(d.x(), d.y()) / TwipsPerMm);
    }
    return worst;
}

QPointF TrueReferenceOffsetMm(const SyntheticSlip& slip, const SyntheticScan& scan, int number)
{
    const PatternMark mark = CalibrationReferenceMarks(slip.boxes, slip.slip)[std::size_t(number - 1)].mark;
    const std::vector<PatternMark> pattern = TestPatternMarks(slip.slip);
    const auto j = static_cast<std::size_t>(std::find(pattern.begin(), pattern.end(), mark) - pattern.begin());
    return (scan.markCentres.at(j) - scan.boxCentres.at(j)) / TwipsPerMm;
}
