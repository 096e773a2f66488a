#include "combine/ResultSet.h"
#include "combine/StandardCombination.h"
#include "filter/ConditionFilter.h"
#include "filter/DeletionMethods.h"
#include "filter/InstantCheck.h"
#include "records/draws/InstantCheckNow.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ColumnWidthTwips = 1500;

// range(0) = bets in grid 0: 10,000 with every digit of all ten columns
// ticked, 1,000 with one digit in column 4 and none in columns 5 to 10.
// range(1) = play types ticked: 5 for all, 1 for 四星正彩 only.
Selection selectionFor(const benchmark::State& state)
{
    Selection selection;
    const bool full = state.range(0) >= 10000;
    for (int n = 1; n <= (full ? SelectionColumns : 4); ++n)
        for (int d = 0; d <= 9; ++d)
            selection.tick(n, d, full || n < 4 || d == 0);
    for (int play = 0; play < static_cast<int>(state.range(1)); ++play)
        selection.plays[play] = true;
    return selection;
}

// Puts every cell of `from` back into `to`, so that each iteration removes
// rows again.
void restore(ResultSet& to, const ResultSet& from)
{
    for (int play = 0; play < PlayCount; ++play) {
        const GridData& source = from.grid(play);
        GridData& target = to.grid(play);
        target.setRows(source.rows());
        for (int r = 0; r < source.rows(); ++r)
            for (int c = 0; c < source.cols(); ++c)
                target.setTextAt(r, c, source.textAt(r, c));
    }
}

int totalBets(const ResultSet& results)
{
    int bets = 0;
    for (int play = 0; play < PlayCount; ++play)
        bets += results.betCount(play);
    return bets;
}

// Times `remove(results, selection)` over a fresh copy of the set each time.
template <class Remove>
void runRemoval(benchmark::State& state, Remove remove)
{
    const Selection selection = selectionFor(state);
    ResultSet pristine;
    RunStandardCombination(selection, pristine, ColumnWidthTwips);
    ResultSet results;
    RunStandardCombination(selection, results, ColumnWidthTwips);
    for (auto _ : state) {
        state.PauseTiming();
        restore(results, pristine);
        state.ResumeTiming();
        benchmark::DoNotOptimize(remove(results, selection));
    }
    state.counters["bets_before"] = totalBets(pristine);
    state.counters["bets_after"] = totalBets(results);
}

void runDeletion(benchmark::State& state, DeletionMethod method)
{
    runRemoval(state, [method](ResultSet& results, const Selection& selection) {
        return RunDeletionMethod(method, results, selection);
    });
}

void DeletionPureOdd(benchmark::State& state)
{
    runDeletion(state, DeletionMethod::PureOdd);
}
void DeletionPureEven(benchmark::State& state)
{
    runDeletion(state, DeletionMethod::PureEven);
}
void DeletionFourEqual(benchmark::State& state)
{
    runDeletion(state, DeletionMethod::FourEqual);
}
void DeletionThreeEqual(benchmark::State& state)
{
    runDeletion(state, DeletionMethod::ThreeEqual);
}
void DeletionTwoEqual(benchmark::State& state)
{
    runDeletion(state, DeletionMethod::TwoEqual);
}
void DeletionSameNumber(benchmark::State& state)
{
    runDeletion(state, DeletionMethod::SameNumber);
}

// The check recolours every ticked grid in full, so no restoring is needed.
void InstantCheck(benchmark::State& state)
{
    const Selection selection = selectionFor(state);
    ResultSet results;
    RunStandardCombination(selection, results, ColumnWidthTwips);
    const std::array<QString, 4> draw = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                         QStringLiteral("4")};
    int wins = 0;
    for (auto _ : state) {
        const InstantCheckResult check = RunInstantCheck(results, selection.plays, draw);
        wins = check.wins[0] + check.wins[1] + check.wins[2] + check.wins[3] + check.wins[4];
        benchmark::DoNotOptimize(check.lines.size());
    }
    state.counters["bets"] = totalBets(results);
    state.counters["wins"] = wins;
}

