#pragma once

#include "print/PrintGeometry.h"
#include "print/scan/BoxCentre.h"
#include "print/scan/BoxOutlines.h"
#include "print/scan/OutlineInk.h"
#include "print/scan/ScanMarks.h"
#include "print/scan/ScanMeasurement.h"

#include <QImage>

#include <array>
#include <vector>

class ScanWork;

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
