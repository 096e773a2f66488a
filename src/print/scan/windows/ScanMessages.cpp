#include "print/scan/windows/ScanMessages.h"

#include "print/calibration/CalibrationFields.h"
#include "print/calibration/ReferenceMarks.h"

#include <QStringList>

#include <cmath>

namespace {

// Below this resolution a scan's outlines are soft and thin: the refusal
// names the resolution to scan at.
constexpr double SoftScanDpi = 200;
constexpr int AdvisedScanDpi = 300;

const QString ClickInstead = QStringLiteral("請用點選指出 ①～⑥ 的格子。");

const QString FixValuesFirst = QStringLiteral("請先在調整視窗改正數值，測試列印後再掃描。");
const QString PrintedAndLaidFlat = QStringLiteral("請確認圖檔是以「測試列印」印出並平放掃描的投注單");

QString caption(int field)
{
    return QStringLiteral("「%1」").arg(CalibrationFields[std::size_t(field)].caption.toString());
}

QString valueText(double v)
{
    return std::isfinite(v) ? QString::number(v, 'f', 0) : QStringLiteral("∞");
}

QString referenceList(const QList<int>& numbers)
{
    QStringList symbols;
    for (const int n : numbers)
        symbols << ReferenceMarkSymbol(n);
    return symbols.join(u'、');
}

QString slipName(SlipType slip)
{
    return slip == SlipType::ThreeStar ? QStringLiteral("3星彩") : QStringLiteral("4星彩");
}

QString patternProblemText(const PatternCheck& check)
{
    QStringList fields;
    switch (check.problem) {
    case PatternProblem::None:
        return {};
    case PatternProblem::ValueTooLarge:
        return QStringLiteral("%1的數值 %2 太大，畫不出測試圖樣：").arg(caption(check.field), valueText(check.value)) +
            FixValuesFirst;
    case PatternProblem::NoMarkSize:
        return QStringLiteral("%1和%2都要大於 0，目前的參數畫不出測試圖樣：").arg(caption(2), caption(3)) +
            FixValuesFirst;
    case PatternProblem::MarksOverlap:
        for (const int field : check.fields)
            fields << caption(field);
        return QStringLiteral("目前的參數下測試圖樣的黑點互相重疊 (%1)，掃描圖上無法分辨：").arg(fields.join(u'、')) +
            FixValuesFirst;
    }
    return {};
}

QString missingReferencesText(const ScanMarks& marks)
{
    QString text = QStringLiteral("掃描圖中找不到參考黑點 %1，無法計算：請重新掃描，或用尺量。")
                       .arg(referenceList(marks.missingReferences()));
    if (const QList<int> crowded = marks.crowdedReferences(); !crowded.isEmpty())
        text += QStringLiteral("（%1 和其他黑點印在一起，目前的參數下無法分辨）").arg(referenceList(crowded));
    return text;
}

QString rowName(BoxRow row)
{
    return row == BoxRow::Amount ? QStringLiteral("倍數那一列") : QStringLiteral("長期投注那兩列");
}

} // namespace

QString ScanImageText(const ScanImage& scan)
{
    switch (scan.problem) {
    case ScanImageProblem::None:
        break;
    case ScanImageProblem::Unreadable:
        return QStringLiteral("無法讀取圖檔「%1」：不是可讀的 PNG、JPEG、TIFF 或 BMP 圖檔。").arg(scan.name);
    case ScanImageProblem::Damaged:
        return QStringLiteral("無法讀取圖檔「%1」：檔案已損壞或格式不符。").arg(scan.name);
    case ScanImageProblem::TooLarge:
        return QStringLiteral(
                   "圖檔「%1」太大 (%2 × %3 像素，解碼要 %4 MB 記憶體)，無法讀取：請以較低的解析度重新掃描。")
            .arg(scan.name)
            .arg(scan.fileSize.width())
            .arg(scan.fileSize.height())
            .arg(scan.decodeMegabytes);
    }
    if (!scan.scaled())
        return {};
    return QStringLiteral("圖檔「%1」很大 (%2 × %3 像素)，已縮小為 %4 × %5 像素讀取。")
        .arg(scan.name)
        .arg(scan.fileSize.width())
        .arg(scan.fileSize.height())
        .arg(scan.image.width())
        .arg(scan.image.height());
}

