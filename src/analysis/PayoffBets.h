#pragma once

#include "records/PrizeTables.h"

#include <QStringList>

#include <vector>

struct BetList;

// The bets of a set that the rules in force pay: 四星正彩 against the 4星彩
// draw, 三星正彩 against the 3星彩 draw, each bet's digits as one number
// (0498 is 498) with its amount in whole 元. Bets of the plays sold no longer
// are counted and named, never paid.
struct GameBets {
    Game game = Game::Star4;
    std::vector<int> values; // a bet with a character that is no digit never wins: -1
    std::vector<long long> amounts;

    long long cost() const;
    bool empty() const { return values.empty(); }
};

struct PayoffBets {
    GameBets star4{Game::Star4, {}, {}};
    GameBets star3{Game::Star3, {}, {}};
    int unsoldBets = 0;
    QStringList unsoldPlays; // the play type names, in play order

    bool empty() const { return star4.empty() && star3.empty(); }
    const GameBets& of(Game game) const { return game == Game::Star4 ? star4 : star3; }
};

PayoffBets PayoffBetsOf(const BetList& list);

// The line naming the bets left out, empty when there are none:
// "四星組彩、三星對彩 2024 年起停售：12 注不列入分析".
QString UnsoldBetsText(const PayoffBets& bets);
