#include "AnalysisBenchData.h"
#include "analysis/Backtest.h"
#include "analysis/DrawHistory.h"
#include "analysis/PayoffDistribution.h"
#include "analysis/PayoffTexts.h"
#include "combine/BetList.h"

#include <benchmark/benchmark.h>

namespace {

// The largest result set: 10,000 + 10,000 four-digit and 3 × 1,000
// three-digit bets, every one of each grid, at 25 元 (the box and pair plays
// are counted and left out).
BetList largestSet()
{
    BetList list;
    const int counts[] = {10000, 10000, 1000, 1000, 1000};
    for (int play = 0; play < 5; ++play) {
        BetListPlay entry{play, 25, {}, {}};
        const int digits = play < 2 ? 4 : 3;
        for (int n = 0; n < counts[play]; ++n) {
            entry.serials.push_back(n + 1);
            entry.bets << QString::number(n).rightJustified(digits, u'0');
        }
        list.plays.push_back(std::move(entry));
    }
    return list;
}

// A set whose prizes take many distinct values: 5,000 four-digit and 500
// three-digit bets from a fixed pseudo-random sequence, at 25, 50 and 1,250 元.
BetList scatteredSet()
{
    BetList list;
    unsigned state = 99;
    const auto next = [&state](unsigned range) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % range);
    };
    const double amounts[] = {25, 50, 1250};
    for (const int play : {0, 2})
        for (const double amount : amounts) {
            BetListPlay entry{play, amount, {}, {}};
            const int count = play == 0 ? 1667 : 167;
            for (int n = 0; n < count; ++n)
                entry.bets << QString::number(next(play == 0 ? 10000 : 1000)).rightJustified(play == 0 ? 4 : 3, u'0');
            list.plays.push_back(std::move(entry));
        }
    return list;
}

// 中獎分析's first tab: the bets counted, every outcome's prize, both games'
// distributions and their convolution, the summary and the grid.
// Argument 0: the largest set; 1: the scattered set.
void PayoffLargestSet(benchmark::State& state)
{
    const BetList list = state.range(0) == 0 ? largestSet() : scatteredSet();
    GridData grid(2, PayoffColumns, 1, 0);
    std::size_t distinct = 0;
    for (auto _ : state) {
        const PayoffBets bets = PayoffBetsOf(list);
        const SetPayoff payoff = SetPayoffOf(bets);
        const PayoffSummary summary = SummaryOf(payoff.total, payoff.cost());
        FillPayoffGrid(grid, payoff.total);
        benchmark::DoNotOptimize(summary.expected);
        distinct = payoff.total.values.size();
    }
    state.counters["bets"] = list.count();
    state.counters["distinct_prizes"] = static_cast<double>(distinct);
}
BENCHMARK(PayoffLargestSet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The backtest of the largest set over all 6,300 stored periods, with the
// band and the grid.
void BacktestAllDraws(benchmark::State& state)
{
    DrawHistory history;
    if (ReadDrawHistory(StoredDraws::instance().db(), history) != RecordsError::None)
        state.SkipWithError("reading failed");
    const SetPayoff payoff = SetPayoffOf(PayoffBetsOf(state.range(0) == 0 ? largestSet() : scatteredSet()));
    GridData grid(2, BacktestColumns, 1, 1);
    for (auto _ : state) {
        const Backtest backtest = RunBacktest(history, 0, payoff);
        FillBacktestGrid(grid, history, backtest);
        benchmark::DoNotOptimize(backtest.profit());
    }
    state.counters["periods"] = static_cast<double>(history.draws.size());
}
BENCHMARK(BacktestAllDraws)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
