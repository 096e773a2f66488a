#include "print/scan/BoxGrid.h"

#include "print/scan/GridFitter.h"
#include "print/scan/RowPlacing.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = PatternMark::Kind;
namespace U = GridUnknown;

namespace T = GridTolerance;

// The tolerances of the fit, in box pitches (the smaller of the two) unless
// said otherwise; those shared with the row placing are in GridTolerance.
// The digit rows' first pairing reaches this far: starts lie a pitch apart,
// so every offset lies within half a pitch of one.
constexpr double StartGate = 0.7;
// Fits that match within this share of the most boxes count alike; of
// those, the one nearest the marks is taken. The boxes are counted where
// each fit puts them, measured from their lines: marks printed across
// outlines hide boxes from the finding, so that a grid one row over could
// match more of the boxes found than the right one.
constexpr double AlikeShare = 1.0 / 30;
// At least this share of the pattern's marks must meet boxes.
constexpr double LeastMatchedShare = 1.0 / 3;
// Boxes inside the pattern left unmatched beyond this share of the matched
// ones: the grid lies wrong. The hull of the pattern reaches this far out.
constexpr double LeftOverShare = 1.0 / 10;
constexpr double HullMargin = 0.3;
// The found boxes lie within this of the straight grid, millimetres (root
// mean square): a slip bent by a millimetre stays within it.
constexpr double LargestGridRmsMm = 0.45;
// Below this resolution a mark printed onto its box's line cannot be told
// from the line. A mark counts as on the line when its edge reaches past the
// box's inside edge by more than this many pixels (the blur there).
constexpr double LeastCrossingDpi = 200;
constexpr double CrossingBlurPixels = 1;
// A box no outline found is looked for where the grid puts it, moved as
// this many of its nearest found neighbours are.
constexpr std::size_t NeighbourCount = 4;

// Of `stages`, those matching nearly as many boxes as the most, nearest the
// marks first; `ambiguous` when a distinct one of them lies nearly as near
// along each axis in which the two lie a box apart.
const GridStage* Choose(const std::vector<GridStage>& stages, QPointF pitch, bool& ambiguous)
{
    int most = 0;
    for (const GridStage& s : stages)
        most = std::max(most, s.matched);
    std::vector<const GridStage*> alike;
    for (const GridStage& s : stages)
        if (s.matched > 0 && s.matched >= most - std::max(1, static_cast<int>(most * AlikeShare)))
            alike.push_back(&s);
    std::sort(alike.begin(), alike.end(),
              [](const GridStage* a, const GridStage* b) { return a->markDistance < b->markDistance; });
    if (alike.empty())
        return nullptr;
    const double smaller = std::min(std::abs(pitch.x()), std::abs(pitch.y()));
    const auto near = [smaller](double a, double b) {
        return std::abs(a) < T::AmbiguityRatio * std::abs(b) + T::AmbiguitySlack * smaller;
    };
    const GridStage& best = *alike[0];
    for (std::size_t i = 1; i < alike.size(); ++i) {
        const GridStage& other = *alike[i];
        const QPointF apart = other.meanOffset - best.meanOffset;
        const bool acrossApart = std::abs(apart.x()) >= T::SameSolution * std::abs(pitch.x());
        const bool downApart = std::abs(apart.y()) >= T::SameSolution * std::abs(pitch.y());
        if (!acrossApart && !downApart)
            continue; // the same solution
        if ((!acrossApart || near(other.meanOffset.x(), best.meanOffset.x())) &&
            (!downApart || near(other.meanOffset.y(), best.meanOffset.y())))
            ambiguous = true;
    }
    return alike[0];
}

// The most common distance from a box to its neighbour to the right
// (`across`) or below, within 30 % of `printed`; `printed` when the boxes
// show none.
double BoxPitch(const std::vector<QPointF>& boxes, bool across, double printed)
{
    std::vector<double> steps;
    for (const QPointF& a : boxes) {
        double best = INFINITY;
        for (const QPointF& b : boxes) {
            const double along = across ? b.x() - a.x() : b.y() - a.y();
            const double aside = across ? b.y() - a.y() : b.x() - a.x();
            if (along > 0 && std::abs(aside) < 0.3 * along)
                best = std::min(best, along);
        }
        if (std::abs(best / printed - 1) < 0.3)
            steps.push_back(best);
    }
    if (steps.size() < 5)
        return printed;
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
}

