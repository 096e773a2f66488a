#pragma once

#include <QImage>
#include <QPointF>

#include <optional>

class OutlineInk;

// The slip's boxes as a scan shows them, in image pixels along the slip's
// own axes (turned by `angle` radians from the image's).
struct BoxShape {
    double angle = 0;
    double halfWidth = 0; // of a box's inside
    double halfHeight = 0;
    // How far beyond an inside edge its line may lie: short of the
    // neighbouring box's line.
    double reachX = 0;
    double reachY = 0;
    // From a box's centre to the middle of its lines, where the boxes show it.
    double spanX = 0;
    double spanY = 0;
};

struct MeasuredBox {
    QPointF centre;
    // Whether the centre along each of the slip's axes was measured; where
    // not, it is the guess's.
    bool acrossMeasured = false;
    bool downMeasured = false;
    bool complete() const { return acrossMeasured && downMeasured; }
    // Half the distance between the middles of opposite lines, or 0 where a
    // side was hidden.
    double spanX = 0;
    double spanY = 0;
};

// The centre of the box whose inside is about `guess`: halfway between the
// middles of its left and right lines and of its top and bottom lines, each
// the outline-weighted mean across the line (OutlineInk::outlineWeight). A
// mark printed across a line hides part of it without moving the rest, and
// black pixels weigh nothing. A side hidden or missing is taken from the
// opposite one and the usual box size. Where both sides of a pair lack ink,
// that coordinate stays the guess's; none when all four do. `image` is RGB32
// or ARGB32.
std::optional<MeasuredBox> MeasureBoxCentre(const QImage& image, const OutlineInk& ink, QPointF guess,
                                            const BoxShape& shape);
