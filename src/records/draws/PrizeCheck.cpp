#include "records/draws/PrizeCheck.h"

#include "records/PurchaseEntry.h"
#include "records/RecordsStatements.h"
#include "records/draws/PrizeRules.h"

#include <array>
#include <numeric>
#include <vector>

QString PrizeCheckRefusalMessage(PrizeCheckRefusal refusal)
{
    switch (refusal) {
    case PrizeCheckRefusal::None:
        return {};
    case PrizeCheckRefusal::NoPurchaseChosen:
        return QStringLiteral("請先選擇購買記錄 !");
    case PrizeCheckRefusal::NoPurchases:
        return QStringLiteral("此客戶無購買記錄 !");
    }
    return {};
}

namespace {

// The scope of the check, or the refusal that stops it.
PrizeCheckRefusal chooseScope(const PrizeCheckRequest& request, WinningScope& scope)
{
    const QString salDate =
        request.selectedEntry.trimmed().isEmpty() ? QString() : SalDateFromEntry(request.selectedEntry);
    switch (request.option) {
    case CheckScopeOption::OnePurchase:
        if (salDate.isEmpty())
            return PrizeCheckRefusal::NoPurchaseChosen;
        scope = {WinningScope::OnePurchase, request.customerNo, salDate, {}, {}};
        return PrizeCheckRefusal::None;
    case CheckScopeOption::Customer:
        if (request.entryCount <= 0)
            return PrizeCheckRefusal::NoPurchases;
        scope = {WinningScope::Customer, request.customerNo, {}, {}, {}};
        return PrizeCheckRefusal::None;
    case CheckScopeOption::AllCustomers:
        break;
    }
    scope = {};
    return PrizeCheckRefusal::None;
}

} // namespace

PrizeCheckOutcome RunPrizeCheck(RecordsDatabase& db, const PrizeCheckRequest& request)
{
    PrizeCheckOutcome outcome;
    WinningScope scope;
    outcome.refusal = chooseScope(request, scope);
    if (outcome.refusal != PrizeCheckRefusal::None)
        return outcome;

    std::vector<StoredBet> rows;
    for (int mode = 0; mode < CheckedPlayCodes; ++mode) {
        outcome.error = WinningRows(db, mode, request.draw, scope, rows);
        if (outcome.error != RecordsError::None) {
            // A part of the winners is never shown as if it were all of them.
            outcome.lines.clear();
            return outcome;
        }
        for (const StoredBet& row : rows)
            outcome.lines << PrizeLine(row, mode);
    }
    outcome.rules << QString::fromUtf16(OldRulesLine);
    // Bets bought in 2024 or later are for draws under the rules in force.
    scope.fromSalDate = From2024FirstSalDate.toString();
    std::array<int, CheckedPlayCodes> modes{};
    std::iota(modes.begin(), modes.end(), 0);
    int recent = 0;
    outcome.error = CountRows(db, modes, scope, recent);
    if (outcome.error != RecordsError::None) {
        outcome.lines.clear();
        outcome.rules.clear();
        return outcome;
    }
    if (recent > 0)
        outcome.rules << QString::fromUtf16(CurrentRulesPointer);
    return outcome;
}

RecordsError LoadPurchaseEntries(RecordsDatabase& db, const QString& customerNo, QStringList& entries)
{
    entries.clear();
    std::vector<PurchaseSummary> purchases;
    const RecordsError error = PurchaseList(db, customerNo, purchases);
    for (const PurchaseSummary& p : purchases) {
        if (!p.salDate.isEmpty())
            entries << PurchaseEntryText(p.salDate, p.rowCount);
    }
    return error;
}
