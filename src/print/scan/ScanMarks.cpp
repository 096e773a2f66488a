#include "print/scan/ScanMarks.h"

#include "print/RecordingPrinter.h"
#include "print/calibration/CalibrationFields.h"
#include "print/calibration/TestPattern.h"

#include <QStringList>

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

QString referenceList(const QList<int>& numbers)
{
    QStringList symbols;
    for (const int n : numbers)
        symbols << ReferenceMarkSymbol(n);
    return symbols.join(u'、');
}

// Values beyond this many twips (some 17 m) are no slip's; single-precision
// printer coordinates lose whole marks far below the largest doubles.
constexpr double LargestGeometryValue = 1e6;

QString caption(int field)
{
    return QStringLiteral("「%1」").arg(CalibrationFields[std::size_t(field)].caption.toString());
}

QString valueText(double v)
{
    return std::isfinite(v) ? QString::number(v, 'f', 0) : QStringLiteral("∞");
}

const QString FixValuesFirst = QStringLiteral("請先在調整視窗改正數值，測試列印後再掃描。");

} // namespace

QString PatternGeometryProblem(const PrintGeometry& geometry, SlipType slip)
{
    for (int field = 0; field < PrintGeometryFieldCount; ++field) {
        const double v = geometry.field(field);
        if (!std::isfinite(v) || std::abs(v) > LargestGeometryValue)
            return QStringLiteral("%1的數值 %2 太大，畫不出測試圖樣：").arg(caption(field), valueText(v)) +
                FixValuesFirst;
    }
    if (!(geometry.DOT_W > 0) || !(geometry.DOT_H > 0))
        return QStringLiteral("%1和%2都要大於 0，目前的參數畫不出測試圖樣：").arg(caption(2), caption(3)) +
            FixValuesFirst;
    // Neighbours that print onto one another, by the value that puts them
    // there: positions of a row, rows of a bet area, two bet areas.
    const auto rect = [&](const PatternMark& mark) {
        return MarkRect(geometry, PatternMarkOrigin(geometry, slip, mark));
    };
    using Kind = PatternMark::Kind;
    QStringList fields;
    if (crowd(rect({Kind::Digit, 1, 1, 0}), rect({Kind::Digit, 1, 1, 1})))
        fields << caption(4);
    if (crowd(rect({Kind::Digit, 1, 1, 0}), rect({Kind::Digit, 1, 2, 0})))
        fields << caption(5);
    for (int row = 1; row <= DigitRowCount(slip) && fields.size() < 3; ++row)
        if (crowd(rect({Kind::Digit, 1, row, 0}), rect({Kind::Digit, 2, 1, 0})) ||
            crowd(rect({Kind::Amount, 1, 0, 0}), rect({Kind::Digit, 2, row, 0}))) {
            fields << caption(11);
            break;
        }
    if (fields.isEmpty())
        return {};
    return QStringLiteral("目前的參數下測試圖樣的黑點互相重疊 (%1)，掃描圖上無法分辨：").arg(fields.join(u'、')) +
        FixValuesFirst;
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
    if (work && work->cancelled()) {
        result.cause = ScanProblem::Cancelled;
        result.problem = QStringLiteral("已取消讀取掃描圖。");
    } else if (!shapes) {
        result.cause = ScanProblem::TooMuchInk;
        result.problem = QStringLiteral("掃描圖中的黑色部分太多太碎，不像是一張投注單：請確認圖檔是以「測試列印」印出並"
                                        "平放掃描的投注單。");
    } else {
        result.shapes = std::move(*shapes);
    }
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
    marks.referencePattern.fill(-1);
    marks.referenceFound.fill(-1);
    const auto refuse = [&marks](ScanProblem cause, const QString& problem) {
        marks.cause = cause;
        marks.problem = problem;
        return marks;
    };
    if (shapes.cause != ScanProblem::None)
        return refuse(shapes.cause, shapes.problem);
    if (const QString problem = PatternGeometryProblem(geometry, slip); !problem.isEmpty())
        return refuse(ScanProblem::Geometry, problem);
    marks.pattern = TestPatternMarks(slip);
    marks.patternRects = TestPatternRects(geometry, slip);
    // The pattern's marks in drawing order; should the drawing ever differ
    // from the list, the reference marks are taken from the rectangles alone.
    if (marks.pattern.size() != marks.patternRects.size())
        marks.pattern.clear();

    const double pixelsPerTwip = dpi / 1440;
    if (!(pixelsPerTwip > 0) || !std::isfinite(pixelsPerTwip))
        return refuse(ScanProblem::NoMarks, QStringLiteral("掃描圖中找不到黑點：解析度 (dpi) 不正確。"));

    const double markWidth = geometry.DOT_W * pixelsPerTwip;
    const double markHeight = geometry.DOT_H * pixelsPerTwip;
    const int minArea = SmallestMarkArea(geometry, dpi);
    for (const DarkShape& shape : shapes.shapes)
        if (shape.area >= minArea && IsMarkShaped(shape, markWidth, markHeight))
            marks.found.push_back(shape);
    const std::size_t most = MaxShapesPerPatternMark * marks.patternRects.size() + 50;
    if (marks.found.size() > most) {
        const int count = static_cast<int>(marks.found.size());
        marks.found.clear();
        return refuse(
            ScanProblem::TooMuchInk,
            QStringLiteral("掃描圖中有 %1 個黑點大小的形狀，遠多於一張投注單能有的 (測試圖樣只有 %2 個黑點)：請確認"
                           "圖檔是以「測試列印」印出並平放掃描的投注單。")
                .arg(count)
                .arg(marks.patternRects.size()));
    }

    if (marks.found.empty())
        return refuse(ScanProblem::NoMarks,
                      QStringLiteral("掃描圖中找不到黑點：請確認圖檔是以「測試列印」印出並平放掃描的投注單，"
                                     "解析度 (dpi) 也要正確。"));
    // A pattern larger than the scan, turned any way, is not in it.
    const QSize image = shapes.imageSize;
    QRectF extent;
    for (const SlipRect& r : marks.patternRects)
        extent |= QRectF(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2)).normalized();
    const double longest = std::max(extent.width(), extent.height()) * pixelsPerTwip;
    if (longest > 1.2 * std::hypot(image.width(), image.height()))
        return refuse(ScanProblem::TooLarge,
                      QStringLiteral("目前參數下的測試圖樣 (%1 × %2 mm) 比掃描圖 (%3 × %4 mm) 還大：請確認解析度 (dpi) "
                                     "和參數是否和列印時相同。")
                          .arg(std::round(extent.width() / TwipsPerMm))
                          .arg(std::round(extent.height() / TwipsPerMm))
                          .arg(std::round(image.width() / pixelsPerTwip / TwipsPerMm))
                          .arg(std::round(image.height() / pixelsPerTwip / TwipsPerMm)));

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
        return refuse(ScanProblem::NoMatch,
                      QStringLiteral("掃描圖中的黑點對不上測試圖樣：請確認投注單種類、目前的參數與解析度 (dpi) "
                                     "是否和列印時相同。"));
    if (const QList<int> missing = marks.missingReferences(); !missing.isEmpty()) {
        QString problem =
            QStringLiteral("掃描圖中找不到參考黑點 %1，無法計算：請重新掃描，或用尺量。").arg(referenceList(missing));
        QList<int> crowded;
        for (const int n : missing)
            if (marks.referencePattern[n - 1] >= 0 && marks.crowded[marks.referencePattern[n - 1]])
                crowded << n;
        if (!crowded.isEmpty())
            problem += QStringLiteral("（%1 和其他黑點印在一起，目前的參數下無法分辨）").arg(referenceList(crowded));
        return refuse(ScanProblem::MissingReferences, problem);
    }
    return marks;
}

QString ScanMarkCountsText(const ScanMarks& marks)
{
    return QStringLiteral("找到黑點 %1 個，圖樣中未找到 %2 個，不屬於圖樣的黑色形狀 %3 個")
        .arg(marks.foundCount())
        .arg(marks.missingCount())
        .arg(marks.strayCount());
}
