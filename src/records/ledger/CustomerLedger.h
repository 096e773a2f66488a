#pragma once

#include "records/RecordsError.h"

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

class GridData;
class RecordsDatabase;
struct StoredBet;
struct StoredDraw;
struct LedgerEntry;

// A customer's account (帳務): what the customer bought (購買), won (中獎),
// paid (收款) and was paid out (派彩), oldest first, with the running
// balances. Purchases are the stored rows, prizes the winners of the stored
// draws as 中獎查詢 finds them for the purchases of each draw, and payments
// and payouts the LEDGER entries; nothing of it but the entries is stored.

enum class LedgerItem { Purchase, Prize, Payment, Payout }; // the order within one second

struct LedgerLine {
    QString time; // yyyyMMddHHmmsszzz (purchases and prizes at the start of their second)
    LedgerItem item = LedgerItem::Purchase;
    double amount = 0; // 元; negative for a correction
    double owed = 0; // 應收餘額 after this line: purchases - payments
    double prizeOwed = 0; // 應付獎金 after this line: prizes - payouts
    QString note;
};

struct CustomerLedger {
    std::vector<LedgerLine> lines;
    double owed = 0; // X of lblBalance
    double prizeOwed = 0; // Y of lblBalance
};

// Builds the account from what was read: the customer's stored rows in
// ascending SAL_DATE, the stored draws (newest first, as ListDrawPeriods
// gives them) and the customer's entries.
CustomerLedger BuildCustomerLedger(const std::vector<StoredBet>& rows, const std::vector<StoredDraw>& draws,
                                   const std::vector<LedgerEntry>& entries);

// Reads and builds the account of one customer. On a failure `out` is empty.
RecordsError ReadCustomerLedger(RecordsDatabase& db, const QString& customerNo, CustomerLedger& out);

// The customer's stored rows, ascending SAL_DATE (then PLAY_MODE, PLAY_SEQ).
RecordsError CustomerSaleRows(RecordsDatabase& db, const QString& customerNo, std::vector<StoredBet>& out);

// "購買", "中獎", "收款", "派彩".
QStringView LedgerItemName(LedgerItem item);

// The headers of mfgLedger.
inline constexpr std::array<QStringView, 6> LedgerColumns = {u"日期", u"項目", u"金額", u"應收餘額", u"應付獎金", u"備註"};

// lblBalance: "應收 X 元，應付獎金 Y 元" (thousands separators, a minus sign
// for a negative figure).
QString LedgerBalanceText(const CustomerLedger& ledger);

// mfgLedger: the headers and one row per line, the trailing empty row last.
void FillLedgerGrid(GridData& grid, const CustomerLedger& ledger);
