#include "print/scan/RowPlacing.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = PatternMark::Kind;
namespace T = GridTolerance;

// The rows are looked for this many vertical pitches from where the values
// in use put them, from starts this far apart: a measurement finds its box's
// lines only from a few pixels away, less than a tenth of a pitch.
constexpr double RowSearch = 3.5;
constexpr double SearchStep = 0.08;
// Offsets of a row within this much of one another are one offset.
constexpr double RowOffsetBin = 0.25;
// A row is placed where at least this share of its marks meet boxes.
constexpr double LeastRowShare = 0.5;

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

RowPlacer::RowPlacer(const GridFitter& fitter, std::vector<QPointF>& boxes, const BoxOutlines& outlines,
                     const Similarity& toImage, double pitchX, double pitchY)
    : fitter_(fitter)
    , boxes_(boxes)
    , outlines_(outlines)
    , toImage_(toImage)
    , inverse_(1.0 / toImage.a)
    , pitchY_(pitchY)
    , pitch_(std::min(std::abs(pitchX), std::abs(pitchY)))
{
}

std::optional<QPointF> RowPlacer::measure(QPointF at, Evidence evidence) const
{
    const std::optional<MeasuredBox> box =
        MeasureBoxCentre(outlines_.image, outlines_.ink, toImage_.map(at), outlines_.shape);
    if (!box || !box->downMeasured || (evidence != Evidence::Down && !box->complete()) ||
        (evidence == Evidence::BothLines && !(box->spanY > 0)))
        return std::nullopt;
    const std::complex<double> z = (std::complex<double>(box->centre.x(), box->centre.y()) - toImage_.b) * inverse_;
    return QPointF(z.real(), z.imag());
}

int RowPlacer::countBoxes(const GridModel& model, const GridFitter::Which& which) const
{
    int count = 0;
    for (const PatternMark& mark : fitter_.pattern()) {
        if (!which(mark))
            continue;
        const QPointF at = fitter_.centre(model, mark);
        if (const std::optional<QPointF> box = measure(at, Evidence::Complete);
            box && std::hypot(box->x() - at.x(), box->y() - at.y()) < T::FinalGate * pitch_)
            ++count;
    }
    return count;
}

std::pair<BoxGridProblem, double> RowPlacer::search(const GridModel& model, Kind kind, Evidence evidence) const
{
    const auto which = [kind](const PatternMark& m) { return m.kind == kind; };
    // Per mark, the vertical offsets at which a box shows, from starts along
    // the search.
    std::vector<std::pair<double, int>> offsets; // offset, mark
    int marks = 0;
    const std::vector<PatternMark>& pattern = fitter_.pattern();
    for (std::size_t j = 0; j < pattern.size(); ++j) {
        if (!which(pattern[j]))
            continue;
        ++marks;
        const QPointF at = fitter_.centre(model, pattern[j]);
        std::vector<double> seen;
        for (double step = -RowSearch; step <= RowSearch + 1e-9; step += SearchStep) {
            const std::optional<QPointF> box = measure(at + QPointF(0, step * pitchY_), evidence);
            if (!box || std::abs(box->x() - at.x()) > T::FitGate * pitch_)
                continue;
            const double dy = box->y() - at.y();
            if (std::none_of(seen.begin(), seen.end(), [&](double s) { return std::abs(s - dy) < 0.1 * pitchY_; }))
                seen.push_back(dy);
        }
        for (const double dy : seen)
            offsets.emplace_back(dy, static_cast<int>(j));
    }
    std::sort(offsets.begin(), offsets.end());

    // How far a placing puts the row's boxes from its marks, and from where
    // the digit rows' boxes lie from theirs (how far the row's own value is
    // off), vertically: the row's other offsets are the digits'.
    double digitShift = 0;
    int digits = 0;
    for (const PatternMark& mark : pattern)
        if (mark.kind == Kind::Digit) {
            digitShift += fitter_.centre(model, mark).y() - fitter_.printedCentre(mark).y();
            ++digits;
        }
    digitShift /= std::max(1, digits);
    struct Placing {
        double offset;
        double fromMarks;
        double fromDigits;
    };
    std::vector<Placing> placings;
    for (std::size_t i = 0; i < offsets.size();) {
        std::size_t end = i;
        std::vector<double> group;
        std::vector<int> seenMarks;
        while (end < offsets.size() && offsets[end].first - offsets[i].first < RowOffsetBin * pitchY_) {
            group.push_back(offsets[end].first);
            if (std::find(seenMarks.begin(), seenMarks.end(), offsets[end].second) == seenMarks.end())
                seenMarks.push_back(offsets[end].second);
            ++end;
        }
        i = end;
        if (seenMarks.size() < LeastRowShare * marks)
            continue;
        const double offset = median(group);
        double shift = 0;
        int count = 0;
        for (const PatternMark& mark : pattern)
            if (which(mark)) {
                shift += fitter_.centre(model, mark).y() + offset - fitter_.printedCentre(mark).y();
                ++count;
            }
        shift /= std::max(1, count);
        placings.push_back({offset, std::abs(shift), std::abs(shift - digitShift)});
    }
    if (placings.empty())
        return {BoxGridProblem::RowNotPlaced, 0};
    std::sort(placings.begin(), placings.end(), [](const Placing& a, const Placing& b) {
        return a.fromMarks + a.fromDigits < b.fromMarks + b.fromDigits;
    });
    const Placing& best = placings.front();
    const auto near = [this](double a, double b) { return a < T::AmbiguityRatio * b + T::AmbiguitySlack * pitch_; };
    for (std::size_t i = 1; i < placings.size(); ++i) {
        const Placing& other = placings[i];
        if (std::abs(other.offset - best.offset) < T::SameSolution * pitchY_)
            continue;
        if (near(other.fromMarks, best.fromMarks) && near(other.fromDigits, best.fromDigits))
            return {BoxGridProblem::RowBetweenBoxes, 0};
    }
    return {BoxGridProblem::None, best.offset};
}

BoxGridProblem RowPlacer::place(GridModel& model, Kind kind, int field)
{
    const auto which = [kind](const PatternMark& m) { return m.kind == kind; };
    const std::vector<PatternMark>& pattern = fitter_.pattern();
    // Boxes showing their top and bottom lines both first: a line taken as
    // hidden under a mark could be the paper between two rows. Only where
    // those place nothing (marks across the lines), boxes one of whose
    // lines a mark hides.
    std::pair<BoxGridProblem, double> found = search(model, kind, Evidence::BothLines);
    if (found.first == BoxGridProblem::RowNotPlaced)
        found = search(model, kind, Evidence::Down);
    if (found.first != BoxGridProblem::None)
        return found.first;
    model.geometry.field(SolvedFields[std::size_t(field)]) += found.second;
    // The row's boxes as measured, for the fit of everything together.
    for (const PatternMark& mark : pattern) {
        if (!which(mark))
            continue;
        const QPointF at = fitter_.centre(model, mark);
        if (fitter_.nearest(at, T::FinalGate * pitch_) >= 0)
            continue;
        if (const std::optional<QPointF> box = measure(at, Evidence::Complete);
            box && std::hypot(box->x() - at.x(), box->y() - at.y()) < T::FinalGate * pitch_)
            boxes_.push_back(*box);
    }
    return BoxGridProblem::None;
}
