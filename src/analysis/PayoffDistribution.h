#pragma once

#include "analysis/PayoffBets.h"

#include <cstdint>
#include <vector>

// What a set of bets wins, exactly, under the rules in force. Each game's
// 10^n outcomes are equally likely; the two games are drawn independently.
//
// The bets are counted by their trailing digits (all n, the last n−1, ...):
// an outcome's prize is then a sum over the tiers, each the amounts of the
// bets whose run from 個 is exactly that tier's, found in constant time.
struct GamePrizes {
    Game game = Game::Star4;
    int outcomes = 0; // 10^n
    std::vector<long long> prize; // per outcome, in 元
    std::vector<int> winners; // winning bets per outcome
    long long cost = 0;
    int bets = 0;

    long long prizeOf(int outcome) const { return prize[static_cast<std::size_t>(outcome)]; }
};
GamePrizes GamePrizesOf(const GameBets& bets);

// A distribution of prizes: distinct values ascending, each with the number
// of equally likely outcomes that give it, out of `total`.
struct PrizeDistribution {
    std::vector<long long> values;
    std::vector<std::uint64_t> counts;
    std::uint64_t total = 1;
    // Outcomes in which no bet wins (a bet of 0 元 may win 0).
    std::uint64_t noWinner = 1;

    double probability(std::size_t i) const { return static_cast<double>(counts[i]) / static_cast<double>(total); }
    double mean() const;
    double variance() const;
};
PrizeDistribution DistributionOf(const GamePrizes& prizes);
// The distribution of the sum of independent draws of a and b (outcome
// counts multiply: fit for the two games, not for many periods).
PrizeDistribution Convolve(const PrizeDistribution& a, const PrizeDistribution& b);

// The figures of the labels.
struct PayoffSummary {
    long long cost = 0;
    double winChance = 0; // at least one bet wins
    double returnChance = 0; // prize ≥ cost
    double expected = 0;
    double expectedShare = 0; // expected ÷ cost
    long long highest = 0, lowest = 0;
    double highestChance = 0, lowestChance = 0;
};
PayoffSummary SummaryOf(const PrizeDistribution& distribution, long long cost);

// The distributions of a set: each game's and both together.
struct SetPayoff {
    GamePrizes star4, star3;
    PrizeDistribution dist4, dist3, total;
    long long cost() const { return star4.cost + star3.cost; }
};
SetPayoff SetPayoffOf(const PayoffBets& bets);
