#include "print/scan/ScanReading.h"

#include "print/scan/ScanImage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

// How good a matching is: complete ones first, then by marks matched.
double quality(const ScanMarks& marks)
{
    if (!marks.match.ok)
        return -1;
    return (marks.complete() ? 1e6 : 0) + marks.match.matched - 1e-3 * marks.match.rmsError;
}

// Whether a matching leaves no doubt: complete, with nine in ten of the
// pattern marks that can be told apart found.
bool certain(const ScanMarks& marks)
{
    if (!marks.complete())
        return false;
    const auto apart = std::count(marks.crowded.begin(), marks.crowded.end(), false);
    return marks.match.matched >= 0.9 * static_cast<double>(apart);
}

// The most common value of `values` in bins of 2 %, as the median of its bin
// and its neighbours; 0 for none.
double mode(std::vector<double> values)
{
    std::map<long, int> bins;
    for (const double v : values)
        if (v > 0)
            ++bins[std::lround(std::log(v) / std::log(1.02))];
    if (bins.empty())
        return 0;
    long best = bins.begin()->first;
    int bestCount = 0;
    for (const auto& [bin, count] : bins) {
        const int around =
            count + (bins.count(bin - 1) ? bins[bin - 1] : 0) + (bins.count(bin + 1) ? bins[bin + 1] : 0);
        if (around > bestCount) {
            bestCount = around;
            best = bin;
        }
    }
    std::vector<double> near;
    for (const double v : values)
        if (v > 0 && std::abs(std::lround(std::log(v) / std::log(1.02)) - best) <= 1)
            near.push_back(v);
    std::nth_element(near.begin(), near.begin() + near.size() / 2, near.end());
    return near[near.size() / 2];
}

// Filled rectangles of the marks' proportions, whatever their size.
bool markLike(const DarkShape& shape, double aspect)
{
    const double w = shape.bounds.width();
    const double h = shape.bounds.height();
    return w >= 3 && h >= 3 && shape.area >= 0.62 * w * h - 0.5 * (w + h) && std::abs(std::log(w / h / aspect)) <= 0.35;
}

// Fewest shapes, and largest share of them in the most common direction,
// for a turn to be told.
constexpr std::size_t LeastTurnShapes = 20;
constexpr double LeastTurnShare = 0.3;
// A turn beyond the matcher's limit by more than this is said.
constexpr double TurnSlackDegrees = 1;

} // namespace

std::optional<double> EstimatedScanTurn(const ScanShapes& shapes, const PrintGeometry& geometry)
{
    const double aspect = geometry.DOT_W / geometry.DOT_H;
    std::vector<QPointF> centres;
    for (const DarkShape& shape : shapes.shapes)
        if (markLike(shape, aspect))
            centres.push_back(shape.centre);
    if (centres.size() < LeastTurnShapes || centres.size() > 3000)
        return std::nullopt;
    std::map<long, int> bins; // whole degrees
    std::vector<double> angles;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        double best = INFINITY;
        QPointF step;
        for (std::size_t j = 0; j < centres.size(); ++j) {
            const QPointF d = centres[j] - centres[i];
            const double length = std::hypot(d.x(), d.y());
            if (j != i && length < best) {
                best = length;
                step = d;
            }
        }
        // Folded onto -45 .. 45 degrees: rows and columns alike.
        double angle = std::atan2(step.y(), step.x()) * 180 / std::numbers::pi;
        angle = std::fmod(angle + 405, 90) - 45;
        angles.push_back(angle);
        ++bins[std::lround(angle)];
    }
    long best = 0;
    int count = 0;
    for (const auto& [bin, n] : bins) {
        const int around = n + (bins.count(bin - 1) ? bins[bin - 1] : 0) + (bins.count(bin + 1) ? bins[bin + 1] : 0);
        if (around > count) {
            count = around;
            best = bin;
        }
    }
    if (count < LeastTurnShare * static_cast<double>(angles.size()))
        return std::nullopt;
    std::vector<double> near;
    for (const double a : angles)
        if (std::abs(std::lround(a) - best) <= 1)
            near.push_back(a);
    std::nth_element(near.begin(), near.begin() + near.size() / 2, near.end());
    return near[near.size() / 2];
}

double UsualScanDpi(double dpi)
{
    for (const double usual : {75.0, 100.0, 150.0, 200.0, 240.0, 300.0, 360.0, 400.0, 600.0, 720.0, 800.0, 1200.0})
        if (std::abs(dpi / usual - 1) <= 0.015)
            return usual;
    return std::round(dpi);
}

