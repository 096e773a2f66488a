#include "analysis/Backtest.h"
#include "analysis/PayoffDistribution.h"
#include "analysis/PayoffTexts.h"
#include "combine/BetList.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <unordered_map>

namespace {

GameBets bets(Game game, std::initializer_list<std::pair<int, long long>> list)
{
    GameBets out{game, {}, {}};
    for (const auto& [value, amount] : list) {
        out.values.push_back(value);
        out.amounts.push_back(amount);
    }
    return out;
}

PayoffBets set(GameBets star4, GameBets star3)
{
    PayoffBets out;
    out.star4 = std::move(star4);
    out.star3 = std::move(star3);
    return out;
}

std::map<long long, std::uint64_t> asMap(const PrizeDistribution& d)
{
    std::map<long long, std::uint64_t> out;
    for (std::size_t i = 0; i < d.values.size(); ++i)
        out[d.values[i]] = d.counts[i];
    return out;
}

// Every outcome's prize bet by bet, through the tier rule the prize checks use.
void bruteForce(const GameBets& b, std::vector<long long>& prize, std::vector<int>& winners)
{
    const int n = GameDigits(b.game);
    const int outcomes = n == 4 ? 10000 : 1000;
    prize.assign(static_cast<std::size_t>(outcomes), 0);
    winners.assign(static_cast<std::size_t>(outcomes), 0);
    for (int o = 0; o < outcomes; ++o) {
        const QString draw = QString::number(o).rightJustified(n, u'0');
        for (std::size_t i = 0; i < b.values.size(); ++i) {
            const QString bet = QString::number(b.values[i]).rightJustified(n, u'0');
            if (const PrizeTier* tier = TierOfBet(b.game, bet, draw)) {
                prize[static_cast<std::size_t>(o)] += b.amounts[i] * tier->factor;
                ++winners[static_cast<std::size_t>(o)];
            }
        }
    }
}

TEST(Payoff, MatchesABruteForceOverEveryOutcomeForRandomSets)
{
    std::mt19937 random(20240102);
    const long long amounts[] = {25, 50, 1250};
    for (int trial = 0; trial < 3; ++trial) {
        SCOPED_TRACE(trial);
        GameBets b4{Game::Star4, {}, {}}, b3{Game::Star3, {}, {}};
        // Few distinct endings, so that bets share trailing digits.
        for (int i = 0; i < 12; ++i) {
            b4.values.push_back(static_cast<int>(random() % 10) * 1000 + static_cast<int>(random() % 3) * 100 +
                                static_cast<int>(random() % 2) * 10 + 7);
            b4.amounts.push_back(amounts[random() % 3]);
        }
        for (int i = 0; i < 8; ++i) {
            b3.values.push_back(static_cast<int>(random() % 1000));
            b3.amounts.push_back(amounts[random() % 3]);
        }
        const SetPayoff payoff = SetPayoffOf(set(b4, b3));
        std::vector<long long> prize4, prize3;
        std::vector<int> winners4, winners3;
        bruteForce(b4, prize4, winners4);
        bruteForce(b3, prize3, winners3);
        ASSERT_EQ(payoff.star4.prize, prize4);
        ASSERT_EQ(payoff.star4.winners, winners4);
        ASSERT_EQ(payoff.star3.prize, prize3);
        ASSERT_EQ(payoff.star3.winners, winners3);

        // Every one of the 10,000,000 pairs of outcomes.
        std::unordered_map<long long, std::uint64_t> pairs;
        std::uint64_t noWinner = 0;
        for (int o4 = 0; o4 < 10000; ++o4)
            for (int o3 = 0; o3 < 1000; ++o3) {
                ++pairs[prize4[static_cast<std::size_t>(o4)] + prize3[static_cast<std::size_t>(o3)]];
                noWinner += winners4[static_cast<std::size_t>(o4)] == 0 && winners3[static_cast<std::size_t>(o3)] == 0;
            }
        EXPECT_EQ(asMap(payoff.total), (std::map<long long, std::uint64_t>(pairs.begin(), pairs.end())));
        EXPECT_EQ(payoff.total.total, 10000000u);
        EXPECT_EQ(payoff.total.noWinner, noWinner);
    }
}

TEST(Payoff, OneBetOfEachGame)
{
    struct Case {
        Game game;
        const char16_t* chance;
    };
    for (const Case c : {Case{Game::Star4, u"中獎機率 1%（至少中一注），回本機率 1%（獎金不少於投注金額）"},
                         Case{Game::Star3, u"中獎機率 10%（至少中一注），回本機率 10%（獎金不少於投注金額）"}}) {
        const PayoffBets one = set(c.game == Game::Star4 ? bets(Game::Star4, {{1234, 25}}) : GameBets{Game::Star4, {}, {}},
                                   c.game == Game::Star3 ? bets(Game::Star3, {{234, 25}}) : GameBets{Game::Star3, {}, {}});
        const SetPayoff payoff = SetPayoffOf(one);
        const PayoffSummary s = SummaryOf(payoff.total, payoff.cost());
        EXPECT_EQ(ChanceText(s), QString::fromUtf16(c.chance));
        EXPECT_EQ(ExpectedText(s), u"期望獎金 14 元，為投注金額的 56%");
        EXPECT_EQ(CostText(s), u"投注金額 25 元");
    }
    // Both together: 1 − 0.99 × 0.9 = 10.9 %.
    const SetPayoff both = SetPayoffOf(set(bets(Game::Star4, {{1234, 25}}), bets(Game::Star3, {{234, 25}})));
    const PayoffSummary s = SummaryOf(both.total, both.cost());
    EXPECT_TRUE(ChanceText(s).startsWith(u"中獎機率 10.9%（")) << ChanceText(s).toStdString();
    EXPECT_EQ(ExpectedText(s), u"期望獎金 28 元，為投注金額的 56%");
    EXPECT_EQ(RangeText(s), u"最高 55,000 元（機率 0.00001%），最低 0 元（機率 89.1%）");
}

TEST(Payoff, BetsSharingTrailingDigitsWinTogether)
{
    // 1234 and 5234 share their last three digits.
    const SetPayoff payoff = SetPayoffOf(set(bets(Game::Star4, {{1234, 25}, {5234, 25}}), GameBets{Game::Star3, {}, {}}));
    EXPECT_EQ(asMap(payoff.dist4),
              (std::map<long long, std::uint64_t>{{0, 9900}, {1000, 90}, {10000, 8}, {55000, 2}}));
    const PayoffSummary s = SummaryOf(payoff.dist4, 50);
    EXPECT_NEAR(s.winChance, 0.01, 1e-12); // not 2 %: they win in the same draws
    EXPECT_DOUBLE_EQ(s.expected, 28);

    GridData grid(2, PayoffColumns, 1, 0);
    FillPayoffGrid(grid, payoff.dist4);
    ASSERT_EQ(grid.rows(), 6);
    EXPECT_EQ(grid.textAt(1, 0) + u'|' + grid.textAt(1, 1) + u'|' + grid.textAt(1, 2), u"55,000|0.02%|0.02%");
    EXPECT_EQ(grid.textAt(2, 0) + u'|' + grid.textAt(2, 1) + u'|' + grid.textAt(2, 2), u"10,000|0.08%|0.1%");
    EXPECT_EQ(grid.textAt(4, 0) + u'|' + grid.textAt(4, 1) + u'|' + grid.textAt(4, 2), u"0|99%|100%");
}

TEST(Payoff, AtMost200RowsTheRestInOneRow)
{
    std::mt19937 random(7);
    const long long amounts[] = {25, 50, 1250};
    GameBets b4{Game::Star4, {}, {}};
    for (int i = 0; i < 400; ++i) {
        b4.values.push_back(static_cast<int>(random() % 10000));
        b4.amounts.push_back(amounts[random() % 3]);
    }
    const SetPayoff payoff = SetPayoffOf(set(b4, GameBets{Game::Star3, {}, {}}));
    const PrizeDistribution& d = payoff.dist4;
    ASSERT_GT(d.values.size(), 200u);
    GridData grid(2, PayoffColumns, 1, 0);
    FillPayoffGrid(grid, d);
    ASSERT_EQ(grid.rows(), 1 + 200 + 1);
    EXPECT_EQ(grid.textAt(1, 0), MoneyText(static_cast<double>(d.values.back())));
    EXPECT_EQ(grid.textAt(199, 0), MoneyText(static_cast<double>(d.values[d.values.size() - 199])));
    // 其他: every prize below the last row shown.
    std::uint64_t rest = 0;
    for (std::size_t i = 0; i + 199 < d.values.size(); ++i)
        rest += d.counts[i];
    EXPECT_EQ(grid.textAt(200, 0), u"其他");
    EXPECT_EQ(grid.textAt(200, 1), PercentText(static_cast<double>(rest) / 10000) + u'%');
    EXPECT_EQ(grid.textAt(200, 2), u"100%");
}

TEST(Payoff, AmountsOf25And50And1250)
{
    const SetPayoff payoff =
        SetPayoffOf(set(bets(Game::Star4, {{123, 1250}, {9999, 25}}), bets(Game::Star3, {{123, 50}})));
    EXPECT_EQ(payoff.star4.prizeOf(123), 2500000);
    EXPECT_EQ(payoff.star4.prizeOf(9123), 250000);
    EXPECT_EQ(payoff.star4.prizeOf(9923), 25000);
    EXPECT_EQ(payoff.star4.prizeOf(9999), 50000);
    EXPECT_EQ(payoff.star4.prizeOf(1199), 500);
    EXPECT_EQ(payoff.star3.prizeOf(123), 10000);
    EXPECT_EQ(payoff.star3.prizeOf(23), 1000);
    EXPECT_EQ(payoff.star3.prizeOf(3), 100);
    EXPECT_EQ(payoff.star3.prizeOf(124), 0);
    EXPECT_DOUBLE_EQ(payoff.total.mean(), 0.56 * (1250 + 25 + 50));
    EXPECT_EQ(payoff.total.values.back(), 2500000 + 10000);
}

TEST(Payoff, BetsFromTheResultSetLeaveOutThePlaysNoLongerSold)
{
    BetList list;
    list.plays.push_back({0, 50, {1, 2}, {QStringLiteral("0123"), QStringLiteral("4567")}});
    list.plays.push_back({1, 25, {1}, {QStringLiteral("1111")}});
    list.plays.push_back({2, 25, {1}, {QStringLiteral("123")}});
    list.plays.push_back({4, 25, {1, 2}, {QStringLiteral("111"), QStringLiteral("222")}});
    const PayoffBets b = PayoffBetsOf(list);
    EXPECT_EQ(b.star4.values, (std::vector<int>{123, 4567}));
    EXPECT_EQ(b.star4.cost(), 100);
    EXPECT_EQ(b.star3.values, std::vector<int>{123});
    EXPECT_EQ(UnsoldBetsText(b), u"四星組彩、三星對彩 2024 年起停售：3 注不列入分析");
    EXPECT_TRUE(PayoffBetsOf(BetList{}).empty());
}

// Three periods checked by hand (bets 1234 and 234 of 25 元):
//   113000001  1234 / 234   壹獎 50,000 + 壹獎 5,000, cost 50
//   113000002  9999 / —     nothing, cost 25 (三星彩 left out)
//   113000003  0034 / 567   參獎 500, cost 50
DrawHistory handHistory()
{
    DrawHistory h;
    h.draws = {{QStringLiteral("113000001"), QStringLiteral("2024-01-02"), 1234, 234},
               {QStringLiteral("113000002"), QStringLiteral("2024-01-03"), 9999, NoDraw},
               {QStringLiteral("113000003"), QStringLiteral("2024-01-04"), 34, 567}};
    return h;
}

TEST(Backtest, AgainstHandCheckedDraws)
{
    const SetPayoff payoff = SetPayoffOf(set(bets(Game::Star4, {{1234, 25}}), bets(Game::Star3, {{234, 25}})));
    const DrawHistory history = handHistory();
    const Backtest b = RunBacktest(history, 0, payoff);
    ASSERT_EQ(b.rows.size(), 3u);
    EXPECT_EQ(b.rows[0].prize, 55000);
    EXPECT_EQ(b.rows[0].winners, 2);
    EXPECT_EQ(b.rows[1].cost, 25);
    EXPECT_FALSE(b.rows[1].star3);
    EXPECT_EQ(b.rows[2].prize, 500);
    EXPECT_EQ(b.rows[2].cumulative, 55375);
    EXPECT_EQ(b.without3, 1);
    EXPECT_EQ(BacktestTotalText(b), u"3 期共投注 125 元，獎金 55,500 元，損益 55,375 元");
    EXPECT_TRUE(BacktestRulesText(b).contains(u"1 期沒有三星彩號碼，該期不計三星彩。"));
    EXPECT_DOUBLE_EQ(b.rows[2].expected, 0.56 * 125 - 125);

    GridData grid(2, BacktestColumns, 1, 1);
    FillBacktestGrid(grid, history, b);
    QStringList row;
    for (int c = 0; c < BacktestColumns; ++c)
        row << grid.textAt(2, c);
    EXPECT_EQ(row.join(u'|'), u"113000002|2024-01-03|9999|—|0|0|54,925");
    EXPECT_EQ(grid.textAt(3, 2), u"0034");

    // The last two periods only.
    EXPECT_EQ(RunBacktest(history, 2, payoff).profit(), 500 - 75);
}

TEST(Backtest, TheBandIsExactWhileSmallAndNormalBeyond)
{
    const SetPayoff payoff = SetPayoffOf(set(bets(Game::Star4, {{1234, 25}}), bets(Game::Star3, {{234, 25}})));
    // One period: the 5 % and 95 % points of the distribution itself
    // (P(0) = 89.1 %, P(≤ 50) = 98.01 %).
    DrawHistory one;
    one.draws = {{QStringLiteral("1"), {}, 1, 1}};
    const Backtest single = RunBacktest(one, 0, payoff);
    EXPECT_TRUE(single.exactBand);
    EXPECT_DOUBLE_EQ(single.rows[0].low, -50);
    EXPECT_DOUBLE_EQ(single.rows[0].high, 0);

    // Two periods, one without 三星彩: the quantiles of the counted
    // convolution of both games' distribution with the 四星彩 one.
    DrawHistory two;
    two.draws = {{QStringLiteral("1"), {}, 0, 0}, {QStringLiteral("2"), {}, 0, NoDraw}};
    const Backtest exact = RunBacktest(two, 0, payoff);
    ASSERT_TRUE(exact.exactBand);
    const PrizeDistribution sum = Convolve(payoff.total, payoff.dist4);
    std::uint64_t cumulative = 0;
    long long p05 = -1, p95 = -1;
    for (std::size_t i = 0; i < sum.values.size(); ++i) {
        cumulative += sum.counts[i];
        const double c = static_cast<double>(cumulative) / static_cast<double>(sum.total);
        if (p05 < 0 && c >= 0.05)
            p05 = sum.values[i];
        if (p95 < 0 && c >= 0.95)
            p95 = sum.values[i];
    }
    EXPECT_DOUBLE_EQ(exact.rows.back().low, static_cast<double>(p05) - 75);
    EXPECT_DOUBLE_EQ(exact.rows.back().high, static_cast<double>(p95) - 75);
    EXPECT_EQ(p95, 50); // P(≤ 0) = 0.891 × 0.99, P(≤ 50) = 0.9801 × 0.99
    // Twenty periods stay exact: the first point agrees with one period.
    DrawHistory twenty;
    for (int i = 0; i < 20; ++i)
        twenty.draws.push_back({QString::number(i + 1), {}, 0, 0});
    const Backtest longer = RunBacktest(twenty, 0, payoff);
    EXPECT_TRUE(longer.exactBand);
    EXPECT_DOUBLE_EQ(longer.rows.front().high, single.rows.front().high);
    EXPECT_DOUBLE_EQ(longer.rows.back().low, -1000); // P(nothing in 20) = 0.891^20 = 9.9 %
    EXPECT_TRUE(BaselineText(exact).endsWith(u"（逐期精確卷積）"));

    // Many periods: mean ± 1.645 standard deviations.
    DrawHistory many;
    for (int i = 0; i < 2000; ++i)
        many.draws.push_back({QString::number(i + 1), {}, i % 10000, i % 1000});
    const Backtest normal = RunBacktest(many, 0, payoff);
    EXPECT_FALSE(normal.exactBand);
    const double mean = 2000 * 28.0 - 2000 * 50.0;
    const double sd = std::sqrt(2000 * payoff.total.variance());
    EXPECT_NEAR(normal.rows.back().expected, mean, 1e-6);
    EXPECT_NEAR(normal.rows.back().high, mean + 1.6448536269514722 * sd, 1e-6);
    EXPECT_NEAR(normal.rows.back().low, mean - 1.6448536269514722 * sd, 1e-6);
    EXPECT_TRUE(BaselineText(normal).endsWith(u"（以常態近似）"));
}

TEST(PayoffTexts, MoneyAndPercentages)
{
    EXPECT_EQ(MoneyText(29600), u"29,600");
    EXPECT_EQ(MoneyText(-1234.5), u"-1,234.5");
    EXPECT_EQ(MoneyText(5.6), u"5.6");
    EXPECT_EQ(PercentText(0.01), u"1");
    EXPECT_EQ(PercentText(0.5625), u"56.25");
    EXPECT_EQ(PercentText(1e-7), u"0.00001");
    EXPECT_EQ(PercentText(0.9999999), u"99.99");
    EXPECT_EQ(PercentText(0), u"0");
}

} // namespace