QString ScanMarksProblemText(const ScanMarks& marks)
{
    switch (marks.cause) {
    case ScanProblem::None:
        return {};
    case ScanProblem::Cancelled:
        return QStringLiteral("已取消讀取掃描圖。");
    case ScanProblem::Geometry:
        return patternProblemText(marks.geometry);
    case ScanProblem::TooLarge:
        return QStringLiteral("目前參數下的測試圖樣 (%1 × %2 mm) 比掃描圖 (%3 × %4 mm) 還大：請確認解析度 (dpi) "
                              "和參數是否和列印時相同。")
            .arg(std::round(marks.patternMm.width()))
            .arg(std::round(marks.patternMm.height()))
            .arg(std::round(marks.scanMm.width()))
            .arg(std::round(marks.scanMm.height()));
    case ScanProblem::TooMuchInk:
        if (marks.shapeCount == 0)
            return QStringLiteral("掃描圖中的黑色部分太多太碎，不像是一張投注單：") + PrintedAndLaidFlat +
                QStringLiteral("。");
        return QStringLiteral("掃描圖中有 %1 個黑點大小的形狀，遠多於一張投注單能有的 (測試圖樣只有 %2 個黑點)：")
                   .arg(marks.shapeCount)
                   .arg(marks.patternRects.size()) +
            PrintedAndLaidFlat + QStringLiteral("。");
    case ScanProblem::NoResolution:
        return QStringLiteral("掃描圖中找不到黑點：解析度 (dpi) 不正確。");
    case ScanProblem::NoMarks:
        return QStringLiteral("掃描圖中找不到黑點：") + PrintedAndLaidFlat +
            QStringLiteral("，解析度 (dpi) 也要正確。");
    case ScanProblem::NoMatch:
        break;
    case ScanProblem::MissingReferences:
        return missingReferencesText(marks);
    case ScanProblem::OtherSlip: {
        const SlipType other = marks.slip == SlipType::ThreeStar ? SlipType::FourStar : SlipType::ThreeStar;
        return QStringLiteral(
                   "這是 %1 投注單的測試圖樣，目前調整的是 %2：請在調整視窗選「%1」，再開校正精靈讀取掃描圖。")
            .arg(slipName(other), slipName(marks.slip));
    }
    case ScanProblem::TooTurned:
        // What the marks themselves show; the reading words the turn.
        if (marks.match.ok)
            return missingReferencesText(marks);
        break;
    }
    return QStringLiteral(
        "掃描圖中的黑點對不上測試圖樣：請確認投注單種類、目前的參數與解析度 (dpi) 是否和列印時相同。");
}

QString ScanMarkCountsText(const ScanMarks& marks)
{
    return QStringLiteral("找到黑點 %1 個，圖樣中未找到 %2 個，不屬於圖樣的黑色形狀 %3 個")
        .arg(marks.foundCount())
        .arg(marks.missingCount())
        .arg(marks.strayCount());
}

