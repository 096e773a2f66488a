#include "support/RecordingServices.h"
#include "records/RecordsFile.h"
#include "records/RecordsStatements.h"
#include "records/windows/frmCustom.h"
#include "shell/Messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One purchase of 23,000 rows: 10,000 on each four-digit code, 1,000 on
// each three-digit code.
Purchase largePurchase()
{
    Purchase p{QStringLiteral("A1"), QStringLiteral("20261218120000"), {}};
    const int counts[] = {10000, 10000, 1000, 1000, 1000};
    for (int mode = 0; mode < 5; ++mode) {
        for (int seq = 1; seq <= counts[mode]; ++seq) {
            PurchaseBet bet{mode, 50, seq, {}};
            for (int k = 0; k < 4; ++k)
                bet.digits[static_cast<std::size_t>(k)] = (seq / (k * 3 + 1)) % 10;
            if (mode >= 2)
                bet.digits[3] = 0;
            p.bets.push_back(bet);
        }
    }
    return p;
}

// Customer maintenance reading that purchase from the database and showing
// it in its five grids.
void ShowPurchase(benchmark::State& state)
{
    QTemporaryDir dir;
    {
        QString error;
        const auto db = OpenRecords(dir.path(), &error);
        if (!db || InsertCustomer(*db, {QStringLiteral("A1"), {}, {}, {}, {}}) != RecordsError::None ||
            SavePurchase(*db, largePurchase()) != RecordsError::None) {
            state.SkipWithError("cannot prepare the records database");
            return;
        }
    }
    RecordingServices recorded;
    frmCustom window(recorded.in(dir.path()));
    window.show();
    QApplication::processEvents();
    window.customerGrid().setRow(1);
    window.findChild<QLineEdit*>(QStringLiteral("txtCustom_No"))->setText(QStringLiteral("A1"));
    window.LoadPurchaseList();
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstRecord"));
    list->setCurrentRow(0);

    for (auto _ : state) {
        window.ShowPurchase();
        window.repaint();
    }
    int rows = 0;
    for (int tab = 0; tab < PurchaseGrids::TabCount; ++tab)
        rows += window.purchaseGrids().grid(tab).itemCount();
    state.counters["rows_shown"] = rows;
}
BENCHMARK(ShowPurchase)->Unit(benchmark::kMillisecond);

} // namespace
