#pragma once

#include "base/GridData.h"
#include "records/PurchaseBet.h"
#include "records/RecordsDatabase.h"
#include "records/draws/DrawStore.h"
#include "records/draws/Winners.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <vector>

// The largest result set: 10,000 + 10,000 four-digit and 3 x 1,000
// three-digit bets.
inline Purchase WorstCasePurchase()
{
    Purchase purchase{QStringLiteral("C0001"), QStringLiteral("20240102030405"), {}};
    const int counts[] = {10000, 10000, 1000, 1000, 1000};
    for (int play = 0; play < 5; ++play) {
        for (int n = 0; n < counts[play]; ++n) {
            const double no4 = play < 2 ? n / 1000 % 10 : 0;
            purchase.bets.push_back(
                {play, 50, n + 1, {double(n % 10), double(n / 10 % 10), double(n / 100 % 10), no4}});
        }
    }
    return purchase;
}

// The stored purchases of the prize-check benchmarks: StoredRows rows of all
// five codes, Customers customers, purchases of RowsPerPurchase rows, digits
// from a fixed pseudo-random sequence; written in one transaction.
namespace StoredPurchaseSet {

inline constexpr int StoredRows = 200000;
inline constexpr int Customers = 2000;
inline constexpr int RowsPerPurchase = 10;

inline QString customerNo(int c)
{
    return QStringLiteral("C%1").arg(c, 5, 10, QLatin1Char('0'));
}

// False when a statement failed.
inline bool Fill(RecordsDatabase& db)
{
    Transaction transaction(db);
    Statement insert(db, "INSERT INTO CUSTOM_H (CUSTOM_NO, CUSTOM_NAME, TEL1, TEL2, MEMO1) VALUES (?, '', '', '', '')");
    for (int c = 0; c < Customers; ++c) {
        insert.bind(1, customerNo(c));
        insert.execute();
        insert.reset();
    }
    Statement row(db,
                  "INSERT INTO CUSTOM_D (CUSTOM_NO, SAL_DATE, PLAY_MODE, PLAY_AMT, PLAY_SEQ,"
                  " NO1, NO2, NO3, NO4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    quint32 seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 16) % 10);
    };
    for (int r = 0; r < StoredRows; ++r) {
        const int purchase = r / RowsPerPurchase;
        row.bind(1, customerNo(purchase % Customers));
        row.bind(2, QStringLiteral("2024%1").arg(purchase, 10, 10, QLatin1Char('0')));
        row.bind(3, r % 5);
        row.bind(4, 25);
        row.bind(5, r % RowsPerPurchase + 1);
        for (int k = 0; k < 4; ++k)
            row.bind(6 + k, (r % 5 >= 2 && k == 3) ? 0 : next());
        row.execute();
        row.reset();
    }
    return transaction.commit() == RecordsError::None;
}

} // namespace StoredPurchaseSet

// The 中獎查詢 benchmarks over the stored purchases: the draws the query
// chooses from and the check itself, the same on every engine.
namespace WinnersCheckSet {

// One draw of 2024 and the one before it, stored when the database has no
// draws yet, so that "本期購買" takes every stored row (their time stamps,
// 2024 and month 00, lie between the two draws' days).
inline std::vector<StoredDraw> Draws(RecordsDatabase& db)
{
    std::vector<StoredDraw> draws;
    if (ListDrawPeriods(db, draws) != RecordsError::None || draws.empty()) {
        StoreDrawPeriod(db, {113000001, QStringLiteral("2024-01-02"), QStringLiteral("1234"), QStringLiteral("567")});
        StoreDrawPeriod(db, {112000365, QStringLiteral("2023-12-31"), QStringLiteral("9876"), QStringLiteral("543")});
        ListDrawPeriods(db, draws);
    }
    return draws;
}

// The winners of the 2024 draw among this draw's purchases (all of them),
// with mfgWinners filled, once per iteration.
inline void Run(benchmark::State& state, RecordsDatabase& db)
{
    const std::vector<StoredDraw> draws = Draws(db);
    GridData grid(2, static_cast<int>(WinnerColumns.size()), 1, 0);
    std::size_t winners = 0;
    int unsold = 0;
    for (auto _ : state) {
        const auto check = CheckWinners(db, draws, 0, WinnersScope::ThisDraw, {});
        if (check.error != RecordsError::None || !check.refusal.isEmpty())
            state.SkipWithError("check failed");
        FillWinnersGrid(grid, check.rows);
        winners = check.rows.size();
        unsold = check.unsoldRows;
        benchmark::DoNotOptimize(grid.rows());
    }
    state.counters["winners"] = static_cast<double>(winners);
    state.counters["unsold"] = unsold;
}

} // namespace WinnersCheckSet
