#pragma once

#include "print/scan/BoxOutlines.h"
#include "print/scan/GridFitter.h"
#include "print/scan/Similarity.h"

#include <utility>
#include <vector>

// The tolerances shared by the box-grid fit and its row placing, in box
// pitches (the smaller of the two) unless said otherwise.
namespace GridTolerance {
// Pairing while the grid's pitches and turn settle: under half a pitch, so
// that no box is taken for its neighbour's.
inline constexpr double FitGate = 0.45;
// The last pairing, with every value free; a box measured where the grid
// puts it lies within this of the guess.
inline constexpr double FinalGate = 0.3;
// Two placings whose values differ by less than this are one.
inline constexpr double SameSolution = 0.3;
// Another placing is as likely as the nearest when it lies less than this
// many times as far from the marks, plus the slack: the marks lie between
// two boxes.
inline constexpr double AmbiguityRatio = 2.2;
inline constexpr double AmbiguitySlack = 0.05;
} // namespace GridTolerance

// Places the amount rows and the multi-draw rows of a grid whose digit rows
// are fitted, looking for their boxes in the scan itself, so that a row
// whose outlines the box finding missed is found too.
class RowPlacer {
public:
    // `boxes` (pattern frame, those of `fitter`) gains the boxes measured
    // for the rows placed. `toImage` maps the pattern frame to the image.
    RowPlacer(const GridFitter& fitter, std::vector<QPointF>& boxes, const BoxOutlines& outlines,
              const Similarity& toImage, double pitchX, double pitchY);

    // Moves the row of `kind` (its value `field`) in `model` onto its boxes:
    // every offset at which its marks meet boxes is tried, and of the
    // placings that meet enough of them, the nearest is taken, both from the
    // marks and from where the digit rows' boxes lie from theirs. The values
    // in use stay when no offset places the row, or two do about as well.
    BoxGridProblem place(GridModel& model, PatternMark::Kind kind, int field);

    // How many of the marks `which` have a box where `model` puts it.
    int countBoxes(const GridModel& model, const GridFitter::Which& which) const;

    // What a measurement must show: its height, both its coordinates, or
    // both its coordinates with its top and bottom lines both seen.
    enum class Evidence { Down, Complete, BothLines };
    // The box measured from its lines about `at` (pattern frame), or none.
    std::optional<QPointF> measure(QPointF at, Evidence evidence) const;

private:
    // The offset of the row of `kind` from `model` that its boxes showing
    // `evidence` give, or why there is none.
    std::pair<BoxGridProblem, double> search(const GridModel& model, PatternMark::Kind kind, Evidence evidence) const;

    const GridFitter& fitter_;
    std::vector<QPointF>& boxes_;
    const BoxOutlines& outlines_;
    Similarity toImage_;
    std::complex<double> inverse_;
    double pitchY_;
    double pitch_;
};
