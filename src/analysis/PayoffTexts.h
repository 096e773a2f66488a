#pragma once

#include "analysis/Backtest.h"
#include "analysis/PayoffDistribution.h"
#include "base/GridData.h"

#include <QString>

// The texts and grids of 中獎分析.
inline constexpr char16_t PayoffNote[] = u"期望回收由規則算出；過去的結果不代表未來，每期開獎各自獨立。";
inline constexpr char16_t NothingToAnalyseMessage[] = u"沒有可分析的投注 !!";

// The backtest's range choices: the last 30, 100 (at opening), 300 periods, all.
inline constexpr int BacktestRanges[] = {30, 100, 300, 0};

// "1,234" or "1,234.5" 元; a probability as a percentage with the digits it
// needs ("1", "0.5", "0.00001").
QString MoneyText(double amount);
QString PercentText(double probability);

QString CostText(const PayoffSummary& s); // 投注金額 X 元
QString ChanceText(const PayoffSummary& s); // 中獎機率 P%（至少中一注），回本機率 Q%（獎金不少於投注金額）
QString ExpectedText(const PayoffSummary& s); // 期望獎金 E 元，為投注金額的 R%
QString RangeText(const PayoffSummary& s); // 最高 A 元（機率 …），最低 B 元（機率 …）

// mfgPayoff: 獎金, 機率, 累積機率 (the chance of at least that prize), a row
// per distinct prize from the highest, at most MaxPayoffRows, the rest in
// one row "其他".
inline constexpr int MaxPayoffRows = 200;
inline constexpr int PayoffColumns = 3;
void FillPayoffGrid(GridData& grid, const PrizeDistribution& distribution);

// mfgBacktest: 期別 (the fixed column), 開獎日期, 四星彩, 三星彩, 中獎注數, 獎金,
// 累計損益; a game left out of a period shows "—"; a period whose prize
// came to its cost or more is yellow.
inline constexpr int BacktestColumns = 7;
void FillBacktestGrid(GridData& grid, const DrawHistory& history, const Backtest& backtest);

QString BacktestTotalText(const Backtest& b); // N 期共投注 X 元，獎金 Y 元，損益 Z 元
QString BaselineText(const Backtest& b); // 依機率期望損益 W 元；九成的情況介於 L 元與 H 元 (how)
// The rules used and the periods that left a game out.
QString BacktestRulesText(const Backtest& b);
