#include "base/CsvText.h"
#include "combine/BetList.h"
#include "combine/ResultSet.h"
#include "combine/StandardCombination.h"
#include "filter/DeletionMethods.h"
#include "filter/DeletionUndo.h"
#include "print/BetListLayout.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The largest result set: every digit of all ten columns and all five play
// types ticked, 10,000 + 10,000 + 1,000 + 1,000 + 1,000 = 23,000 bets.
const Selection& largestSelection()
{
    static const Selection selection = [] {
        Selection s;
        for (int n = 1; n <= SelectionColumns; ++n)
            for (int d = 0; d <= 9; ++d)
                s.tick(n, d);
        s.plays.fill(true);
        return s;
    }();
    return selection;
}

const ResultSet& largestResults()
{
    static ResultSet* results = [] {
        auto* r = new ResultSet;
        RunStandardCombination(largestSelection(), *r, 1500);
        return r;
    }();
    return *results;
}

BetList largestList()
{
    return BetListFromResults(largestResults(), largestSelection(), QDateTime(QDate(2026, 12, 18), QTime(22, 0)));
}

// The whole PDF file of the list on A4, written to disk, from the result set.
void BetListPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    for (auto _ : state) {
        const BetList list = largestList();
        if (!WriteBetListPdf(list, BetListPaper::A4, path))
            state.SkipWithError("the PDF was not written");
    }
    // Counted once, outside the timing: the list is not laid out twice.
    const BetList list = largestList();
    state.counters["bets"] = list.count();
    state.counters["pages"] = static_cast<double>(LayOutBetList(list, BetListPaper::A4, 10205, 15137).size());
}
BENCHMARK(BetListPdf)->Unit(benchmark::kMillisecond);

// The CSV file of the list: rows, text and the atomic write.
void ExportCsv(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    qint64 bytes = 0;
    for (auto _ : state) {
        const BetList list = largestList();
        const QByteArray content = CsvDocument(BetCsvHeader(), BetCsvRows(list));
        if (!WriteCsvFile(path, content))
            state.SkipWithError("the CSV file was not written");
        bytes = content.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ExportCsv)->Unit(benchmark::kMillisecond);

// "復原" after "純奇數" on the largest set: the five grids and the totals put
// back. range(0) = 1 times the keeping of the state before the deletion instead.
void UndoDeletion(benchmark::State& state)
{
    const bool recording = state.range(0) == 1;
    ResultSet results;
    RunStandardCombination(largestSelection(), results, 1500);
    DeletionUndo undo;
    for (auto _ : state) {
        if (recording) {
            undo.record(results);
            state.PauseTiming();
            undo.clear();
            state.ResumeTiming();
            continue;
        }
        state.PauseTiming();
        undo.record(results);
        RunDeletionMethod(DeletionMethod::PureOdd, results, largestSelection());
        state.ResumeTiming();
        undo.undo(results);
    }
    state.SetLabel(recording ? "keeping the state before a deletion" : "undo");
}
BENCHMARK(UndoDeletion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
