#pragma once

#include "print/PrintGeometry.h"
#include "print/scan/BoxCentre.h"
#include "print/scan/OutlineInk.h"
#include "print/scan/ScanMarks.h"
#include "print/scan/ScanMeasurement.h"

#include <QImage>

#include <array>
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
};

// The rows placed apart from the digit rows.
enum class BoxRow { None, Amount, MultiDraw };

// The slip's boxes matched to the test pattern's marks: the geometry whose
// marks would lie centred in the boxes, fitted with each solved value free
// (and a small turn of the slip against the print), in the frame of the
// printed marks.
struct BoxGridFit {
    BoxGridProblem problem = BoxGridProblem::None;
    bool ok() const { return problem == BoxGridProblem::None; }
    BoxRow row = BoxRow::None; // for RowBetweenBoxes and RowNotPlaced
    int reference = 0; // 1..6, for ReferenceBoxMissing
    int boxCount = 0; // outlines found
    PrintGeometry boxes; // the geometry of the box grid
    double turn = 0; // radians, the slip against the printed pattern
    std::vector<int> boxOf; // per pattern mark the index of its found box, or -1
    int matched = 0;
    int leftOver = 0; // boxes within the pattern that the grid leaves out
    double rmsMm = 0; // found boxes from the fitted grid
    // The centres of the boxes of reference marks 1..6, image pixels, each
    // measured from its own outline: a bent slip is followed.
    ReferencePoints references{};
};

// Fits the box grid to the outlines found for the pattern `marks` found in
// the same image, printed with `printed` on a slip of type `slip`. Refuses,
// with the cause, when too few boxes match, when the grid or one of its rows
// could as well lie one box over, when a reference mark's box shows no
// outline, or when below 200 dpi a reference mark is printed onto a line of
// its box (the line is not told from the mark's edge there).
BoxGridFit FitBoxGrid(const BoxOutlines& outlines, const ScanMarks& marks, const PrintGeometry& printed, SlipType slip);

// FindBoxOutlines along the marks' own turn, then FitBoxGrid: what
// "自動找格子" does.
BoxGridFit FindBoxGrid(const QImage& image, double dpi, const ScanMarks& marks, const PrintGeometry& printed,
                       SlipType slip, BoxOutlines* outlines = nullptr);
