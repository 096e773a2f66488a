// The records on the private test server (scripts/pgtest.sh start, then run
// with its settings in the environment); skipped without one.
#include "RecordsBenchData.h"
#include "records/RecordsSchema.h"
#include "records/RecordsStatements.h"
#include "records/draws/PrizeCheck.h"
#include "support/TestServerDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A new records database on the test server, null without a server.
struct ServerRecords {
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<RecordsDatabase> db;

    static ServerRecords open()
    {
        ServerRecords records;
        if (!TestServerAvailable())
            return records;
        records.database = std::make_unique<TestDatabase>();
        RecordsError error = RecordsError::None;
        if (records.database->isValid())
            records.db = RecordsDatabase::connect(records.database->settings(), &error);
        if (records.db && PrepareServerSchema(*records.db) != RecordsError::None)
            records.db.reset();
        return records;
    }
};

// Saves the largest result set (23,000 rows) into an empty CUSTOM_D on the
// server in one transaction: SavePurchase, the write under the save window's
// SaveCustomerPurchase (which first locks the customer's row, one round trip more).
void SavePurchaseServer(benchmark::State& state)
{
    ServerRecords records = ServerRecords::open();
    if (!records.db) {
        state.SkipWithError("no test server (scripts/pgtest.sh start)");
        return;
    }
    const Purchase purchase = WorstCasePurchase();
    for (auto _ : state) {
        state.PauseTiming();
        records.db->exec("TRUNCATE CUSTOM_D");
        state.ResumeTiming();
        if (SavePurchase(*records.db, purchase) != RecordsError::None)
            state.SkipWithError("save failed");
    }
    state.counters["rows"] = static_cast<double>(purchase.bets.size());
}
BENCHMARK(SavePurchaseServer)->Unit(benchmark::kMillisecond);

// The 200,000 stored rows of all codes (RecordsBenchData.h) on the server,
// filled once for every benchmark; no database without a server.
RecordsDatabase* storedPurchases()
{
    static ServerRecords records = [] {
        ServerRecords r = ServerRecords::open();
        if (r.db && !StoredPurchaseSet::Fill(*r.db))
            r.db.reset();
        // The planner's statistics and the visibility map of the new rows,
        // as the server's autovacuum keeps them.
        if (r.db && r.db->exec("VACUUM ANALYZE") != RecordsError::None)
            r.db.reset();
        return r;
    }();
    return records.db.get();
}

// The customer prize check over all customers for one draw against the
// stored rows, on the server.
void CustomerPrizeCheckServer(benchmark::State& state)
{
    RecordsDatabase* db = storedPurchases();
    if (!db) {
        state.SkipWithError("no test server (scripts/pgtest.sh start)");
        return;
    }
    const PrizeCheckRequest request{CheckScopeOption::AllCustomers, {}, {}, 0, {1, 2, 3, 4}};
    qsizetype lines = 0;
    for (auto _ : state) {
        const PrizeCheckOutcome outcome = RunPrizeCheck(*db, request);
        if (outcome.error != RecordsError::None)
            state.SkipWithError("check failed");
        lines = outcome.lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(CustomerPrizeCheckServer)->Unit(benchmark::kMillisecond);

// 中獎查詢 of one 2024 draw against the stored rows (this draw's purchases:
// all of them), with mfgWinners filled, on the server: as WinnersCheck.
void WinnersCheckServer(benchmark::State& state)
{
    RecordsDatabase* db = storedPurchases();
    if (!db) {
        state.SkipWithError("no test server (scripts/pgtest.sh start)");
        return;
    }
    WinnersCheckSet::Run(state, *db);
}
BENCHMARK(WinnersCheckServer)->Unit(benchmark::kMillisecond);

} // namespace
