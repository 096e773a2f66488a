#include "print/scan/windows/ScanMessages.h"

#include "print/calibration/ReferenceMarks.h"

namespace {

// Below this resolution a scan's outlines are soft and thin: the refusal
// names the resolution to scan at.
constexpr double SoftScanDpi = 200;
constexpr int AdvisedScanDpi = 300;

const QString ClickInstead = QStringLiteral("請用點選指出 ①～⑥ 的格子。");

QString rowName(BoxRow row)
{
    return row == BoxRow::Amount ? QStringLiteral("倍數那一列") : QStringLiteral("長期投注那兩列");
}

} // namespace

QString BoxGridProblemText(const BoxGridFit& fit, const ScanMarks& marks, double dpi, const PrintGeometry& geometry,
                           SlipType slip)
{
    QString text;
    switch (fit.problem) {
    case BoxGridProblem::None:
        return {};
    case BoxGridProblem::MarksIncomplete:
        return marks.problem.isEmpty() ? QStringLiteral("掃描圖中的黑點對不上測試圖樣。") : marks.problem;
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
