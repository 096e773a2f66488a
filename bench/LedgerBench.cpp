// 帳務 and 日報表 over records of a busy shop, on the file and (when the test
// server runs) on the server.
#include "base/GridData.h"
#include "records/RecordsFile.h"
#include "records/RecordsSchema.h"
#include "records/draws/DrawStore.h"
#include "records/ledger/CustomerLedger.h"
#include "records/ledger/DailyReport.h"
#include "support/TestServerDatabase.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

quint32 nextRandom(quint32& seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 16;
}

// One customer (L0001) with 5,000 purchases of four rows (四星 and 三星) and
// 1,000 ledger entries, over 300 draws two days apart from 2024-01-02.
bool FillLedgerSet(RecordsDatabase& db)
{
    constexpr int Draws = 300;
    constexpr int Purchases = 5000;
    constexpr int Entries = 1000;
    const QDate first(2024, 1, 2);
    quint32 seed = 4242;
    for (int d = 0; d < Draws; ++d) {
        QString star4;
        QString star3;
        for (int k = 0; k < 4; ++k)
            star4 += QChar(u'0' + static_cast<char16_t>(nextRandom(seed) % 10));
        for (int k = 0; k < 3; ++k)
            star3 += QChar(u'0' + static_cast<char16_t>(nextRandom(seed) % 10));
        if (StoreDrawPeriod(db, {113000001 + d, first.addDays(2 * d).toString(QStringLiteral("yyyy-MM-dd")), star4, star3}) !=
            RecordsError::None)
            return false;
    }
    Transaction transaction(db);
    Statement customer(db, "INSERT INTO CUSTOM_H (CUSTOM_NO, CUSTOM_NAME, TEL1, TEL2, MEMO1) VALUES ('L0001', '', '', '', '')");
    customer.execute();
    Statement row(db, "INSERT INTO CUSTOM_D (CUSTOM_NO, SAL_DATE, PLAY_MODE, PLAY_AMT, PLAY_SEQ, NO1, NO2, NO3, NO4,"
                      " COUNTER) VALUES ('L0001', ?, ?, 25, ?, ?, ?, ?, ?, '一號')");
    for (int p = 0; p < Purchases; ++p) {
        const QDateTime time = QDateTime(first, QTime(8, 0)).addSecs(qint64(p) * (Draws * 2 * 86400 / Purchases));
        row.bind(1, time.toString(QStringLiteral("yyyyMMddHHmmss")));
        for (int r = 0; r < 4; ++r) {
            const int mode = r % 2 == 0 ? 0 : 2;
            row.bind(2, mode);
            row.bind(3, r + 1);
            for (int k = 0; k < 4; ++k)
                row.bind(4 + k, mode == 2 && k == 3 ? 0 : static_cast<int>(nextRandom(seed) % 10));
            if (!row.execute())
                return false;
            row.reset();
        }
    }
    Statement entry(db, "INSERT INTO LEDGER (CUSTOM_NO, ENTRY_TIME, KIND, AMOUNT, NOTE, COUNTER)"
                        " VALUES ('L0001', ?, ?, ?, '', '一號')");
    for (int e = 0; e < Entries; ++e) {
        const QDateTime time = QDateTime(first, QTime(9, 0)).addSecs(qint64(e) * (Draws * 2 * 86400 / Entries));
        entry.bind(1, time.toString(QStringLiteral("yyyyMMddHHmmsszzz")));
        entry.bind(2, e % 2 + 1);
        entry.bind(3, 100 + e);
        if (!entry.execute())
            return false;
        entry.reset();
    }
    return transaction.commit() == RecordsError::None;
}

// A month (June 2024) of 200,000 purchase rows of 200 customers at three
// counters, ten rows a purchase, and 2,000 ledger entries.
bool FillMonth(RecordsDatabase& db)
{
    constexpr int Rows = 200000;
    constexpr int Customers = 200;
    Transaction transaction(db);
    Statement row(db, "INSERT INTO CUSTOM_D (CUSTOM_NO, SAL_DATE, PLAY_MODE, PLAY_AMT, PLAY_SEQ, NO1, NO2, NO3, NO4,"
                      " COUNTER) VALUES (?, ?, ?, 25, ?, 1, 2, 3, 4, ?)");
    const QString counters[] = {QStringLiteral("一號"), QStringLiteral("二號"), QString()};
    const QDateTime start(QDate(2024, 6, 1), QTime(0, 0));
    for (int r = 0; r < Rows; ++r) {
        const int purchase = r / 10;
        row.bind(1, QStringLiteral("D%1").arg(purchase % Customers, 4, 10, QChar(u'0')));
        row.bind(2, start.addSecs(qint64(purchase) * (30 * 86400 / (Rows / 10))).toString(QStringLiteral("yyyyMMddHHmmss")));
        row.bind(3, r % 5);
        row.bind(4, r % 10 + 1);
        row.bind(5, counters[purchase % 3]);
        if (!row.execute())
            return false;
        row.reset();
    }
    Statement entry(db, "INSERT INTO LEDGER (CUSTOM_NO, ENTRY_TIME, KIND, AMOUNT, NOTE, COUNTER) VALUES (?, ?, ?, 500, '', ?)");
    for (int e = 0; e < 2000; ++e) {
        entry.bind(1, QStringLiteral("D%1").arg(e % Customers, 4, 10, QChar(u'0')));
        entry.bind(2, start.addSecs(qint64(e) * 1296).toString(QStringLiteral("yyyyMMddHHmmsszzz")));
        entry.bind(3, e % 2 + 1);
        entry.bind(4, counters[e % 3]);
        if (!entry.execute())
            return false;
        entry.reset();
    }
    return transaction.commit() == RecordsError::None;
}

