#pragma once

#include "records/PrizeTables.h"
#include "records/RecordsError.h"

#include <QString>
#include <QStringList>

#include <array>

class RecordsDatabase;

// The scope options Option1(0..2) of the customer prize check.
enum class CheckScopeOption { OnePurchase = 0, Customer = 1, AllCustomers = 2 };

// What the check window holds when "比對" is pressed.
struct PrizeCheckRequest {
    CheckScopeOption option = CheckScopeOption::OnePurchase;
    QString customerNo; // the text of txtCustom_No, as typed
    QString selectedEntry; // the selected purchase-list entry; empty when none
    int entryCount = 0; // entries in the purchase list
    std::array<int, 4> draw{}; // the drawn digits of columns 1 to 4
};

enum class PrizeCheckRefusal {
    None,
    NoPurchaseChosen, // one purchase, none selected
    NoPurchases, // one customer, the purchase list is empty
};

// "請先選擇購買記錄 !" or "此客戶無購買記錄 !"; empty for None.
QString PrizeCheckRefusalMessage(PrizeCheckRefusal refusal);

struct PrizeCheckOutcome {
    PrizeCheckRefusal refusal = PrizeCheckRefusal::None; // no statement ran
    RecordsError error = RecordsError::None; // a statement failed; no lines
    // One line per winning row, grouped by code 0 to 4, each group in
    // ascending customer number.
    QStringList lines;
    // The lines shown after them: OldRulesLine and, when the purchases
    // checked include one made from 2024 on, CurrentRulesPointer.
    QStringList rules;
};

// The check: chooses the scope from the request, runs the winning rows
// statement for codes 0 to 4 in that order and builds one line per row.
PrizeCheckOutcome RunPrizeCheck(RecordsDatabase& db, const PrizeCheckRequest& request);

// The purchase list of a customer as its entries, one per purchase with a
// time stamp. On a failure `entries` is empty.
RecordsError LoadPurchaseEntries(RecordsDatabase& db, const QString& customerNo, QStringList& entries);
