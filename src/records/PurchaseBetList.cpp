#include "records/PurchaseBetList.h"

#include "base/NumberText.h"
#include "records/PrizeTables.h"

#include <cmath>
#include <limits>

QDateTime SalDateTime(const QString& salDate)
{
    return QDateTime::fromString(salDate, QStringLiteral("yyyyMMddHHmmss"));
}

BetList BetListFromStoredBets(const std::vector<StoredBet>& rows, const QString& customerNo,
                              const QString& customerName, const QString& salDate)
{
    BetList list;
    list.customerNo = customerNo;
    list.customerName = customerName;
    list.time = SalDateTime(salDate);
    std::array<BetListPlay, PlayCount> plays;
    std::array<bool, PlayCount> present{};
    for (const StoredBet& row : rows) {
        const double mode = NumberFromText(row.playMode);
        if (mode < 0 || mode >= PlayCount || mode != std::floor(mode))
            continue;
        const int play = static_cast<int>(mode);
        BetListPlay& entry = plays[static_cast<std::size_t>(play)];
        entry.play = play;
        entry.amount = NumberFromText(row.playAmt);
        present[static_cast<std::size_t>(play)] = true;
        // A digit or serial that another program stored out of range shows as
        // "?" or 0, never as another number.
        const double serial = NumberFromText(row.playSeq);
        entry.serials.push_back(serial >= 0 && serial <= std::numeric_limits<int>::max() ? static_cast<int>(serial) : 0);
        entry.bets.push_back(BetDigits(row.digits, PlayTypes[play].digits));
    }
    for (int play = 0; play < PlayCount; ++play) {
        if (present[static_cast<std::size_t>(play)])
            list.plays.push_back(std::move(plays[static_cast<std::size_t>(play)]));
    }
    return list;
}