// Records of their own in a file, filled once.
struct FileRecords {
    QTemporaryDir dir;
    std::unique_ptr<RecordsDatabase> db;
    explicit FileRecords(bool (*fill)(RecordsDatabase&))
    {
        db = OpenRecords(dir.path(), nullptr);
        if (db && !fill(*db))
            db.reset();
    }
};

// The same on a new database of the test server; none without one.
struct ServerLedgerRecords {
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<RecordsDatabase> db;
    explicit ServerLedgerRecords(bool (*fill)(RecordsDatabase&))
    {
        if (!TestServerAvailable())
            return;
        database = std::make_unique<TestDatabase>();
        RecordsError error = RecordsError::None;
        if (database->isValid())
            db = RecordsDatabase::connect(database->settings(), &error);
        if (db && (PrepareServerSchema(*db) != RecordsError::None || !fill(*db) ||
                   db->exec("VACUUM ANALYZE") != RecordsError::None))
            db.reset();
    }
};

// Opening a customer's account as 帳務 does: its rows, the draws, the
// entries, the winners of every draw, the grid filled.
void openLedger(benchmark::State& state, RecordsDatabase* db)
{
    if (!db) {
        state.SkipWithError("no records (for the server: scripts/pgtest.sh start)");
        return;
    }
    GridData grid(2, static_cast<int>(LedgerColumns.size()), 1, 0);
    std::size_t lines = 0;
    for (auto _ : state) {
        CustomerLedger ledger;
        if (ReadCustomerLedger(*db, QStringLiteral("L0001"), ledger) != RecordsError::None)
            state.SkipWithError("read failed");
        FillLedgerGrid(grid, ledger);
        lines = ledger.lines.size();
        benchmark::DoNotOptimize(grid.rows());
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void LedgerOpen(benchmark::State& state)
{
    static FileRecords records(FillLedgerSet);
    openLedger(state, records.db.get());
}
BENCHMARK(LedgerOpen)->Unit(benchmark::kMillisecond);

void LedgerOpenServer(benchmark::State& state)
{
    static ServerLedgerRecords records(FillLedgerSet);
    openLedger(state, records.db.get());
}
BENCHMARK(LedgerOpenServer)->Unit(benchmark::kMillisecond);

// 日報表 of the month, read once, shown by day and by customer.
void dailyReport(benchmark::State& state, RecordsDatabase* db)
{
    if (!db) {
        state.SkipWithError("no records (for the server: scripts/pgtest.sh start)");
        return;
    }
    GridData grid(3, 7, 1, 0);
    std::size_t customers = 0;
    for (auto _ : state) {
        DailySums sums;
        if (ReadDailySums(*db, QDate(2024, 6, 1), QDate(2024, 6, 30), sums) != RecordsError::None)
            state.SkipWithError("read failed");
        FillDailyGrid(grid, GroupDailySums(sums, DailyGrouping::ByDate));
        const ::DailyReport byCustomer = GroupDailySums(sums, DailyGrouping::ByCustomer);
        FillDailyGrid(grid, byCustomer);
        customers = byCustomer.rows.size();
        benchmark::DoNotOptimize(grid.rows());
    }
    state.counters["customers"] = static_cast<double>(customers);
}

void DailyReport(benchmark::State& state)
{
    static FileRecords records(FillMonth);
    dailyReport(state, records.db.get());
}
BENCHMARK(DailyReport)->Unit(benchmark::kMillisecond);

void DailyReportServer(benchmark::State& state)
{
    static ServerLedgerRecords records(FillMonth);
    dailyReport(state, records.db.get());
}
BENCHMARK(DailyReportServer)->Unit(benchmark::kMillisecond);

} // namespace
