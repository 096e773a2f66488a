#include "RecordsBenchData.h"

#include "records/RecordsDatabase.h"
#include "records/RecordsFile.h"
#include "records/draws/PrizeCheck.h"
#include "records/draws/windows/frmCustom_CHK.h"
#include "records/draws/windows/frmWinners.h"
#include "shell/InfoBoxes.h"
#include "shell/Messages.h"
#include "support/RecordingServices.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program directory with a records database of the stored purchases
// (RecordsBenchData.h). Built once for every benchmark.
class StoredPurchases {
public:
    static StoredPurchases& instance()
    {
        static StoredPurchases stored;
        return stored;
    }
    QString programDir() const { return dir_.path(); }
    RecordsDatabase& db() { return *db_; }

private:
    StoredPurchases()
    {
        QString error;
        db_ = OpenRecords(dir_.path(), &error);
        if (!db_)
            qFatal("%s", qPrintable(error));
        if (!StoredPurchaseSet::Fill(*db_))
            qFatal("storing the purchases failed");
    }

    QTemporaryDir dir_;
    std::unique_ptr<RecordsDatabase> db_;
};

// The check over all customers for one draw: five winning-rows queries over
// 200,000 stored rows and one line per winner.
void CustomerPrizeCheck(benchmark::State& state)
{
    RecordsDatabase& db = StoredPurchases::instance().db();
    const PrizeCheckRequest request{CheckScopeOption::AllCustomers, {}, {}, 0, {1, 2, 3, 4}};
    qsizetype lines = 0;
    for (auto _ : state) {
        const PrizeCheckOutcome outcome = RunPrizeCheck(db, request);
        lines = outcome.lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(CustomerPrizeCheck)->Unit(benchmark::kMillisecond);

// The same check as the user starts it: "比對" in the window, with the
// result list filled and painted.
void WindowCustomerPrizeCheck(benchmark::State& state)
{
    RecordingServices recorded;
    frmCustom_CHK window(recorded.in(StoredPurchases::instance().programDir()));
    window.show();
    QApplication::processEvents();
    window.findChild<QRadioButton*>(QStringLiteral("Option1_2"))->setChecked(true);
    window.findChild<QWidget*>(QStringLiteral("cboCheck_0"))->setProperty("currentIndex", 1);
    window.findChild<QWidget*>(QStringLiteral("cboCheck_1"))->setProperty("currentIndex", 2);
    window.findChild<QWidget*>(QStringLiteral("cboCheck_2"))->setProperty("currentIndex", 3);
    window.findChild<QWidget*>(QStringLiteral("cboCheck_3"))->setProperty("currentIndex", 4);
    auto* check = window.findChild<QPushButton*>(QStringLiteral("cmdCheck2"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstCheck"));
    for (auto _ : state) {
        check->click();
        QApplication::processEvents();
        benchmark::DoNotOptimize(list->count());
    }
    state.counters["lines"] = list->count();
}
BENCHMARK(WindowCustomerPrizeCheck)->Unit(benchmark::kMillisecond);

// The winners of one 2024 draw among 200,000 stored rows of all five codes
// (this draw's purchases: all of them), with mfgWinners filled.
void WinnersCheck(benchmark::State& state)
{
    WinnersCheckSet::Run(state, StoredPurchases::instance().db());
}
BENCHMARK(WinnersCheck)->Unit(benchmark::kMillisecond);

// The same from "查詢" in the window, with the grid painted.
void WindowWinnersCheck(benchmark::State& state)
{
    WinnersCheckSet::Draws(StoredPurchases::instance().db());
    RecordingServices recorded;
    frmWinners window(recorded.in(StoredPurchases::instance().programDir()));
    window.show();
    QApplication::processEvents();
    auto* check = window.findChild<QPushButton*>(QStringLiteral("cmdCheck"));
    for (auto _ : state) {
        check->click();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.winnersGrid().rows());
    }
    state.counters["winners"] = window.winnersGrid().itemCount();
}
BENCHMARK(WindowWinnersCheck)->Unit(benchmark::kMillisecond);

} // namespace
