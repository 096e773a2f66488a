#include "print/scan/BoxOutlines.h"

#include "print/scan/DarkShapes.h"
#include "print/scan/ScanWork.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The tolerances of finding the boxes.
// Resolutions above this are no scan's: nothing is looked for.
constexpr double MaxBoxDpi = 5000;
// A box's inside is this many millimetres across at least and at most.
constexpr double SmallestBoxMm = 0.8;
constexpr double LargestBoxMm = 15;
// Of the paper's level, pixels darker than this are walls in the second
// pass: the grey rim of a mark printed across an outline closes it.
constexpr double BlackWallLevel = 0.85;
// An inside fills at least this share of its bounds (turned by 10 degrees,
// glyphs inside leave holes), and with marks as walls this smaller share.
constexpr double LeastFill = 0.5;
constexpr double LeastFillWithMarks = 0.3;
// A box's lines lie no farther beyond its inside than this share of the
// paper between two boxes, short of the neighbour's line.
constexpr double LineReach = 0.35;
// ... and at least this many pixels, at most this many millimetres when the
// boxes show no neighbours.
constexpr double LeastLineReachPixels = 1.5;
constexpr double LoneLineReachMm = 0.6;
// A box's lines lie no farther from its centre than this many times the half
// size of its inside (the line's width and the walls' widening).
constexpr double SliverRatio = 1.35;
// Boxes measured closer than this share of the inside's half size are one.
constexpr double SameBoxShare = 0.5;
// The usual inside is taken from the boxes no mark crossed when there are
// this many of them.
constexpr std::size_t LeastClearBoxes = 10;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The boxes' usual inside and spacing along the slip's axes, then every
// box's centre measured from its lines; boxes whose lines do not show are
// dropped.
void MeasureFoundBoxes(BoxOutlines& outlines, std::size_t firstPass, double angle, QSizeF pitch, double pixelsPerMm)
{
    std::vector<FoundBox>& boxes = outlines.boxes;
    const double c = std::abs(std::cos(angle));
    const double s = std::abs(std::sin(angle));
    std::vector<double> widths;
    std::vector<double> heights;
    // The insides that no mark crossed, where enough of them show.
    const std::size_t clear =
        boxes.size() >= 2 * LeastClearBoxes && firstPass >= LeastClearBoxes ? firstPass : boxes.size();
    for (std::size_t i = 0; i < clear; ++i) {
        const FoundBox& box = boxes[i];
        // The bounds of a turned rectangle, turned back; the walls were
        // widened by a pixel on each side.
        const double w = box.inside.width();
        const double h = box.inside.height();
        widths.push_back((w * c - h * s) / (c * c - s * s) + 2);
        heights.push_back((h * c - w * s) / (c * c - s * s) + 2);
    }
    BoxShape& shape = outlines.shape;
    shape.angle = angle;
    shape.halfWidth = median(widths) / 2;
    shape.halfHeight = median(heights) / 2;
    // The distance to the nearest box to the right and below, along the slip.
    std::vector<double> across;
    std::vector<double> down;
    const double cs = std::cos(angle);
    const double sn = std::sin(angle);
    for (const FoundBox& a : boxes) {
        double right = INFINITY;
        double below = INFINITY;
        for (const FoundBox& b : boxes) {
            const QPointF d = b.centre - a.centre;
            const double u = d.x() * cs + d.y() * sn;
            const double v = -d.x() * sn + d.y() * cs;
            if (u > 0 && std::abs(v) < 0.3 * u)
                right = std::min(right, u);
            if (v > 0 && std::abs(u) < 0.3 * v)
                below = std::min(below, v);
        }
        if (std::isfinite(right))
            across.push_back(right);
        if (std::isfinite(below))
            down.push_back(below);
    }
    const auto reach = [&](const std::vector<double>& pitches, double expected, double half) {
        const double paper = (expected > 0 ? expected : median(pitches)) - 2 * half;
        if ((expected <= 0 && pitches.size() < 5) || !(paper > 0))
            return LoneLineReachMm * pixelsPerMm;
        return std::max(LeastLineReachPixels, LineReach * paper);
    };
    shape.reachX = reach(across, pitch.width(), shape.halfWidth);
    shape.reachY = reach(down, pitch.height(), shape.halfHeight);

    // Once for the usual distance from a centre to the lines (from the boxes
    // no mark crossed, where enough show: a mark's edge can pass for a line),
    // then with it for the boxes one side of which a mark hides.
    std::vector<double> spansX;
    std::vector<double> spansY;
    std::vector<std::optional<MeasuredBox>> measured;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        measured.push_back(MeasureBoxCentre(outlines.image, outlines.ink, boxes[i].centre, shape));
        if (i >= clear)
            continue;
        if (measured.back() && measured.back()->spanX > 0)
            spansX.push_back(measured.back()->spanX);
        if (measured.back() && measured.back()->spanY > 0)
            spansY.push_back(measured.back()->spanY);
    }
    shape.spanX = median(spansX);
    shape.spanY = median(spansY);
    // Lines far beyond the insides: the insides found are what marks across
    // the lines left of nearly every box, and no box can be measured.
    if (shape.spanX > SliverRatio * shape.halfWidth || shape.spanY > SliverRatio * shape.halfHeight) {
        outlines.marksAcross = true;
        boxes.clear();
        return;
    }
    std::vector<FoundBox> kept;
    const double apart = SameBoxShare * std::min(shape.halfWidth, shape.halfHeight);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!measured[i])
            continue;
        if (measured[i]->spanX == 0 || measured[i]->spanY == 0)
            measured[i] = MeasureBoxCentre(outlines.image, outlines.ink, boxes[i].centre, shape);
        if (!measured[i] || !measured[i]->complete())
            continue;
        // An inside that a mark splits in two is one box.
        const QPointF at = measured[i]->centre;
        if (std::none_of(kept.begin(), kept.end(), [&](const FoundBox& k) {
                return std::hypot(k.centre.x() - at.x(), k.centre.y() - at.y()) < apart;
            }))
            kept.push_back({at, boxes[i].inside});
    }
    boxes = std::move(kept);
}

} // namespace