QString BoxGridProblemText(const BoxGridFit& fit, const ScanMarks& marks, double dpi, const PrintGeometry& geometry,
                           SlipType slip)
{
    QString text;
    switch (fit.problem) {
    case BoxGridProblem::None:
        return {};
    case BoxGridProblem::MarksIncomplete:
        return marks.complete() ? QStringLiteral("掃描圖中的黑點對不上測試圖樣。") : ScanMarksProblemText(marks);
    case BoxGridProblem::TooFewBoxes:
        text = QStringLiteral("掃描圖中只找到 %1 個格子的框線，不夠用來對齊格子：請確認掃描的是彩色、框線清楚的投注單，"
                              "或改用點選 ①～⑥ 的格子。")
                   .arg(fit.boxCount);
        break;
    case BoxGridProblem::BetweenBoxes:
        text = QStringLiteral("黑點偏離格子將近半格，落在兩個格子之間，無法確定每個黑點屬於哪一格：") + ClickInstead;
        break;
    case BoxGridProblem::RowBetweenBoxes:
        text = QStringLiteral("%1的黑點落在兩列格子之間，無法確定屬於哪一列：").arg(rowName(fit.row)) + ClickInstead;
        break;
    case BoxGridProblem::RowNotPlaced:
        text = QStringLiteral("%1的黑點附近找不到格子的框線：").arg(rowName(fit.row)) + ClickInstead;
        break;
    case BoxGridProblem::NoFit:
        text = QStringLiteral("格子的框線對不上測試圖樣 (對上 %1 個格子，%2 個格子沒對上，誤差 %3 mm)：")
                   .arg(fit.matched)
                   .arg(fit.leftOver)
                   .arg(QString::number(fit.rmsMm, 'f', 2)) +
            ClickInstead;
        break;
    case BoxGridProblem::MarksAcross:
        text = QStringLiteral(
            "幾乎每個黑點都印到了格子的框線上，量不出格子的大小：請先在調整視窗把數值調近一些再測試列印，"
            "或用點選指出 ①～⑥ 的格子。");
        break;
    case BoxGridProblem::TooSoft:
        return QStringLiteral("黑點 %1 印到了格子的框線上，%2 dpi 的掃描圖分不清框線和黑點：請以 %3 dpi 重新掃描，"
                              "或用點選指出 ①～⑥ 的格子。")
            .arg(ReferenceMarkSymbol(fit.reference))
            .arg(qRound(dpi))
            .arg(AdvisedScanDpi);
    case BoxGridProblem::ReferenceBoxMissing: {
        const ReferenceMark mark = CalibrationReferenceMarks(geometry, slip)[std::size_t(fit.reference - 1)];
        text = QStringLiteral("格子 %1（%2）看不到框線（可能被黑點或污漬蓋住）：請選 %1 再點它的格子。")
                   .arg(ReferenceMarkSymbol(fit.reference), ReferenceMarkPlace(mark));
        break;
    }
    }
    if (dpi > 0 && dpi < SoftScanDpi)
        text += QStringLiteral("（掃描的解析度只有 %1 dpi，格子的框線太細太模糊：請以 %2 dpi 重新掃描。）")
                    .arg(qRound(dpi))
                    .arg(AdvisedScanDpi);
    return text;
}

QString ScanReadingNote(const ScanReading& reading, double askedDpi, DpiSource source, double stampedDpi)
{
    const auto dpi = [](double v) { return QString::number(std::round(v)); };
    QString note;
    if (reading.dpiChange == DpiChange::Estimated)
        note = stampedDpi > 0
            ? QStringLiteral("圖檔記載的解析度 %1 dpi 不是掃描的解析度，依黑點的大小和間距估計為 %2 dpi。")
                  .arg(dpi(stampedDpi), dpi(reading.dpi))
            : QStringLiteral("圖檔沒有記載解析度，依黑點的大小和間距估計為 %1 dpi。").arg(dpi(reading.dpi));
    else if (reading.dpiChange == DpiChange::Corrected)
        note = QStringLiteral("解析度可能不對：%1 %2 dpi，但黑點的大小和間距符合 %3 dpi，已改用 %3 dpi。")
                   .arg(source == DpiSource::File ? QStringLiteral("圖檔記載的是") : QStringLiteral("填的是"),
                        dpi(askedDpi), dpi(reading.dpi));
    if (reading.upsideDown)
        note += QStringLiteral("掃描圖上下顛倒，已轉正後讀取。");
    return note;
}

QString ScanReadingProblem(const ScanReading& reading, DpiSource source)
{
    if (reading.marks.cause == ScanProblem::TooTurned)
        return QStringLiteral("掃描圖轉了約 %1°，超過 %2°，讀不出測試圖樣：請把投注單放正重新掃描。")
            .arg(qRound(std::abs(reading.turnDegrees)))
            .arg(qRound(MaxScanAngleDegrees));
    QString problem = ScanMarksProblemText(reading.marks);
    if (source == DpiSource::None && !reading.marks.complete() && reading.marks.cause != ScanProblem::Cancelled &&
        reading.marks.cause != ScanProblem::OtherSlip)
        problem +=
            QStringLiteral("（圖檔沒有記載可用的解析度，也無法由黑點估計：請在「解析度 (dpi)」填入掃描時的解析度。）");
    return problem;
}
