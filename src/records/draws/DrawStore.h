#pragma once

#include "records/PrizeTables.h"
#include "records/RecordsDatabase.h"
#include "records/RecordsError.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>


// The draws of both games, per period number: DRAW_RESULT (GAME 4 for 4星彩,
// 3 for 3星彩, with the draw date: GAME is the Game of PrizeTables.h) kept in step with NUMERIC, which holds the
// 4星彩 digits that frmInput and frmCustom_CHK read. Every change of a period
// writes both tables in one transaction.

// One period of both games, as it is written.
struct DrawPeriod {
    qint64 vouNo = 0;
    QString date; // "yyyy-MM-dd"; empty when unknown
    QString star4; // the four 4星彩 digits, such as "0498"; empty for none
    QString star3; // the three 3星彩 digits; empty when not yet known
};

// True for a real calendar date written "yyyy-MM-dd".
bool IsDrawDate(QStringView text);
// True for exactly `count` characters "0" to "9".
bool IsDrawDigits(QStringView text, int count);

// What of a period cannot be written as it is.
enum class DrawPeriodProblem { None, BadNumber, BadDate, BadStar4, BadStar3, Empty };
// Checks a period before it is written: a number from 1 to MaxPeriodNumber,
// the date empty or IsDrawDate, star4 empty or four digits, star3 empty or
// three digits, and at least one game's digits.
DrawPeriodProblem CheckDrawPeriod(const DrawPeriod& period);

// A stored value that does not fit what the program writes (written by
// another program or damaged): it is shown as stored and never used.
enum DrawFault : unsigned {
    DrawFits = 0,
    BadVouNo = 1, // not a whole period number from 1 to MaxPeriodNumber
    BadDate = 2, // not empty and not a "yyyy-MM-dd" date; also dates that differ between the games
    BadStar4 = 4, // NUMERIC digits that are not 0..9, or DRAW_RESULT digits not four digits
    BadStar3 = 8, // not three digits
};

// A period as stored, in texts as they are shown.
struct StoredDraw {
    QString vouNo; // VOU_NO as stored
    QString date; // empty when unknown
    QString star4; // NUMERIC's digits when it holds the period, else DRAW_RESULT's; empty for none
    QString star3; // empty when not known
    unsigned faults = DrawFits;

    bool fits() const { return faults == DrawFits; }
    // The period number; 0 when BadVouNo.
    qint64 number() const;
    // The period to write back when it fits.
    DrawPeriod period() const { return {number(), date, star4, star3}; }
};

// The message shown for a stored period that does not fit; empty when it fits.
QString DrawFaultMessage(const StoredDraw& draw);

// Every stored period of either table, newest (highest number) first. A
// period only in NUMERIC (added in frmInput) has no date and no 3星彩
// digits. Where NUMERIC holds a period twice, its first row counts.
RecordsError ListDrawPeriods(RecordsDatabase& db, std::vector<StoredDraw>& out);
// The stored periods whose VOU_NO is a number from `first` to `last`, newest
// first (an import reads only the periods of its file).
RecordsError ListDrawPeriodsBetween(RecordsDatabase& db, qint64 first, qint64 last, std::vector<StoredDraw>& out);
// The stored period of that number, or nullopt.
RecordsError FindDrawPeriod(RecordsDatabase& db, qint64 vouNo, std::optional<StoredDraw>& out);

// --- Inside a transaction the caller holds (many changes, one commit).
// Replaces every stored row of the period in DRAW_RESULT and NUMERIC by the
// given period: one DRAW_RESULT row per game with digits, and the NUMERIC row
// when it has 4星彩 digits. A period that CheckDrawPeriod refuses is never
// written (StatementFailed).
RecordsError WriteDrawPeriod(Transaction& transaction, const DrawPeriod& period);
// Deletes every stored row of the period in both tables.
RecordsError EraseDrawPeriod(Transaction& transaction, qint64 vouNo);

// Writes and erases many periods inside the caller's transaction as
// WriteDrawPeriod and EraseDrawPeriod do, each statement prepared once.
class DrawPeriodWriter {
public:
    explicit DrawPeriodWriter(Transaction& transaction);
    RecordsError write(const DrawPeriod& period);
    // Writes a period that is not stored; a stored one fails on the
    // period's key (on a server: AlreadyExists).
    RecordsError insert(const DrawPeriod& period);
    RecordsError erase(qint64 vouNo);

private:
    static RecordsError run(Statement& stmt);
    RecordsError insertRows(const DrawPeriod& period);
    RecordsError insertResult(const DrawPeriod& period, Game game, const QString& digits);
    RecordsError insertNumeric(const DrawPeriod& period);

    Statement eraseResults_;
    Statement eraseNumeric_;
    Statement insertResult_;
    Statement insertNumeric_;
};

// 新增 of a period that is stored already, in 開獎結果 and 輸入開獎號碼 alike.
inline constexpr char16_t DrawExistsMessage[] = u"開獎期數已經存在,不可新增 !!";

// --- Each one transaction of its own: all of it is written or nothing.
RecordsError StoreDrawPeriod(RecordsDatabase& db, const DrawPeriod& period);
// A new period only: another counter adding the same one meanwhile makes this
// fail with AlreadyExists instead of replacing it.
RecordsError StoreNewDrawPeriod(RecordsDatabase& db, const DrawPeriod& period);

// --- Changes of a stored period, each one transaction that first holds the
// period's rows (DrawChanges.cpp): Missing, with nothing changed, when no
// table holds the period (another counter deleted it meanwhile).
// The edit: the stored rows updated in place to the period, rows of a game
// it gains inserted and of a game it loses deleted.
RecordsError ChangeDrawPeriod(RecordsDatabase& db, const DrawPeriod& period);
// The edit of 輸入開獎號碼: the NUMERIC digits updated, and the 4星彩 digits
// of DRAW_RESULT with them; Missing when NUMERIC does not hold the period.
RecordsError ChangeStar4Digits(RecordsDatabase& db, qint64 vouNo, const std::array<int, 4>& digits);
RecordsError DeleteDrawPeriod(RecordsDatabase& db, qint64 vouNo);
