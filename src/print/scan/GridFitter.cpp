#include "print/scan/GridFitter.h"

#include "print/calibration/LeastSquares.h"

#include <cmath>

namespace {

// Rounds of pairing and fitting, and the step (twips) below which a fit has
// settled.
constexpr int FitRounds = 6;
constexpr double SettledStepTwips = 0.05;
// The turn's step for its derivative, radians; it counts as this many twips
// when the steps are compared.
constexpr double TurnStep = 1e-4;

} // namespace

GridFitter::GridFitter(const std::vector<QPointF>& boxes, const std::vector<PatternMark>& pattern,
                       const PrintGeometry& printed, SlipType slip)
    : boxes_(boxes)
    , pattern_(pattern)
    , printed_(printed)
    , slip_(slip)
{
    const SlipPoint first = PatternMarkCentre(printed, slip, pattern.front());
    pivot_ = QPointF(first.x, first.y);
}

QPointF GridFitter::centre(const GridModel& m, const PatternMark& mark) const
{
    const SlipPoint c = PatternMarkCentre(m.geometry, slip_, mark);
    const QPointF d = QPointF(c.x, c.y) - pivot_;
    return pivot_ + QPointF(d.x() - m.turn * d.y(), d.y() + m.turn * d.x());
}

QPointF GridFitter::printedCentre(const PatternMark& mark) const
{
    const SlipPoint c = PatternMarkCentre(printed_, slip_, mark);
    return {c.x, c.y};
}

int GridFitter::nearest(QPointF p, double gate) const
{
    int best = -1;
    double bestDistance = gate * gate;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const double dx = boxes_[i].x() - p.x();
        const double dy = boxes_[i].y() - p.y();
        const double distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

GridStage GridFitter::fit(GridModel model, const Which& which, const std::vector<int>& free, double gate) const
{
    GridStage stage;
    for (int round = 0; round < FitRounds; ++round) {
        stage.boxOf.assign(pattern_.size(), -1);
        std::vector<int> used(boxes_.size(), -1);
        for (std::size_t j = 0; j < pattern_.size(); ++j) {
            if (!which(pattern_[j]))
                continue;
            const int i = nearest(centre(model, pattern_[j]), gate);
            if (i < 0)
                continue;
            if (used[i] >= 0)
                stage.boxOf[used[i]] = -1; // a box claimed twice is no one's
            else {
                used[i] = static_cast<int>(j);
                stage.boxOf[j] = i;
            }
        }
        std::vector<std::size_t> pairs;
        for (std::size_t j = 0; j < pattern_.size(); ++j)
            if (stage.boxOf[j] >= 0)
                pairs.push_back(j);
        if (pairs.size() < free.size() + 2)
            break;
        DenseMatrix a(static_cast<int>(2 * pairs.size()), static_cast<int>(free.size()));
        std::vector<double> b(2 * pairs.size());
        for (std::size_t n = 0; n < pairs.size(); ++n) {
            const PatternMark& mark = pattern_[pairs[n]];
            const QPointF at = centre(model, mark);
            const QPointF target = boxes_[stage.boxOf[pairs[n]]];
            b[2 * n] = target.x() - at.x();
            b[2 * n + 1] = target.y() - at.y();
            for (std::size_t u = 0; u < free.size(); ++u) {
                GridModel moved = model;
                const bool turn = free[u] == GridUnknown::Turn;
                if (turn)
                    moved.turn += TurnStep;
                else
                    moved.geometry.field(SolvedFields[std::size_t(free[u])]) += 1;
                const QPointF d = (centre(moved, mark) - at) / (turn ? TurnStep : 1);
                a(static_cast<int>(2 * n), static_cast<int>(u)) = d.x();
                a(static_cast<int>(2 * n + 1), static_cast<int>(u)) = d.y();
            }
        }
        const std::vector<double> step = SolveLeastSquares(a, b);
        double largest = 0;
        for (std::size_t u = 0; u < free.size(); ++u) {
            if (free[u] == GridUnknown::Turn) {
                model.turn += step[u];
                largest = std::max(largest, std::abs(step[u]) / TurnStep);
            } else {
                model.geometry.field(SolvedFields[std::size_t(free[u])]) += step[u];
                largest = std::max(largest, std::abs(step[u]));
            }
        }
        if (largest < SettledStepTwips)
            break;
    }
    stage.model = model;
    double squares = 0;
    double distance = 0;
    stage.matched = 0;
    for (std::size_t j = 0; j < pattern_.size(); ++j) {
        if (stage.boxOf[j] < 0)
            continue;
        const QPointF box = centre(model, pattern_[j]);
        const QPointF d = boxes_[stage.boxOf[j]] - box;
        squares += QPointF::dotProduct(d, d);
        const QPointF mark = printedCentre(pattern_[j]);
        distance += std::hypot(box.x() - mark.x(), box.y() - mark.y());
        stage.meanOffset += box - mark;
        ++stage.matched;
    }
    if (stage.matched > 0) {
        stage.rms = std::sqrt(squares / stage.matched);
        stage.markDistance = distance / stage.matched;
        stage.meanOffset /= stage.matched;
    }
    return stage;
}