// How far the found boxes nearest `at` (but the one there) lie from the grid
// `stage`: a bent slip moves its boxes off the straight grid, neighbours
// alike.
QPointF NeighbourShift(const GridFitter& fitter, const GridStage& stage, QPointF at)
{
    std::vector<std::pair<double, QPointF>> near;
    for (std::size_t k = 0; k < fitter.pattern().size(); ++k) {
        if (stage.boxOf[k] < 0)
            continue;
        const QPointF grid = fitter.centre(stage.model, fitter.pattern()[k]);
        const double distance = std::hypot(grid.x() - at.x(), grid.y() - at.y());
        if (distance > 1) // not the box itself
            near.emplace_back(distance, fitter.boxes()[std::size_t(stage.boxOf[k])] - grid);
    }
    const std::size_t count = std::min(near.size(), NeighbourCount);
    std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(count), near.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    QPointF sum;
    for (std::size_t k = 0; k < count; ++k)
        sum += near[k].second;
    return count > 0 ? sum / static_cast<double>(count) : QPointF();
}

} // namespace

BoxGridFit FitBoxGrid(const BoxOutlines& outlines, const ScanMarks& marks, const PrintGeometry& printed, SlipType slip)
{
    BoxGridFit fit;
    const std::vector<PatternMark> pattern = TestPatternMarks(slip);
    if (!marks.complete() || !marks.match.ok || pattern.size() != marks.patternRects.size()) {
        fit.problem = BoxGridProblem::MarksIncomplete;
        return fit;
    }
    // The boxes in the frame of the printed marks: printer twips.
    const Similarity toImage = marks.match.transform;
    const std::complex<double> inverse = 1.0 / toImage.a;
    const auto toPattern = [&](QPointF p) {
        const std::complex<double> z = (std::complex<double>(p.x(), p.y()) - toImage.b) * inverse;
        return QPointF(z.real(), z.imag());
    };
    std::vector<QPointF> boxes;
    for (const FoundBox& box : outlines.boxes)
        boxes.push_back(toPattern(box.centre));
    fit.boxCount = static_cast<int>(boxes.size());
    if (outlines.marksAcross) {
        fit.problem = BoxGridProblem::MarksAcross;
        return fit;
    }
    const int least = static_cast<int>(static_cast<double>(pattern.size()) * LeastMatchedShare);
    if (fit.boxCount < least) {
        fit.problem = BoxGridProblem::TooFewBoxes;
        return fit;
    }

    const GridFitter fitter(boxes, pattern, printed, slip);
    // The boxes' own pitch where they show one: the slip's boxes need not be
    // as far apart as the marks were printed.
    const double printedX = printed.DOT_W + printed.DOT2DOT_W;
    const double printedY = printed.DOT_H + printed.DOT2DOT_H;
    const double pitchX = BoxPitch(boxes, true, printedX);
    const double pitchY = BoxPitch(boxes, false, printedY);
    PrintGeometry startGeometry = printed;
    startGeometry.DOT2DOT_W = pitchX - printed.DOT_W;
    startGeometry.DOT2DOT_H = pitchY - printed.DOT_H;
    const double pitch = std::min(std::abs(pitchX), std::abs(pitchY));

    // The digit rows from starts one box apart around the values in use.
    const auto digits = [](const PatternMark& m) { return m.kind == Kind::Digit; };
    std::vector<GridStage> stages;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            GridModel start{startGeometry, 0};
            start.geometry.LEFT += dx * pitchX;
            start.geometry.TOP += dy * pitchY;
            const GridStage first = fitter.fit(start, digits, {U::Top, U::Left}, StartGate * pitch);
            stages.push_back(fitter.fit(first.model, digits,
                                        {U::Top, U::Left, U::GapW, U::GapH, U::Fix, U::Areas, U::Turn},
                                        T::FitGate * pitch));
        }
    RowPlacer rows(fitter, boxes, outlines, toImage, pitchX, pitchY);
    std::vector<GridStage> counted = stages;
    for (std::size_t n = 0; n < stages.size(); ++n) {
        const auto same =
            std::find_if(stages.begin(), stages.begin() + static_cast<std::ptrdiff_t>(n), [&](const GridStage& s) {
                return std::abs(s.model.geometry.TOP - stages[n].model.geometry.TOP) < 0.1 * pitch &&
                    std::abs(s.model.geometry.LEFT - stages[n].model.geometry.LEFT) < 0.1 * pitch;
            });
        counted[n].matched = same != stages.begin() + static_cast<std::ptrdiff_t>(n)
            ? counted[std::size_t(same - stages.begin())].matched
            : rows.countBoxes(stages[n].model, digits);
    }
    bool ambiguous = false;
    const GridStage* chosen = Choose(counted, QPointF(pitchX, pitchY), ambiguous);
    if (!chosen) {
        fit.problem = BoxGridProblem::NoFit;
        return fit;
    }
    if (ambiguous) {
        fit.problem = BoxGridProblem::BetweenBoxes;
        fit.matched = chosen->matched;
        return fit;
    }
    // Then the amount rows and the multi-draw rows on their own, then
    // everything together.
    GridModel model = chosen->model;
    for (const auto& [kind, field, row] : {std::tuple{Kind::Amount, U::Amount, BoxRow::Amount},
                                           std::tuple{Kind::MultiDraw, U::MultiDraw, BoxRow::MultiDraw}}) {
        const BoxGridProblem problem = rows.place(model, kind, field);
        if (problem != BoxGridProblem::None) {
            fit.problem = problem;
            fit.row = row;
            return fit;
        }
    }
    const GridStage all = fitter.fit(
        model, [](const PatternMark&) { return true; },
        {U::Top, U::Left, U::GapW, U::GapH, U::Amount, U::Fix, U::MultiDraw, U::Areas, U::Turn}, T::FinalGate * pitch);
    fit.boxes = all.model.geometry;
    fit.turn = all.model.turn;
    fit.boxOf = all.boxOf;
    fit.matched = all.matched;
    fit.rmsMm = all.rms / TwipsPerMm;
    // Boxes within the pattern that the grid leaves out: it lies wrong.
    QRectF hull;
    for (const PatternMark& mark : pattern)
        hull |= QRectF(fitter.centre(all.model, mark), QSizeF(1, 1));
    hull.adjust(-HullMargin * pitchX, -HullMargin * pitchY, HullMargin * pitchX, HullMargin * pitchY);
    std::vector<bool> taken(boxes.size(), false);
    for (const int i : all.boxOf)
        if (i >= 0)
            taken[std::size_t(i)] = true;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!taken[i] && hull.contains(boxes[i]))
            ++fit.leftOver;
    if (all.matched < least || fit.rmsMm > LargestGridRmsMm || fit.leftOver > all.matched * LeftOverShare) {
        fit.problem = BoxGridProblem::NoFit;
        return fit;
    }
    // Each reference box from its own outline, measured from where the grid
    // puts it, moved as its neighbours are: the inside a mark leaves of a
    // box may lie well off its centre.
    for (int i = 0; i < ReferenceMarkCount; ++i) {
        const int j = marks.referencePattern[i];
        const QPointF grid = fitter.centre(all.model, pattern[std::size_t(j)]);
        const QPointF guess = toImage.map(grid + NeighbourShift(fitter, all, grid));
        const std::optional<MeasuredBox> measured =
            MeasureBoxCentre(outlines.image, outlines.ink, guess, outlines.shape);
        const double gate = T::FinalGate * pitch * toImage.scale();
        if (!measured || std::hypot(measured->centre.x() - guess.x(), measured->centre.y() - guess.y()) > gate) {
            fit.problem = BoxGridProblem::ReferenceBoxMissing;
            fit.reference = i + 1;
            return fit;
        }
        fit.references[i] = measured->centre;
    }
    // At a low resolution a line that a mark reaches is not told from the
    // mark's edge: the boxes cannot be measured.
    if (outlines.dpi < LeastCrossingDpi) {
        const double c = std::cos(outlines.shape.angle);
        const double s = std::sin(outlines.shape.angle);
        const double markW = printed.DOT_W / 2 * toImage.scale();
        const double markH = printed.DOT_H / 2 * toImage.scale();
        for (int i = 0; i < ReferenceMarkCount; ++i) {
            const QPointF d = marks.referenceCentre(i + 1) - fit.references[i];
            const double u = std::abs(d.x() * c + d.y() * s) + markW;
            const double v = std::abs(-d.x() * s + d.y() * c) + markH;
            if (u > outlines.shape.halfWidth + CrossingBlurPixels ||
                v > outlines.shape.halfHeight + CrossingBlurPixels) {
                fit.problem = BoxGridProblem::TooSoft;
                fit.reference = i + 1;
                return fit;
            }
        }
    }
    return fit;
}

BoxGridFit FindBoxGrid(const QImage& image, double dpi, const ScanMarks& marks, const PrintGeometry& printed,
                       SlipType slip, BoxOutlines* outlines)
{
    QSizeF pitch;
    double angle = 0;
    if (marks.match.ok) {
        // The closest two rows of boxes lie: the amount row may lie closer
        // to the last digit row than the digit rows to one another.
        std::vector<double> rows;
        for (const PatternMark& mark : TestPatternMarks(slip))
            rows.push_back(PatternMarkCentre(printed, slip, mark).y);
        std::sort(rows.begin(), rows.end());
        double closest = printed.DOT_H + printed.DOT2DOT_H;
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (rows[i] - rows[i - 1] > printed.DOT_H)
                closest = std::min(closest, rows[i] - rows[i - 1]);
        const double scale = marks.match.transform.scale();
        pitch = QSizeF((printed.DOT_W + printed.DOT2DOT_W) * scale, closest * scale);
        angle = marks.match.transform.angle();
    }
    BoxOutlines found = FindBoxOutlines(image, dpi, angle, pitch);
    BoxGridFit fit = FitBoxGrid(found, marks, printed, slip);
    if (outlines)
        *outlines = std::move(found);
    return fit;
}
