#pragma once

#include "analysis/DrawHistory.h"
#include "analysis/TrendStats.h"
#include "base/GridData.h"

#include <QStringList>

#include <vector>

// 走勢圖's grid: a row per draw of the range, oldest at the top, then the
// five summary rows and the trailing empty row. Columns 期別 (the fixed
// column), 開獎日期, 號碼 and the view's columns.
enum class TrendView { Digits, Attributes };

inline constexpr int TrendLeadColumns = 3;
inline constexpr int TrendSummaryRows = 5;
// The background of a drawn digit at each position, and of the summary rows.
inline constexpr CellColor TrendDrawnColors[4] = {0xFFF4A6A6, 0xFFA9C8F5, 0xFFA8E0A8, 0xFFF5D58A};
inline constexpr CellColor TrendSummaryColor = 0xFFEDEDED;

// The columns of a view, header row included: "仟\n0" .. for the digits.
int TrendColumnCount(TrendView view, int positions);
QString TrendPositionName(int positions, int position);

// Fills the grid, made with TrendColumnCount(view, positions) columns, one
// fixed row and one fixed column: `draws` and `stats` belong to one game, and
// `history` holds the rows they point into.
void FillTrendGrid(GridData& grid, TrendView view, const DrawHistory& history, const GameDraws& draws,
                   const TrendStats& stats);

// The first draw row of the summary (出現次數); grid.rows() − 1 − TrendSummaryRows.
inline int TrendSummaryRow(const GridData& grid)
{
    return grid.rows() - 1 - TrendSummaryRows;
}

// The grid as a CSV table, as shown (the header's line breaks left out).
struct CsvTable;
CsvTable TrendCsvTable(const GridData& grid);
