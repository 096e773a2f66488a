#pragma once

#include "print/scan/BoxCentre.h"
#include "print/scan/OutlineInk.h"

#include <QImage>
#include <QPointF>
#include <QRect>

#include <vector>

class ScanWork;

// A closed box outline found in a scan.
struct FoundBox {
    QPointF centre; // image pixels, between the middles of its lines (MeasureBoxCentre)
    QRect inside; // the bounds of its inside
};

// The slip's box outlines in a scan, with what was learned to measure more.
struct BoxOutlines {
    QImage image; // RGB32
    OutlineInk ink;
    BoxShape shape;
    std::vector<FoundBox> boxes;
    double dpi = 0; // the image's
    // Marks printed across the outlines of nearly every box: their sizes
    // cannot be told, and no box is given.
    bool marksAcross = false;
};

// Every closed outline in the slip's coloured ink (OutlineInk, learned from
// the whole scan) whose inside is 0.8 to 15 mm across and about rectangular,
// at `dpi` image pixels per inch, its centre measured from its lines along
// the slip's axes, which lie turned by `angle` radians in the image, with
// the boxes about `pitch` pixels apart along them at the closest (or as the
// boxes found show, when empty). Boxes whose outline a mark or stain breaks open are not
// among them.
BoxOutlines FindBoxOutlines(const QImage& image, double dpi, double angle = 0, QSizeF pitch = {},
                            ScanWork* work = nullptr);

// Why the boxes could not be placed, by cause; the window words it.
enum class BoxGridProblem {
    None,
    MarksIncomplete, // the marks of the scan were not all read
    TooFewBoxes, // too few outlines to place a grid (`boxCount`)
    BetweenBoxes, // the marks lie between two boxes: the grid fits as well one box over
    RowBetweenBoxes, // the marks of `row` lie between two rows of boxes
    RowNotPlaced, // the marks of `row` meet no row of boxes
    NoFit, // the boxes do not make the pattern's grid (`matched`, `leftOver`, `rmsMm`)
    ReferenceBoxMissing, // the box of reference mark `reference` shows no outline
    TooSoft, // below 200 dpi, reference mark `reference` is printed onto a line of its box
    MarksAcross, // marks printed across the outlines of nearly every box
};
