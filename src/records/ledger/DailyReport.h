#pragma once

#include "records/RecordsError.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

class GridData;
class RecordsDatabase;

// 日報表: the sales, payments and payouts of a range of days, read once and
// grouped by day, by customer or by counter. Sales are the stored rows by
// the day of their SAL_DATE: 四星彩 the four-digit plays the save writes
// (codes 0 and 1), 三星彩 the three-digit ones (2 to 4), each as the number
// of rows (注數) and the sum of PLAY_AMT (金額); payments and payouts are the
// LEDGER entries by the day of their time.

// optBy(0..2).
enum class DailyGrouping { ByDate = 0, ByCustomer = 1, ByCounter = 2 };

struct DailyFigures {
    double star4Bets = 0;
    double star4Amount = 0;
    double star3Bets = 0;
    double star3Amount = 0;
    double payments = 0;
    double payouts = 0;

    DailyFigures& operator+=(const DailyFigures& other);
};

// The figures of one day, customer and counter.
struct DailyCell {
    QString day; // yyyy-MM-dd
    QString customerNo;
    QString counter;
    DailyFigures figures;
};

struct DailySums {
    QDate from;
    QDate to;
    std::vector<DailyCell> cells;
};

// Reads the figures of the days from `from` to `to`, both included.
RecordsError ReadDailySums(RecordsDatabase& db, const QDate& from, const QDate& to, DailySums& out);

struct DailyRow {
    QString key; // the day, customer number or counter name
    DailyFigures figures;
};

struct DailyReport {
    DailyGrouping grouping = DailyGrouping::ByDate;
    std::vector<DailyRow> rows; // ascending key
    DailyFigures total;
};

inline constexpr qint64 MaxDailyRangeDays = 3660;

// The same figures in rows of the grouping: by day one row for every day of
// the range (up to MaxDailyRangeDays), by customer and by counter one for
// each with figures.
DailyReport GroupDailySums(const DailySums& sums, DailyGrouping grouping);

// A date of txtFrom and txtTo: "yyyy-MM-dd"; an invalid date otherwise.
QDate DailyDate(const QString& text);

// The message for a range that cannot be read, or empty.
QString DailyRangeRefusal(const QDate& from, const QDate& to);

// The headers of mfgDaily: column 0 names the grouping ("日期", "客戶", "櫃台").
QStringList DailyHeaders(DailyGrouping grouping);
// The seven cells of a row; the key of the total row is "合計", an empty
// counter "（未設定）".
QStringList DailyCells(const DailyReport& report, const DailyRow& row);
QStringList DailyTotalCells(const DailyReport& report);

// mfgDaily: the headers, one row per key, the total row, the trailing empty row.
void FillDailyGrid(GridData& grid, const DailyReport& report);
