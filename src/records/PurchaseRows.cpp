#include "records/PurchaseRows.h"

#include "base/Clock.h"
#include "base/NumberText.h"
#include "combine/ResultSet.h"
#include "combine/Selection.h"
#include "records/PrizeTables.h"

QString SalDateText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyyMMddHHmmss"));
}

Purchase PurchaseFromResults(const ResultSet& results, const std::array<bool, PlayCount>& ticked,
                             const std::array<QString, PlayCount>& amountTexts, const QString& customerNo,
                             const QString& salDate)
{
    Purchase purchase{customerNo, salDate, {}};
    std::size_t total = 0;
    for (int play = 0; play < PlayCount; ++play) {
        if (ticked[play])
            total += static_cast<std::size_t>(std::max(0, results.betCount(play)));
    }
    purchase.bets.reserve(total);

    for (int play = 0; play < PlayCount; ++play) {
        if (!ticked[play])
            continue;
        const GridData& grid = results.grid(play);
        const double amount = NumberFromText(amountTexts[play]);
        const int written = PlayCodes[static_cast<std::size_t>(play)].digitsWritten;
        for (int row = 1; row <= grid.itemCount(); ++row) {
            PurchaseBet bet;
            bet.playMode = play;
            bet.playAmt = amount;
            bet.playSeq = row;
            // The code's digit columns; the others, and a column the grid lacks, are 0.
            for (int k = 0; k < 4; ++k)
                bet.digits[k] = k < written && k + 1 < grid.cols() ? NumberFromText(grid.textAt(row, k + 1)) : 0.0;
            purchase.bets.push_back(bet);
        }
    }
    return purchase;
}

Purchase PurchaseFromResults(const ResultSet& results, const Selection& selection, const QString& customerNo,
                             const Clock& clock)
{
    std::array<QString, PlayCount> amounts;
    for (int play = 0; play < PlayCount; ++play)
        amounts[play] = selection.amountText(play);
    return PurchaseFromResults(results, selection.plays, amounts, customerNo, SalDateText(clock.now()));
}
