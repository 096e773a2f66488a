#pragma once

#include "analysis/DrawHistory.h"
#include "analysis/PayoffDistribution.h"

#include <vector>

// The set as if bought for each stored period of a range, by the rules in
// force for every period. A period without a game's digits leaves that game
// out there: neither its bets' cost nor its prizes count.
struct BacktestRow {
    int draw = 0; // index into DrawHistory::draws
    bool star4 = false, star3 = false; // the games counted
    int winners = 0;
    long long cost = 0;
    long long prize = 0;
    long long cumulative = 0; // 累計損益 after this period
    // What chance gives up to this period: the expected 累計損益 and its
    // 5 % and 95 % points.
    double expected = 0, low = 0, high = 0;
};

struct Backtest {
    std::vector<BacktestRow> rows; // oldest first
    long long cost = 0, prize = 0;
    int without4 = 0, without3 = 0; // periods that left a game out
    bool exactBand = true; // by repeated convolution, else the normal approximation

    long long profit() const { return prize - cost; }
};

// The last `rangeCount` periods (0: all) of the history.
Backtest RunBacktest(const DrawHistory& history, int rangeCount, const SetPayoff& payoff);

// How much work an exact band may take (sums of products) and how many sums
// it may hold; beyond either the band is the normal approximation.
inline constexpr double ExactBandWork = 3.0e7;
inline constexpr double ExactBandSupport = 4.0e6;
