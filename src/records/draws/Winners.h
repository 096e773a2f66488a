#pragma once

#include "records/PrizeTables.h"
#include "records/RecordsError.h"
#include "records/RecordsStatements.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class RecordsDatabase;
struct StoredDraw;

// The winners of one stored draw among the stored purchases (中獎查詢): by
// the rules in force for a draw from 2024 on (4星彩 rows, code 0, against
// the 4星彩 digits and 3星彩 rows, code 2, against the 3星彩 digits, by the
// run of matching digits from 個), by the customer prize check's table for
// an earlier draw.

// optScope(0..1): the purchases of this draw, or every purchase.
enum class WinnersScope { ThisDraw = 0, AllPurchases = 1 };

// One winning stored row, as mfgWinners and an export show it.
struct WinnerRow {
    QString customerNo;
    QString customerName; // empty for a number without a customer
    QString salDate; // as stored
    int playMode = 0;
    QString playSeq;
    QString play; // 玩法: "四星彩", "三星彩"; before 2024 the tab caption "正彩" .. "後對"
    QString digits; // 號碼: the bet's digits
    QString prizeLabel; // 獎別: "壹獎" .. "參獎"; before 2024 " 正彩中獎 " ..
    double prize = 0; // 元: the amount times the factor, whole
};

struct WinnersCheck {
    RecordsError error = RecordsError::None; // a statement failed: no rows
    QString refusal; // the check did not run: the message to show
    PrizeEra era = PrizeEra::From2024;
    bool star4Checked = true; // false when the draw has no 4星彩 digits
    bool star3Checked = true; // false when the draw has no 3星彩 digits (or before 2024)
    int unsoldRows = 0; // from 2024: rows of the plays no longer sold, never paid
    // By customer number, then purchase time, then PLAY_SEQ.
    std::vector<WinnerRow> rows;
    double total = 0;
};

// The purchases of draws[index] (draws newest first, as ListDrawPeriods
// gives them): saved from the previous draw's day at 20:00 (the nearest
// older draw with a date; no bound when none) up to this draw's day at
// 20:00, that moment excluded. False when the draw has no date.
bool ThisDrawSalDates(const std::vector<StoredDraw>& draws, std::size_t index, WinningScope& scope);

// Why CheckWinners does not check draws[index] in that scope: the message
// to show; empty when it does, with `where` narrowed for ThisDraw to the
// purchase times of that draw (ThisDrawSalDates).
QString WinnersRefusal(const std::vector<StoredDraw>& draws, std::size_t index, WinnersScope scope,
                       WinningScope& where);

// What one stored row wins in `draw` by the rules of `era`: the rule
// CheckWinners applies to every row it reads. Nothing for a row that wins
// nothing, a play no longer sold (from 2024), a game the draw has no digits
// for, or a code outside 0..4. The customer name is left empty.
std::optional<WinnerRow> WinnerOfRow(const StoredBet& bet, const StoredDraw& draw, PrizeEra era);

// Checks draws[index] against the purchases in the scope, of one customer
// when customerNo is not empty.
WinnersCheck CheckWinners(RecordsDatabase& db, const std::vector<StoredDraw>& draws, std::size_t index,
                          WinnersScope scope, const QString& customerNo);

// The headers of mfgWinners: "客戶編號", "客戶姓名", "購買時間", "玩法", "號碼",
// "獎別", "獎金".
inline constexpr std::array<QStringView, 7> WinnerColumns = {u"客戶編號", u"客戶姓名", u"購買時間", u"玩法",
                                                             u"號碼",     u"獎別",     u"獎金"};
// One of a row's seven texts (column 0 .. 6), and all seven: the time laid out "yyyy/mm/dd-hh:nn:ss" and the prize
// with thousands separators.
QString WinnerCell(const WinnerRow& row, int column);
QStringList WinnerCells(const WinnerRow& row);
// "匯出 CSV" of the winners: the headers of mfgWinners, then each row's cells
// as the grid shows them, the prize a plain number (100000).
QStringList WinnerCsvHeader();
std::vector<QStringList> WinnerCsvRows(const std::vector<WinnerRow>& rows);

// A whole number of 元 with thousands separators: "50,000".
QString GroupedAmount(double amount);
// lblTotal: "中獎 N 注，獎金合計 X 元".
QString WinnersTotalText(const WinnersCheck& check);
// lblRules: the rules used and what was not checked.
QString WinnersRulesText(const WinnersCheck& check);

// An entry of cboVou: "113000208  2023-08-31"; the number alone without a date.
QString DrawEntryText(const StoredDraw& draw);

class GridData;
// mfgWinners: the headers and one row per winner, the trailing empty row
// last, repainting off while it fills.
void FillWinnersGrid(GridData& grid, const std::vector<WinnerRow>& rows);
