#include "print/scan/BoxCentre.h"

#include "print/scan/OutlineInk.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Of a side's length, the part near the corners left out: there the lines of
// the other two sides cross the band.
constexpr double SideCore = 0.8;
// Into the inside from its edge, the band still counts: softening and the
// walls' widening move the inside's edge in by a pixel or two.
constexpr double InwardReach = 0.3;
// A side with less ink than this share of its core length in full-weight
// pixels counts as hidden.
constexpr double LeastInkShare = 0.15;

// A side without ink counts as hidden under a mark, rather than missing,
// when at least this share of its band is dark.
constexpr double HiddenShare = 0.25;
// Opposite lines farther apart or closer than the usual box by more than
// this share are not one box's: a band reached another box's line.
constexpr double SpanTolerance = 0.2;

struct Band {
    double weight = 0;
    double moment = 0;
    int pixels = 0;
    int dark = 0;
    double position() const { return moment / weight; }
};

} // namespace

std::optional<MeasuredBox> MeasureBoxCentre(const QImage& image, const OutlineInk& ink, QPointF guess,
                                            const BoxShape& shape)
{
    const double c = std::cos(shape.angle);
    const double s = std::sin(shape.angle);
    const double hw = shape.halfWidth;
    const double hh = shape.halfHeight;
    if (!(hw > 0) || !(hh > 0))
        return std::nullopt;
    MeasuredBox box{guess};
    QPointF& centre = box.centre;
    // Twice: the second time the bands lie evenly about the lines found.
    for (int pass = 0; pass < 2; ++pass) {
        const double outU = hw + shape.reachX;
        const double outV = hh + shape.reachY;
        const double extent = std::abs(c) * outU + std::abs(s) * outV;
        const double extentY = std::abs(s) * outU + std::abs(c) * outV;
        const int x0 = std::max(0, static_cast<int>(std::floor(centre.x() - extent)));
        const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(centre.x() + extent)));
        const int y0 = std::max(0, static_cast<int>(std::floor(centre.y() - extentY)));
        const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(centre.y() + extentY)));
        std::array<Band, 4> bands{}; // left, right, top, bottom
        double strongest = 0;
        for (int y = y0; y <= y1; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = x0; x <= x1; ++x) {
                const double dx = x + 0.5 - centre.x();
                const double dy = y + 0.5 - centre.y();
                const double u = dx * c + dy * s;
                const double v = -dx * s + dy * c;
                const bool alongV = std::abs(v) < SideCore * hh;
                const bool alongU = std::abs(u) < SideCore * hw;
                const int side = alongV && u < -hw * (1 - InwardReach) && u > -outU ? 0
                    : alongV && u > hw * (1 - InwardReach) && u < outU              ? 1
                    : alongU && v < -hh * (1 - InwardReach) && v > -outV            ? 2
                    : alongU && v > hh * (1 - InwardReach) && v < outV              ? 3
                                                                                    : -1;
                if (side < 0)
                    continue;
                Band& band = bands[std::size_t(side)];
                ++band.pixels;
                if (20 * std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])}) < 9 * ink.paperLevel())
                    ++band.dark;
                const double w = ink.outlineWeight(line[x]);
                if (w <= 0)
                    continue;
                strongest = std::max(strongest, w);
                bands[std::size_t(side)].weight += w;
                bands[std::size_t(side)].moment += w * (side < 2 ? u : v);
            }
        }
        const auto inked = [&](int side) {
            const double length = 2 * SideCore * (side < 2 ? hh : hw);
            return strongest > 0 && bands[std::size_t(side)].weight >= LeastInkShare * length * strongest;
        };
        // The line's middle lies half a line beyond the inside's edge.
        const auto hidden = [&](int side) {
            const Band& band = bands[std::size_t(side)];
            return band.pixels > 0 && band.dark >= HiddenShare * band.pixels;
        };
        const auto middle = [&](int low, int high, double expected, double& span) -> std::optional<double> {
            span = 0;
            const double half = expected > 0 ? expected : (low == 0 ? hw : hh);
            if (inked(low) && inked(high)) {
                span = (bands[std::size_t(high)].position() - bands[std::size_t(low)].position()) / 2;
                if (expected > 0 && std::abs(span - expected) > SpanTolerance * expected)
                    return std::nullopt;
                return (bands[std::size_t(low)].position() + bands[std::size_t(high)].position()) / 2;
            }
            if (inked(low) && hidden(high))
                return bands[std::size_t(low)].position() + half;
            if (inked(high) && hidden(low))
                return bands[std::size_t(high)].position() - half;
            return std::nullopt;
        };
        const std::optional<double> u = middle(0, 1, shape.spanX, box.spanX);
        const std::optional<double> v = middle(2, 3, shape.spanY, box.spanY);
        if (!u && !v)
            return std::nullopt;
        box.acrossMeasured = u.has_value();
        box.downMeasured = v.has_value();
        centre += QPointF(u.value_or(0) * c - v.value_or(0) * s, u.value_or(0) * s + v.value_or(0) * c);
    }
    return box;
}