std::vector<double> EstimatedScanDpis(const ScanShapes& shapes, const PrintGeometry& geometry, double scale)
{
    // Filled rectangles of the marks' proportions, whatever their size.
    const double aspect = geometry.DOT_W / geometry.DOT_H;
    std::vector<double> sizes;
    std::vector<const DarkShape*> filled;
    for (const DarkShape& shape : shapes.shapes) {
        if (!markLike(shape, aspect))
            continue;
        const double w = shape.bounds.width();
        const double h = shape.bounds.height();
        sizes.push_back((w + h) / (geometry.DOT_W + geometry.DOT_H) * 1440 / scale);
        filled.push_back(&shape);
    }
    const double bySize = mode(sizes);
    if (!(bySize > 0))
        return {};
    // Neighbours of the shapes of about that size lie one pitch apart.
    std::vector<QPointF> centres;
    for (std::size_t i = 0; i < filled.size(); ++i)
        if (std::abs(sizes[i] / bySize - 1) < 0.3)
            centres.push_back(filled[i]->centre);
    std::vector<double> nearest;
    if (centres.size() <= 3000) {
        for (std::size_t i = 0; i < centres.size(); ++i) {
            double best = INFINITY;
            for (std::size_t j = 0; j < centres.size(); ++j)
                if (j != i)
                    best = std::min(best, std::hypot(centres[i].x() - centres[j].x(), centres[i].y() - centres[j].y()));
            nearest.push_back(best);
        }
    }
    std::vector<double> result;
    const double spacing = mode(nearest);
    for (const double pitch : {std::min(geometry.DOT_W + geometry.DOT2DOT_W, geometry.DOT_H + geometry.DOT2DOT_H),
                               std::max(geometry.DOT_W + geometry.DOT2DOT_W, geometry.DOT_H + geometry.DOT2DOT_H)}) {
        const double dpi = spacing / pitch * 1440 / scale;
        if (pitch > 0 && std::isfinite(dpi) && std::abs(dpi / bySize - 1) < 0.35)
            result.push_back(dpi);
    }
    result.push_back(bySize);
    return result;
}

ScanReading ReadScanMarks(const QImage& image, double scale, double dpi, DpiSource source,
                          const PrintGeometry& geometry, SlipType slip, ScanWork* work)
{
    ScanReading reading;
    reading.dpi = dpi;
    if (!(scale > 0))
        scale = 1;
    // Small enough for a mark at the lowest resolution tried.
    const int minArea = std::min(SmallestMarkArea(geometry, 90 * scale),
                                 source == DpiSource::None ? 1 << 30 : SmallestMarkArea(geometry, dpi * scale));
    const ScanShapes upright = FindScanShapes(image, minArea, work);
    if (upright.cause != ScanProblem::None) {
        reading.marks = MatchScanMarks(upright, dpi * scale, geometry, slip);
        return reading;
    }
    const ScanShapes turned = TurnedHalfway(upright);
    const auto attempt = [&](double fileDpi, bool upsideDown, SlipType type) {
        return MatchScanMarks(upsideDown ? turned : upright, fileDpi * scale, geometry, type);
    };

    // With no resolution known, `dpi` is the panel's guess.
    ScanMarks asGiven = attempt(dpi, false, slip);
    if ((certain(asGiven) && source != DpiSource::None) || asGiven.cause == ScanProblem::Geometry ||
        asGiven.cause == ScanProblem::TooMuchInk) {
        reading.marks = std::move(asGiven);
        return reading;
    }

    // Other resolutions, either way up.
    std::vector<double> candidates{dpi};
    if (!certain(asGiven))
        for (const double d : EstimatedScanDpis(upright, geometry, scale))
            if (PlausibleScanDpi(d))
                candidates.push_back(d);
    ScanMarks best = asGiven;
    double bestDpi = dpi;
    bool bestTurned = false;
    const auto consider = [&](double d, bool upsideDown) {
        ScanMarks marks = attempt(d, upsideDown, slip);
        if (quality(marks) > quality(best)) {
            best = std::move(marks);
            bestDpi = d;
            bestTurned = upsideDown;
        }
    };
    for (const double d : candidates)
        for (const bool upsideDown : {false, true}) {
            if (d == dpi && !upsideDown)
                continue;
            consider(d, upsideDown);
            if (work && !work->report(0.95))
                break;
        }
    if (!certain(best) && candidates.size() > 1) {
        // Marks too small to tell their size well: the spread around it.
        const double around = candidates.back();
        for (double f = 0.85; f <= 1.16; f += 0.05)
            for (const bool upsideDown : {false, true})
                consider(around * f, upsideDown);
    }

    // The other slip type at the resolutions tried.
    const SlipType other = slip == SlipType::ThreeStar ? SlipType::FourStar : SlipType::ThreeStar;
    const auto otherSlip = [&]() {
        for (const double d : candidates)
            for (const bool upsideDown : {false, true})
                if (certain(attempt(d, upsideDown, other)))
                    return true;
        return false;
    };
    if (!certain(best) && otherSlip()) {
        reading.marks = std::move(asGiven);
        reading.marks.cause = ScanProblem::OtherSlip;
        return reading;
    }

    if (best.complete()) {
        // The resolution the matched marks tell, to a usual one.
        const double told = UsualScanDpi(best.match.transform.scale() * 1440 / scale);
        const double finalDpi = PlausibleScanDpi(told) ? told : UsualScanDpi(bestDpi);
        ScanMarks final = attempt(finalDpi, bestTurned, slip);
        if (final.complete()) {
            best = std::move(final);
            bestDpi = finalDpi;
        }
        reading.marks = std::move(best);
        reading.dpi = bestDpi;
        reading.upsideDown = bestTurned;
        if (source == DpiSource::None)
            reading.dpiChange = DpiChange::Estimated;
        else if (std::abs(bestDpi / dpi - 1) > 0.05)
            reading.dpiChange = DpiChange::Corrected;
        return reading;
    }

    reading.marks = std::move(asGiven);
    if (reading.marks.cause == ScanProblem::NoMatch || reading.marks.cause == ScanProblem::MissingReferences)
        if (const std::optional<double> turn = EstimatedScanTurn(upright, geometry);
            turn && std::abs(*turn) > MaxScanAngleDegrees + TurnSlackDegrees) {
            reading.marks.cause = ScanProblem::TooTurned;
            reading.turnDegrees = *turn;
        }
    return reading;
}
