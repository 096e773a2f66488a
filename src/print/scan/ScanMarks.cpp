#include "print/scan/ScanMarks.h"

#include "print/RecordingPrinter.h"
#include "print/calibration/TestPattern.h"

#include <algorithm>
#include <cmath>

namespace {

QPointF centreOf(const SlipRect& r)
{
    return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
}

// Whether two mark rectangles lie closer than 0.3 mm: their printed blots may
// touch.
bool crowd(const SlipRect& a, const SlipRect& b)
{
    const double gap = 0.3 * TwipsPerMm;
    return a.x1 < b.x2 + gap && b.x1 < a.x2 + gap && a.y1 < b.y2 + gap && b.y1 < a.y2 + gap;
}

// Values beyond this many twips (some 17 m) are no slip's; single-precision
// printer coordinates lose whole marks far below the largest doubles.
constexpr double LargestGeometryValue = 1e6;

} // namespace

PatternCheck CheckPatternGeometry(const PrintGeometry& geometry, SlipType slip)
{
    PatternCheck check;
    for (int field = 0; field < PrintGeometryFieldCount; ++field) {
        const double v = geometry.field(field);
        if (!std::isfinite(v) || std::abs(v) > LargestGeometryValue) {
            check.problem = PatternProblem::ValueTooLarge;
            check.field = field;
            check.value = v;
            return check;
        }
    }
    if (!(geometry.DOT_W > 0) || !(geometry.DOT_H > 0)) {
        check.problem = PatternProblem::NoMarkSize;
        return check;
    }
    // Neighbours that print onto one another, by the value that puts them
    // there: positions of a row, rows of a bet area, two bet areas.
    const auto rect = [&](const PatternMark& mark) {
        return MarkRect(geometry, PatternMarkOrigin(geometry, slip, mark));
    };
    using Kind = PatternMark::Kind;
    QList<int>& fields = check.fields;
    if (crowd(rect({Kind::Digit, 1, 1, 0}), rect({Kind::Digit, 1, 1, 1})))
        fields << 4;
    if (crowd(rect({Kind::Digit, 1, 1, 0}), rect({Kind::Digit, 1, 2, 0})))
        fields << 5;
    for (int row = 1; row <= DigitRowCount(slip) && fields.size() < 3; ++row)
        if (crowd(rect({Kind::Digit, 1, row, 0}), rect({Kind::Digit, 2, 1, 0})) ||
            crowd(rect({Kind::Amount, 1, 0, 0}), rect({Kind::Digit, 2, row, 0}))) {
            fields << 11;
            break;
        }
    if (!fields.isEmpty())
        check.problem = PatternProblem::MarksOverlap;
    return check;
}

std::vector<SlipRect> TestPatternRects(const PrintGeometry& geometry, SlipType slip)
{
    RecordingPrinter recorder;
    DrawTestPattern(recorder, geometry, slip);
    std::vector<SlipRect> rects;
    for (const PrinterOperation& op : recorder.operations())
        if (op.kind == PrinterOperation::Kind::FillRect)
            rects.push_back({op.x1, op.y1, op.x2, op.y2});
    return rects;
}

int ScanMarks::missingCount() const
{
    return static_cast<int>(patternRects.size()) - match.matched;
}

QList<int> ScanMarks::missingReferences() const
{
    QList<int> missing;
    for (int i = 0; i < ReferenceMarkCount; ++i)
        if (referenceFound[i] < 0)
            missing << i + 1;
    return missing;
}

QList<int> ScanMarks::crowdedReferences() const
{
    QList<int> crowdedOnes;
    for (const int n : missingReferences()) {
        const int j = referencePattern[std::size_t(n - 1)];
        if (j >= 0 && std::size_t(j) < crowded.size() && crowded[std::size_t(j)])
            crowdedOnes << n;
    }
    return crowdedOnes;
}

QPointF ScanMarks::referenceCentre(int number) const
{
    if (number < 1 || number > ReferenceMarkCount)
        return {};
    const int i = referenceFound[std::size_t(number - 1)];
    return i >= 0 && std::size_t(i) < found.size() ? found[std::size_t(i)].centre : QPointF();
}

int SmallestMarkArea(const PrintGeometry& geometry, double dpi)
{
    const double pixelsPerTwip = dpi / 1440;
    const double area = 0.2 * geometry.DOT_W * pixelsPerTwip * geometry.DOT_H * pixelsPerTwip;
    return static_cast<int>(std::isfinite(area) ? std::clamp(area, 2.0, 1e9) : 2.0);
}

ScanShapes FindScanShapes(const QImage& image, int minArea, ScanWork* work)
{
    ScanShapes result;
    result.imageSize = image.size();
    if (image.isNull())
        return result;
    std::optional<std::vector<DarkShape>> shapes = FindDarkShapes(image, DarkThreshold(image), minArea, work);
    if (work && work->cancelled())
        result.cause = ScanProblem::Cancelled;
    else if (!shapes)
        result.cause = ScanProblem::TooMuchInk;
    else
        result.shapes = std::move(*shapes);
    return result;
}