BoxOutlines FindBoxOutlines(const QImage& source, double dpi, double angle, QSizeF pitch, ScanWork* work)
{
    BoxOutlines outlines;
    std::vector<FoundBox>& boxes = outlines.boxes;
    if (source.isNull() || !(dpi > 0) || dpi > MaxBoxDpi || !std::isfinite(angle))
        return outlines;
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
        ? source
        : source.convertToFormat(QImage::Format_RGB32);
    outlines.image = image;
    outlines.dpi = dpi;
    const OutlineInk ink = OutlineInk::Learn(image, image.rect());
    outlines.ink = ink;
    const int w = image.width();
    const int h = image.height();
    const double pixelsPerMm = dpi / 25.4;
    const double smallest = SmallestBoxMm * pixelsPerMm;
    const double largest = LargestBoxMm * pixelsPerMm;
    // Twice: with the outlines alone as walls, so that a mark inside its box
    // is part of the inside; then with black as walls too, which closes an
    // outline where a mark is printed across it (the grey rim of a mark
    // counts as black). Walls are widened by one pixel so that a softened
    // line stays closed.
    const int dark = static_cast<int>(ink.paperLevel() * BlackWallLevel);
    enum : std::uint8_t { OutlineInk = 1, Black = 2 };
    std::vector<std::uint8_t> kind(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint8_t* row = kind.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x)
            row[x] = ink.isOutline(line[x])                                         ? OutlineInk
                : std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])}) < dark ? Black
                                                                                    : 0;
    }
    std::vector<std::uint8_t> wall(kind.size(), 0);
    std::vector<std::uint8_t> inside(kind.size(), 1);
    std::size_t firstPass = 0;
    for (const bool blackWalls : {false, true}) {
        const std::uint8_t walls = blackWalls ? OutlineInk | Black : OutlineInk;
        for (std::size_t i = 0; i < kind.size(); ++i)
            wall[i] = (kind[i] & walls) ? 1 : 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                inside[i] = wall[i] || (x > 0 && wall[i - 1]) || (x + 1 < w && wall[i + 1]) || (y > 0 && wall[i - w]) ||
                        (y + 1 < h && wall[i + w])
                    ? 0
                    : 1;
            }
        if (work && !work->report(blackWalls ? 0.75 : 0.25))
            return outlines;
        const std::optional<std::vector<DarkShape>> regions =
            FindMaskShapes(inside, image.size(), false, static_cast<int>(smallest * smallest / 2), work);
        if (!regions)
            return outlines;
        const std::size_t before = boxes.size();
        if (!blackWalls)
            firstPass = before;
        for (const DarkShape& region : *regions) {
            const QRect& r = region.bounds;
            if (r.left() == 0 || r.top() == 0 || r.right() == w - 1 || r.bottom() == h - 1)
                continue;
            if (r.width() < smallest || r.height() < smallest || r.width() > largest || r.height() > largest)
                continue;
            // About rectangular (turned up to 10 degrees); glyphs inside the
            // box leave holes, and so does a mark with black walls.
            if (region.area < (blackWalls ? LeastFillWithMarks : LeastFill) * r.width() * r.height())
                continue;
            const QPointF centre((r.left() + r.right() + 1) / 2.0, (r.top() + r.bottom() + 1) / 2.0);
            const bool known = std::any_of(boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(before),
                                           [&](const FoundBox& b) { return b.inside.contains(centre.toPoint()); });
            if (!known)
                boxes.push_back({centre, r});
        }
    }
    MeasureFoundBoxes(outlines, firstPass, angle, pitch, pixelsPerMm);
    return outlines;
}
