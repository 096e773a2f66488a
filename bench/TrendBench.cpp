#include "AnalysisBenchData.h"
#include "BenchHeap.h"
#include "analysis/DrawHistory.h"
#include "analysis/TrendGrid.h"
#include "analysis/TrendStats.h"
#include "shell/GridModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const DrawHistory& storedHistory()
{
    static const DrawHistory history = [] {
        DrawHistory read;
        if (ReadDrawHistory(StoredDraws::instance().db(), read) != RecordsError::None)
            qFatal("reading the draws failed");
        return read;
    }();
    return history;
}

// 走勢圖 of 四星彩 over all 6,300 stored draws: the game's draws, the skips
// and summary, and the grid filled as the window shows it (a model
// listening). Argument 0 號碼分布, 1 屬性.
void TrendBuild(benchmark::State& state)
{
    const DrawHistory& history = storedHistory();
    const TrendView view = state.range(0) == 0 ? TrendView::Digits : TrendView::Attributes;
    GridData grid(2, TrendColumnCount(view, 4), 1, 1);
    GridModel model(grid);
    for (auto _ : state) {
        const GameDraws draws = GameDrawsOf(history, Game::Star4);
        const TrendStats stats = BuildTrendStats(draws.values, 4, 0);
        FillTrendGrid(grid, view, history, draws, stats);
        benchmark::DoNotOptimize(grid.rows());
    }
    state.counters["rows"] = grid.rows();

    // The heap held by one filled grid.
    const GameDraws draws = GameDrawsOf(history, Game::Star4);
    const TrendStats stats = BuildTrendStats(draws.values, 4, 0);
    const std::size_t before = HeapInUse();
    {
        auto filled = std::make_unique<GridData>(2, TrendColumnCount(view, 4), 1, 1);
        FillTrendGrid(*filled, view, history, draws, stats);
        state.counters["grid_MB"] = static_cast<double>(HeapInUse() - before) / (1024.0 * 1024.0);
    }
}
BENCHMARK(TrendBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Reading the 6,300 stored periods when the window opens.
void TrendReadDraws(benchmark::State& state)
{
    RecordsDatabase& db = StoredDraws::instance().db();
    for (auto _ : state) {
        DrawHistory history;
        if (ReadDrawHistory(db, history) != RecordsError::None)
            state.SkipWithError("reading failed");
        benchmark::DoNotOptimize(history.draws.size());
    }
}
BENCHMARK(TrendReadDraws)->Unit(benchmark::kMillisecond);

} // namespace
