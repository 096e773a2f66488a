#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

#include <vector>

// A connected patch of dark pixels: black ink, whatever its shape.
struct DarkShape {
    QPointF centre; // centroid in image coordinates (pixel i spans i .. i + 1)
    QRect bounds;
    int area = 0; // pixels
};

// The level that separates black ink from paper: half the paper's level,
// where a pixel's level is its brightest channel, so coloured print counts
// as paper. The paper's level is the median over a sample of the image.
int DarkThreshold(const QImage& image);

// Every 8-connected patch of pixels whose brightest channel is below
// `threshold`, of at least `minArea` pixels. `image` is read as RGB32.
std::vector<DarkShape> FindDarkShapes(const QImage& image, int threshold, int minArea = 1);

// Whether a shape is a filled rectangle of about `width` x `height` pixels,
// as printed marks are (turned a few degrees at most, ink spread allowed).
bool IsMarkShaped(const DarkShape& shape, double width, double height);