ScanShapes TurnedHalfway(const ScanShapes& shapes)
{
    ScanShapes turned = shapes;
    const int w = shapes.imageSize.width();
    const int h = shapes.imageSize.height();
    for (DarkShape& shape : turned.shapes) {
        shape.centre = QPointF(w - shape.centre.x(), h - shape.centre.y());
        const QRect& r = shape.bounds;
        shape.bounds = QRect(QPoint(w - 1 - r.right(), h - 1 - r.bottom()), QPoint(w - 1 - r.left(), h - 1 - r.top()));
    }
    return turned;
}

ScanMarks FindScanMarks(const QImage& image, double dpi, const PrintGeometry& geometry, SlipType slip, ScanWork* work)
{
    const ScanShapes shapes = FindScanShapes(image, SmallestMarkArea(geometry, dpi), work);
    return MatchScanMarks(shapes, image.isNull() ? 0 : dpi, geometry, slip);
}

ScanMarks MatchScanMarks(const ScanShapes& shapes, double dpi, const PrintGeometry& geometry, SlipType slip)
{
    ScanMarks marks;
    marks.slip = slip;
    marks.referencePattern.fill(-1);
    marks.referenceFound.fill(-1);
    const auto refuse = [&marks](ScanProblem cause) {
        marks.cause = cause;
        return marks;
    };
    if (shapes.cause != ScanProblem::None)
        return refuse(shapes.cause);
    marks.geometry = CheckPatternGeometry(geometry, slip);
    if (!marks.geometry.ok())
        return refuse(ScanProblem::Geometry);
    marks.pattern = TestPatternMarks(slip);
    marks.patternRects = TestPatternRects(geometry, slip);
    // The pattern's marks in drawing order; should the drawing ever differ
    // from the list, the reference marks are taken from the rectangles alone.
    if (marks.pattern.size() != marks.patternRects.size())
        marks.pattern.clear();

    const double pixelsPerTwip = dpi / 1440;
    if (!(pixelsPerTwip > 0) || !std::isfinite(pixelsPerTwip))
        return refuse(ScanProblem::NoResolution);

    const double markWidth = geometry.DOT_W * pixelsPerTwip;
    const double markHeight = geometry.DOT_H * pixelsPerTwip;
    const int minArea = SmallestMarkArea(geometry, dpi);
    for (const DarkShape& shape : shapes.shapes)
        if (shape.area >= minArea && IsMarkShaped(shape, markWidth, markHeight))
            marks.found.push_back(shape);
    const std::size_t most = MaxShapesPerPatternMark * marks.patternRects.size() + 50;
    if (marks.found.size() > most) {
        marks.shapeCount = static_cast<int>(marks.found.size());
        marks.found.clear();
        return refuse(ScanProblem::TooMuchInk);
    }

    if (marks.found.empty())
        return refuse(ScanProblem::NoMarks);
    // A pattern larger than the scan, turned any way, is not in it.
    const QSize image = shapes.imageSize;
    QRectF extent;
    for (const SlipRect& r : marks.patternRects)
        extent |= QRectF(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2)).normalized();
    const double longest = std::max(extent.width(), extent.height()) * pixelsPerTwip;
    if (longest > 1.2 * std::hypot(image.width(), image.height())) {
        marks.patternMm = extent.size() / TwipsPerMm;
        marks.scanMm = QSizeF(image) / pixelsPerTwip / TwipsPerMm;
        return refuse(ScanProblem::TooLarge);
    }

    std::vector<QPointF> expected;
    for (const SlipRect& r : marks.patternRects)
        expected.push_back(centreOf(r));
    std::vector<QPointF> centres;
    for (const DarkShape& shape : marks.found)
        centres.push_back(shape.centre);
    marks.match = MatchMarks(expected, centres, pixelsPerTwip);

    marks.crowded.assign(expected.size(), false);
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (std::size_t j = i + 1; j < expected.size(); ++j)
            if (crowd(marks.patternRects[i], marks.patternRects[j]))
                marks.crowded[i] = marks.crowded[j] = true;
    if (marks.match.ok)
        for (std::size_t j = 0; j < expected.size(); ++j)
            if (marks.crowded[j] && marks.match.foundOf[j] >= 0) {
                marks.match.foundOf[j] = -1;
                --marks.match.matched;
            }

    const auto references = CalibrationReferenceMarks(geometry, slip);
    for (int i = 0; i < ReferenceMarkCount; ++i) {
        // The pattern mark whose rectangle is centred on the reference box.
        double best = 1;
        for (std::size_t j = 0; j < expected.size(); ++j) {
            const QPointF d = expected[j] - QPointF(references[i].centre.x, references[i].centre.y);
            const double distance = std::abs(d.x()) + std::abs(d.y());
            if (distance < best) {
                best = distance;
                marks.referencePattern[i] = static_cast<int>(j);
            }
        }
        if (marks.referencePattern[i] >= 0)
            marks.referenceFound[i] = marks.match.foundOf[marks.referencePattern[i]];
    }

    if (!marks.match.ok)
        return refuse(ScanProblem::NoMatch);
    if (!marks.missingReferences().isEmpty())
        return refuse(ScanProblem::MissingReferences);
    return marks;
}