// "現行規則對獎" over the same sets: 四星正彩 and 三星正彩 by tier, the
// other grids recoloured white.
void InstantCheckNow(benchmark::State& state)
{
    const Selection selection = selectionFor(state);
    ResultSet results;
    RunStandardCombination(selection, results, ColumnWidthTwips);
    std::array<QString, PlayCount> amounts;
    for (int play = 0; play < PlayCount; ++play)
        amounts[static_cast<std::size_t>(play)] = selection.amountText(play);
    const std::array<QString, 4> star4 = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                          QStringLiteral("4")};
    const std::array<QString, 3> star3 = {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")};
    int wins = 0;
    for (auto _ : state) {
        const InstantCheckNowResult check = RunInstantCheckNow(results, selection.plays, amounts, star4, star3);
        wins = check.total;
        benchmark::DoNotOptimize(check.lines.size());
    }
    state.counters["bets"] = totalBets(results);
    state.counters["wins"] = wins;
}

// Every condition of both groups set; about a tenth of the bets stays.
FilterConditions everyCondition()
{
    FilterConditions c;
    for (int g = 0; g < ConditionGroupCount; ++g) {
        BetConditions& group = c.groups[static_cast<std::size_t>(g)];
        const bool four = g == 0;
        group.sumMin = QStringLiteral("8");
        group.sumMax = four ? QStringLiteral("28") : QStringLiteral("21");
        group.spanMin = QStringLiteral("2");
        group.spanMax = QStringLiteral("9");
        group.oddCounts[0] = false;
        group.bigCounts[static_cast<std::size_t>(four ? 4 : 3)] = false;
        group.roads = four ? QStringLiteral("2:1:1,1:2:1,1:1:2,2:2:0,0:2:2,2:0:2") : QStringLiteral("1:1:1,2:1:0,0:1:2");
        group.forms[static_cast<std::size_t>(ConditionFormCount(g) - 1)] = false;
        group.must = QStringLiteral("1357");
        group.kill[0] = QStringLiteral("0");
        group.kill[2] = QStringLiteral("9");
        group.noRun = true;
    }
    return c;
}

// "刪除" of 條件刪除 with every condition over the same sets as the methods.
void ConditionFilter(benchmark::State& state)
{
    const FilterConditions conditions = everyCondition();
    runRemoval(state, [&conditions](ResultSet& results, const Selection& selection) {
        return ApplyConditions(conditions, results, selection).kept;
    });
}

// The live count of the window, recounted at each change of a control.
void ConditionCount(benchmark::State& state)
{
    const Selection selection = selectionFor(state);
    const FilterConditions conditions = everyCondition();
    ResultSet results;
    RunStandardCombination(selection, results, ColumnWidthTwips);
    int kept = 0;
    for (auto _ : state) {
        kept = CountConditions(conditions, results, selection).kept;
        benchmark::DoNotOptimize(kept);
    }
    state.counters["bets"] = totalBets(results);
    state.counters["kept"] = kept;
}

void rowsAndPlays(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"grid0_rows", "plays"})->ArgsProduct({{10000, 1000}, {5, 1}})->Unit(benchmark::kMillisecond);
}

BENCHMARK(DeletionPureOdd)->Apply(rowsAndPlays);
BENCHMARK(DeletionPureEven)->Apply(rowsAndPlays);
BENCHMARK(DeletionFourEqual)->Apply(rowsAndPlays);
BENCHMARK(DeletionThreeEqual)->Apply(rowsAndPlays);
BENCHMARK(DeletionTwoEqual)->Apply(rowsAndPlays);
BENCHMARK(DeletionSameNumber)->Apply(rowsAndPlays);
BENCHMARK(ConditionFilter)->Apply(rowsAndPlays);
BENCHMARK(ConditionCount)->Apply(rowsAndPlays);
BENCHMARK(InstantCheck)->Apply(rowsAndPlays);
BENCHMARK(InstantCheckNow)->Apply(rowsAndPlays);

} // namespace
