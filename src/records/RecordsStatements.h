#pragma once

#include "records/PurchaseBet.h"
#include "records/RecordsError.h"

#include <QString>

#include <array>
#include <span>
#include <vector>

class RecordsDatabase;
class Transaction;

// Every statement the records windows run. All values are bound as
// parameters. Every value read is text; a Null reads as empty text. Each
// function returns RecordsError::None on success; on failure an output list
// is left empty and nothing has been written.

// A CUSTOM_H row.
struct CustomerRecord {
    QString number; // CUSTOM_NO
    QString name; // CUSTOM_NAME
    QString tel1; // TEL1
    QString tel2; // TEL2
    QString memo; // MEMO1
    // DAY_LIMIT: the most the customer buys in one day, in 元, as decimal
    // text; empty for none. Written as a number when it is a whole number
    // from 0 to MaxDayLimit, else as none.
    QString dayLimit{};
};

inline constexpr qlonglong MaxDayLimit = 999999999;

// A row of the purchase list: one purchase of a customer.
struct PurchaseSummary {
    QString salDate; // SAL_DATE
    QString rowCount; // SAL_NUM
};

// A CUSTOM_D row as read.
struct StoredBet {
    QString customerNo;
    QString salDate;
    QString playMode;
    QString playAmt;
    QString playSeq;
    std::array<QString, 4> digits; // NO1..NO4
};

// A NUMERIC row as read.
struct DrawRecord {
    QString vouNo;
    std::array<QString, 4> digits; // NO1..NO4
};

// --- CUSTOM_H
// customer list: all customers, ascending CUSTOM_NO.
RecordsError CustomerList(RecordsDatabase& db, std::vector<CustomerRecord>& out);
// customer lookup: whether a row with that CUSTOM_NO exists.
RecordsError CustomerExists(RecordsDatabase& db, const QString& number, bool& exists);
// customer insert: the five texts exactly as given.
RecordsError InsertCustomer(RecordsDatabase& db, const CustomerRecord& customer);
// customer delete: the rows with that CUSTOM_NO.
RecordsError DeleteCustomer(RecordsDatabase& db, const QString& number);

// --- CUSTOM_D
// customer purchases delete: every CUSTOM_D row of that customer.
RecordsError DeleteCustomerPurchases(RecordsDatabase& db, const QString& customerNo);
// purchase list: one entry per distinct SAL_DATE of the customer with its row
// count, ascending SAL_DATE.
RecordsError PurchaseList(RecordsDatabase& db, const QString& customerNo, std::vector<PurchaseSummary>& out);
// purchase rows: the rows of one purchase, ascending PLAY_MODE, then PLAY_SEQ.
RecordsError PurchaseRows(RecordsDatabase& db, const QString& customerNo, const QString& salDate,
                          std::vector<StoredBet>& out);
// purchase delete: the rows of one purchase.
RecordsError DeletePurchase(RecordsDatabase& db, const QString& customerNo, const QString& salDate);
// purchase row insert: one row, outside any transaction of its own.
RecordsError InsertPurchaseRow(RecordsDatabase& db, const QString& customerNo, const QString& salDate,
                               const PurchaseBet& bet);

// Which stored rows the prize check covers.
struct WinningScope {
    enum Kind { AllCustomers, Customer, OnePurchase };
    Kind kind = AllCustomers;
    QString customerNo; // for Customer and OnePurchase
    QString salDate; // for OnePurchase
    // Any kind may also keep to the SAL_DATE texts from fromSalDate
    // (inclusive) up to untilSalDate (exclusive); empty: no bound.
    QString fromSalDate;
    QString untilSalDate;
};

// NO<column> (1..4) equals value.
struct DigitTest {
    int column = 1;
    int value = 0;
};
// The rows of that PLAY_MODE that pass every digit test, within the scope,
// ascending CUSTOM_NO, then SAL_DATE, PLAY_SEQ (in no order when not
// `ordered`: for a caller that sorts them itself).
RecordsError MatchingRows(RecordsDatabase& db, int playMode, std::span<const DigitTest> tests,
                          const WinningScope& scope, std::vector<StoredBet>& out, bool ordered = true);
// The number of rows of any of the codes within the scope.
RecordsError CountRows(RecordsDatabase& db, std::span<const int> playModes, const WinningScope& scope, int& count);

// The digit columns a play code compares and the draw columns (1..4) they
// are compared with, as the prize check reads the codes.
struct WinningCondition {
    int count = 0; // digit columns compared: NO1 .. NO<count>
    int firstDrawColumn = 1; // NO1 is compared with this draw column, NO2 with the next, ...
};
// Codes 0..4; a code outside that range compares nothing (count 0).
WinningCondition WinningConditionOf(int playMode);

// winning rows: the rows of that PLAY_MODE whose compared digits equal the
// draw (draw[k] = digit of draw column k + 1), within the scope, ascending
// CUSTOM_NO (then SAL_DATE, PLAY_SEQ). A code outside 0..4 finds nothing.
RecordsError WinningRows(RecordsDatabase& db, int playMode, const std::array<int, 4>& draw, const WinningScope& scope,
                         std::vector<StoredBet>& out);

// --- NUMERIC
// draw list: all draws, ascending VOU_NO.
RecordsError DrawList(RecordsDatabase& db, std::vector<DrawRecord>& out);
// draw lookup: whether a row with that VOU_NO exists.
RecordsError DrawExists(RecordsDatabase& db, double vouNo, bool& exists);
// draw insert.
RecordsError InsertDraw(RecordsDatabase& db, double vouNo, const std::array<double, 4>& digits);
// draw delete: the rows with that VOU_NO.
RecordsError DeleteDraw(RecordsDatabase& db, double vouNo);

// --- Changes, each one transaction: all of it happens or none. Those of a
// stored row count the rows they change: Missing when another counter
// deleted it meanwhile (nothing is changed then).
// Deletes the customer and all its purchases.
RecordsError DeleteCustomerWithPurchases(RecordsDatabase& db, const QString& number);
// The edit of a customer: its four other texts updated in the stored row.
// Purchases stay.
RecordsError ReplaceCustomer(RecordsDatabase& db, const CustomerRecord& customer);
// The four digits of the stored NUMERIC row updated.
RecordsError ReplaceDraw(RecordsDatabase& db, double vouNo, const std::array<double, 4>& digits);
// Writes every row of the purchase, or none when a statement fails.
RecordsError SavePurchase(RecordsDatabase& db, const Purchase& purchase);
// Whether the customer is stored, looked up inside the caller's transaction
// so that no other counter deletes it before the transaction ends. A file's
// write transaction holds the whole file already; on a server the row is
// locked, and a delete waiting on it finds the caller's rows written (it
// deletes the customer first, then the rest).
RecordsError LockedCustomerExists(Transaction& transaction, const QString& number, bool& found);
// The save of a result set for a customer: as SavePurchase, but the customer
// is looked up inside the same transaction first; when it is no longer
// stored, nothing is written and CustomerMissing is returned.
RecordsError SaveCustomerPurchase(RecordsDatabase& db, const Purchase& purchase);
