#include "records/SamePurchase.h"

#include "base/NumberText.h"
#include "records/RecordsStatements.h"

#include <vector>

namespace {

bool sameRows(const std::vector<StoredBet>& stored, const std::vector<PurchaseBet>& bets)
{
    if (stored.size() != bets.size())
        return false;
    for (std::size_t i = 0; i < bets.size(); ++i) {
        const StoredBet& s = stored[i];
        const PurchaseBet& b = bets[i];
        if (NumberFromText(s.playMode) != b.playMode || NumberFromText(s.playAmt) != b.playAmt ||
            NumberFromText(s.playSeq) != b.playSeq)
            return false;
        for (std::size_t d = 0; d < b.digits.size(); ++d) {
            if (NumberFromText(s.digits[d]) != b.digits[d])
                return false;
        }
    }
    return true;
}

} // namespace

RecordsError FindSamePurchase(RecordsDatabase& db, const Purchase& purchase, QString& salDate)
{
    salDate.clear();
    if (purchase.bets.empty())
        return RecordsError::None;
    std::vector<PurchaseSummary> list;
    if (const RecordsError error = PurchaseList(db, purchase.customerNo, list); error != RecordsError::None)
        return error;
    const double rowCount = static_cast<double>(purchase.bets.size());
    std::vector<StoredBet> rows;
    // The list is in time order: the newest match is the last one.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->salDate.isEmpty() || NumberFromText(it->rowCount) != rowCount)
            continue;
        if (const RecordsError error = PurchaseRows(db, purchase.customerNo, it->salDate, rows);
            error != RecordsError::None)
            return error;
        if (sameRows(rows, purchase.bets)) {
            salDate = it->salDate;
            return RecordsError::None;
        }
    }
    return RecordsError::None;
}
