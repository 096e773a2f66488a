#pragma once

#include <QImage>
#include <QPointF>

#include <optional>

// The centre of the box outline on the slip under a click: a closed outline
// in coloured ink (neither paper nor black nor grey), 0.8 to 15 mm across,
// that holds the click or passes within 1 mm of it. A mark printed across the
// outline hides part of it; the rest still gives the box. Of outlines inside
// one another (a digit printed in its box) the outer one counts. None when no
// outline is found. `click` and the result are image coordinates (pixel i
// spans i .. i + 1); `dpi` is the image's resolution.
std::optional<QPointF> SnapToBox(const QImage& image, QPointF click, double dpi);

// Whether a pixel is coloured ink: its channels differ clearly.
bool IsColouredInk(QRgb pixel);
