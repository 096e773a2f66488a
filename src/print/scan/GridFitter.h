#pragma once

#include "print/PrintGeometry.h"
#include "print/calibration/CalibrationSolver.h"
#include "print/calibration/PatternMarks.h"

#include <QPointF>

#include <functional>
#include <vector>

// The unknowns of the box-grid fit: indexes of SolvedFields (TOP, LEFT,
// DOT2DOT_W, DOT2DOT_H, DOT2AMT, FIX, MD, P_HEIGHT), then the turn.
namespace GridUnknown {
inline constexpr int Top = 0, Left = 1, GapW = 2, GapH = 3, Amount = 4, Fix = 5, MultiDraw = 6, Areas = 7;
inline constexpr int Turn = static_cast<int>(SolvedFields.size());
} // namespace GridUnknown

// A box grid: the geometry whose marks would lie centred in the boxes, and
// the slip's turn against the print.
struct GridModel {
    PrintGeometry geometry;
    double turn = 0; // radians
};

// A grid fitted to the boxes: which box each pattern mark took, and how well.
struct GridStage {
    GridModel model;
    std::vector<int> boxOf; // per pattern mark, the index of its box or -1
    int matched = 0;
    double rms = 0; // twips, boxes from the grid
    double markDistance = 0; // mean distance from the printed marks to their boxes, twips
    QPointF meanOffset; // mean of box less printed mark, twips
};

// Fits box grids to box centres, all in the frame of the printed marks
// (printer twips), for the pattern printed with `printed`.
class GridFitter {
public:
    using Which = std::function<bool(const PatternMark&)>;

    GridFitter(const std::vector<QPointF>& boxes, const std::vector<PatternMark>& pattern, const PrintGeometry& printed,
               SlipType slip);

    // Where the box of `mark` lies on the grid `m`.
    QPointF centre(const GridModel& m, const PatternMark& mark) const;
    // Where `mark` was printed.
    QPointF printedCentre(const PatternMark& mark) const;
    // The box nearest `p` within `gate`, or -1.
    int nearest(QPointF p, double gate) const;
    // Pairs the marks `which` with their nearest boxes within `gate` and fits
    // the unknowns `free` to them, a few rounds.
    GridStage fit(GridModel model, const Which& which, const std::vector<int>& free, double gate) const;

    const std::vector<QPointF>& boxes() const { return boxes_; }
    const std::vector<PatternMark>& pattern() const { return pattern_; }

private:
    const std::vector<QPointF>& boxes_;
    const std::vector<PatternMark>& pattern_;
    PrintGeometry printed_;
    SlipType slip_;
    QPointF pivot_;
};
