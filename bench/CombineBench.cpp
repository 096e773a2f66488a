#include "BenchHeap.h"
#include "support/RecordingServices.h"
#include "app/frmTavrin.h"
#include "base/GridData.h"
#include "combine/ResultSet.h"
#include "combine/StandardCombination.h"
#include "shell/Messages.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>


namespace {

constexpr int ColumnWidthTwips = 1500;

Selection everythingTicked()
{
    Selection all;
    for (int n = 1; n <= SelectionColumns; ++n)
        for (int d = 0; d <= 9; ++d)
            all.tick(n, d);
    all.plays.fill(true);
    return all;
}

// Every digit in all ten columns and all five play types: 10,000 + 10,000 +
// 1,000 + 1,000 + 1,000 bets, each run replacing the one before as in the
// program.
void StandardCombinationWorstCase(benchmark::State& state)
{
    const Selection all = everythingTicked();
    ResultSet results;
    for (auto _ : state) {
        RunStandardCombination(all, results, ColumnWidthTwips);
        benchmark::DoNotOptimize(results.totalsText().size());
    }

    // Heap held by one filled result set.
    const std::size_t before = HeapInUse();
    {
        auto filled = std::make_unique<ResultSet>();
        RunStandardCombination(all, *filled, ColumnWidthTwips);
        state.counters["result_set_MB"] = static_cast<double>(HeapInUse() - before) / (1024.0 * 1024.0);
        state.counters["bets"] =
            filled->betCount(0) + filled->betCount(1) + filled->betCount(2) + filled->betCount(3) + filled->betCount(4);
    }
}
BENCHMARK(StandardCombinationWorstCase)->Unit(benchmark::kMillisecond);

// The same bets written the way a grid control takes them: five
// QTableWidgets on tabs, laid out afresh each run, every bet written cell by
// cell into the trailing empty row, one item a cell, and a new row added
// after it; each table's repainting is suspended once its row 21 is
// written and resumed for all five at the end. The bets come from one real
// run made beforehand, replayed table by table, so the walk itself is not
// counted here.
void GridControlFillWorstCase(benchmark::State& state)
{
    ResultSet source;
    RunStandardCombination(everythingTicked(), source, ColumnWidthTwips);

    QTabWidget tabs;
    std::array<QTableWidget*, PlayCount> tables{};
    for (int play = 0; play < PlayCount; ++play) {
        tables[play] = new QTableWidget(2, PlayTypes[play].columnCount());
        tabs.addTab(tables[play], PlayTypes[play].name.toString());
    }
    tabs.resize(1000, 600);
    tabs.show();
    QApplication::processEvents();

    for (auto _ : state) {
        for (int play = 0; play < PlayCount; ++play) {
            QTableWidget& table = *tables[play];
            const GridData& bets = source.grid(play);
            table.clearContents();
            table.setRowCount(2);
            for (int c = 1; c < table.columnCount(); ++c)
                table.setItem(0, c, new QTableWidgetItem(DigitColumnHeaders[c - 1].toString()));
            for (int r = 1; r <= bets.itemCount(); ++r) {
                const int row = table.rowCount() - 1;
                table.setItem(row, 0, new QTableWidgetItem(QString::number(r)));
                for (int c = 1; c < bets.cols(); ++c)
                    table.setItem(row, c, new QTableWidgetItem(QString::number(bets.digitAt(r, c))));
                table.insertRow(table.rowCount());
                if (row >= 21)
                    table.setUpdatesEnabled(false);
            }
        }
        for (QTableWidget* table : tables)
            table->setUpdatesEnabled(true);
        benchmark::DoNotOptimize(tables[0]->rowCount());
    }
    int bets = 0;
    for (const QTableWidget* table : tables)
        bets += table->rowCount() - 2;
    state.counters["bets"] = bets;
}
BENCHMARK(GridControlFillWorstCase)->Unit(benchmark::kMillisecond);

// The same run as the user starts it: the "組合" button of the main window,
// with the wait notice, the page switch and five grid views refreshed.
void WindowCombineWorstCase(benchmark::State& state)
{
    RecordingServices recorded;
    QTemporaryDir programDir;
    frmTavrin window(recorded.in(programDir.path()));
    window.show();
    QApplication::processEvents();
    for (int index = 0; index < 4; ++index)
        window.findChild<QPushButton*>(QStringLiteral("chkAll_Y1_") + QString::number(index))->click();
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    for (int n = 5; n <= SelectionColumns; ++n)
        for (int d = 0; d <= 9; ++d)
            window.findChild<QWidget*>(QStringLiteral("chkNum") + QString::number(n) + u'_' + QString::number(d))
                ->setProperty("checked", true);
    for (int i = 0; i < PlayCount; ++i)
        window.findChild<QWidget*>(QStringLiteral("chkPlay_") + QString::number(i))->setProperty("checked", true);

    auto* combine = window.findChild<QPushButton*>(QStringLiteral("cmdCombine"));
    auto* back = window.findChild<QPushButton*>(QStringLiteral("cmdBack"));
    for (auto _ : state) {
        combine->click();
        QApplication::processEvents(); // paint the filled results page
        state.PauseTiming();
        back->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    int bets = 0;
    for (int i = 0; i < PlayCount; ++i)
        bets += window.results().betCount(i);
    state.counters["bets"] = bets;
}
BENCHMARK(WindowCombineWorstCase)->Unit(benchmark::kMillisecond);

} // namespace
