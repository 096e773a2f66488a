#include "analysis/TrendGrid.h"

#include "base/CsvText.h"

#include <QStringBuilder>

namespace {

const QString SummaryLabels[TrendSummaryRows] = {QStringLiteral("出現次數"), QStringLiteral("平均遺漏"),
                                                 QStringLiteral("最大遺漏"), QStringLiteral("最大連出"),
                                                 QStringLiteral("目前遺漏")};
const QString AttributeHeaders[] = {QStringLiteral("和值"),   QStringLiteral("跨度"),    QStringLiteral("奇偶比"),
                                    QStringLiteral("大小比"), QStringLiteral("012路比"), QStringLiteral("形態")};
constexpr int AttributeColumns = 6;

QString digitsText(int value, int positions)
{
    return QString::number(value).rightJustified(positions, u'0');
}

QString ratio(int a, int b)
{
    return QString::number(a) % u':' % QString::number(b);
}

void setSkip(GridData& grid, int row, int col, int skip)
{
    if (skip != UnknownSkip)
        grid.setNumberAt(row, col, skip);
}

} // namespace

int TrendColumnCount(TrendView view, int positions)
{
    return TrendLeadColumns + (view == TrendView::Digits ? positions * 10 : AttributeColumns);
}

QString TrendPositionName(int positions, int position)
{
    static const QString names = QStringLiteral("仟佰拾個");
    return names.mid(4 - positions + position, 1);
}

void FillTrendGrid(GridData& grid, TrendView view, const DrawHistory& history, const GameDraws& draws,
                   const TrendStats& stats)
{
    const int positions = stats.positions;
    const int cols = grid.cols();
    const bool summary = view == TrendView::Digits;
    grid.setRedraw(false);
    grid.clear();
    grid.setRows(2);
    grid.setRows(1 + stats.rows + (summary ? TrendSummaryRows : 0) + 1);
    grid.setTextAt(0, 0, QStringLiteral("期別"));
    grid.setTextAt(0, 1, QStringLiteral("開獎日期"));
    grid.setTextAt(0, 2, QStringLiteral("號碼"));
    if (summary) {
        for (int p = 0; p < positions; ++p)
            for (int d = 0; d < 10; ++d)
                grid.setTextAt(0, TrendLeadColumns + p * 10 + d, TrendPositionName(positions, p) % u'\n' % QChar(u'0' + d));
    } else {
        for (int c = 0; c < AttributeColumns; ++c)
            grid.setTextAt(0, TrendLeadColumns + c, AttributeHeaders[c]);
    }

    const int columns = positions * 10;
    for (int r = 0; r < stats.rows; ++r) {
        const int index = stats.first + r;
        const int value = draws.values[static_cast<std::size_t>(index)];
        const HistoryDraw& draw = history.draws[static_cast<std::size_t>(draws.rows[static_cast<std::size_t>(index)])];
        const int row = r + 1;
        grid.setTextAt(row, 0, draw.vouNo);
        grid.setTextAt(row, 1, draw.date);
        grid.setTextAt(row, 2, digitsText(value, positions));
        if (summary) {
            for (int c = 0; c < columns; ++c) {
                const int skip = stats.skip(r, c);
                const int col = TrendLeadColumns + c;
                if (skip == 0) {
                    grid.setNumberAt(row, col, c % 10);
                    grid.setCellBackColorAt(row, col, TrendDrawnColors[c / 10]);
                } else {
                    setSkip(grid, row, col, skip);
                }
            }
        } else {
            const DrawAttributes a = AttributesOf(value, positions);
            const int col = TrendLeadColumns;
            grid.setNumberAt(row, col, a.sum);
            grid.setNumberAt(row, col + 1, a.span);
            grid.setTextAt(row, col + 2, ratio(a.odd, a.even));
            grid.setTextAt(row, col + 3, ratio(a.big, a.small));
            grid.setTextAt(row, col + 4, ratio(a.road[0], a.road[1]) % u':' % QString::number(a.road[2]));
            grid.setTextAt(row, col + 5, a.form);
        }
    }
    if (summary) {
        const int first = 1 + stats.rows;
        for (int s = 0; s < TrendSummaryRows; ++s) {
            const int row = first + s;
            grid.setTextAt(row, 0, SummaryLabels[s]);
            grid.setCellBackColorsAt(row, 0, cols - 1, TrendSummaryColor);
            for (int c = 0; c < columns; ++c) {
                const TrendColumn& column = stats.columns[static_cast<std::size_t>(c)];
                const int values[TrendSummaryRows] = {column.count, column.averageSkip, column.maxSkip, column.maxRun,
                                                      column.currentSkip};
                setSkip(grid, row, TrendLeadColumns + c, values[s]);
            }
        }
    }
    grid.setRedraw(true);
}

CsvTable TrendCsvTable(const GridData& grid)
{
    CsvTable table = CsvTableOfGrid(grid);
    for (QString& text : table.header)
        text.remove(u'\n');
    return table;
}
