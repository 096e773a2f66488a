#include "records/ledger/CustomerLedger.h"

#include "base/GridData.h"
#include "base/NumberText.h"
#include "records/PurchaseEntry.h"
#include "records/RecordsDatabase.h"
#include "records/RecordsStatements.h"
#include "records/StatementRows.h"
#include "records/draws/DrawStore.h"
#include "records/draws/Winners.h"
#include "records/ledger/LedgerStore.h"

#include <QStringBuilder>

#include <algorithm>

namespace {

// A purchase line for each run of rows with one SAL_DATE: their amounts
// summed, the number of rows in the note.
void addPurchases(const std::vector<StoredBet>& rows, std::vector<LedgerLine>& lines)
{
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i;
        double total = 0;
        while (end < rows.size() && rows[end].salDate == rows[i].salDate)
            total += NumberFromText(rows[end++].playAmt);
        lines.push_back({rows[i].salDate, LedgerItem::Purchase, total, 0, 0,
                         QString::number(end - i) % QStringLiteral(" 注")});
        i = end;
    }
}

// A prize line for each stored draw that the customer's purchases of that
// draw won, at the draw's closing time (its day at 20:00). Draws that
// 中獎查詢 does not check for the purchases of the draw (no date, a stored
// value that does not fit) add nothing.
void addPrizes(const std::vector<StoredBet>& rows, const std::vector<StoredDraw>& draws,
               std::vector<LedgerLine>& lines)
{
    const auto bySalDate = [](const StoredBet& bet, const QString& time) { return bet.salDate < time; };
    for (std::size_t d = 0; d < draws.size(); ++d) {
        WinningScope where;
        if (!WinnersRefusal(draws, d, WinnersScope::ThisDraw, where).isEmpty())
            continue;
        const StoredDraw& draw = draws[d];
        const PrizeEra era = PrizeEraOf(draw.number(), draw.date);
        auto first = where.fromSalDate.isEmpty()
            ? rows.begin()
            : std::lower_bound(rows.begin(), rows.end(), where.fromSalDate, bySalDate);
        const auto last = std::lower_bound(first, rows.end(), where.untilSalDate, bySalDate);
        double total = 0;
        int bets = 0;
        for (; first != last; ++first) {
            if (const std::optional<WinnerRow> won = WinnerOfRow(*first, draw, era)) {
                total += won->prize;
                ++bets;
            }
        }
        if (bets > 0 && total > 0)
            lines.push_back({where.untilSalDate, LedgerItem::Prize, total, 0, 0,
                             QStringLiteral("第 ") % draw.vouNo % QStringLiteral(" 期 ") % QString::number(bets) %
                                 QStringLiteral(" 注")});
    }
}

} // namespace

CustomerLedger BuildCustomerLedger(const std::vector<StoredBet>& rows, const std::vector<StoredDraw>& draws,
                                   const std::vector<LedgerEntry>& entries)
{
    CustomerLedger ledger;
    std::vector<LedgerLine>& lines = ledger.lines;
    addPurchases(rows, lines);
    addPrizes(rows, draws, lines);
    for (const LedgerEntry& e : entries)
        lines.push_back({e.time, e.kind == LedgerKind::Payment ? LedgerItem::Payment : LedgerItem::Payout,
                         static_cast<double>(e.amount), 0, 0, e.note});
    // Oldest first, entries to the millisecond (a purchase or a draw at the
    // start of its second); at one moment purchases, prizes, payments,
    // payouts, each kind in the order read.
    for (LedgerLine& line : lines)
        line.time = line.time.leftJustified(17, u'0');
    std::stable_sort(lines.begin(), lines.end(), [](const LedgerLine& a, const LedgerLine& b) {
        if (const int c = a.time.compare(b.time); c != 0)
            return c < 0;
        return a.item < b.item;
    });
    for (LedgerLine& line : lines) {
        switch (line.item) {
        case LedgerItem::Purchase:
            ledger.owed += line.amount;
            break;
        case LedgerItem::Payment:
            ledger.owed -= line.amount;
            break;
        case LedgerItem::Prize:
            ledger.prizeOwed += line.amount;
            break;
        case LedgerItem::Payout:
            ledger.prizeOwed -= line.amount;
            break;
        }
        line.owed = ledger.owed;
        line.prizeOwed = ledger.prizeOwed;
    }
    return ledger;
}

RecordsError CustomerSaleRows(RecordsDatabase& db, const QString& customerNo, std::vector<StoredBet>& out)
{
    Statement stmt(db, "SELECT SAL_DATE, PLAY_MODE, PLAY_AMT, PLAY_SEQ, NO1, NO2, NO3, NO4 FROM CUSTOM_D"
                       " WHERE CUSTOM_NO = ? ORDER BY SAL_DATE, PLAY_MODE, PLAY_SEQ");
    stmt.bind(1, customerNo);
    return ReadStatementRows(stmt, out, [&](const Statement& s) {
        return StoredBet{customerNo, s.text(0), s.text(1), s.text(2), s.text(3), {s.text(4), s.text(5), s.text(6), s.text(7)}};
    });
}

RecordsError ReadCustomerLedger(RecordsDatabase& db, const QString& customerNo, CustomerLedger& out)
{
    out = {};
    std::vector<StoredBet> rows;
    std::vector<StoredDraw> draws;
    std::vector<LedgerEntry> entries;
    RecordsError error = CustomerSaleRows(db, customerNo, rows);
    if (error == RecordsError::None)
        error = ListDrawPeriods(db, draws);
    if (error == RecordsError::None)
        error = ReadLedgerEntries(db, customerNo, entries);
    if (error == RecordsError::None)
        out = BuildCustomerLedger(rows, draws, entries);
    return error;
}

QStringView LedgerItemName(LedgerItem item)
{
    switch (item) {
    case LedgerItem::Purchase:
        return u"購買";
    case LedgerItem::Prize:
        return u"中獎";
    case LedgerItem::Payment:
        return u"收款";
    case LedgerItem::Payout:
        return u"派彩";
    }
    return {};
}

QString LedgerBalanceText(const CustomerLedger& ledger)
{
    return QStringLiteral("應收 ") % GroupedAmount(ledger.owed) % QStringLiteral(" 元，應付獎金 ") %
        GroupedAmount(ledger.prizeOwed) % QStringLiteral(" 元");
}

void FillLedgerGrid(GridData& grid, const CustomerLedger& ledger)
{
    grid.setRedraw(false);
    grid.clear();
    grid.setRows(static_cast<int>(ledger.lines.size()) + 2);
    for (int c = 0; c < static_cast<int>(LedgerColumns.size()); ++c) {
        grid.setTextAt(0, c, LedgerColumns[static_cast<std::size_t>(c)].toString());
        grid.setCellAlignmentAt(0, c, Qt::AlignHCenter | Qt::AlignTop);
        grid.setColAlignment(c, c >= 2 && c <= 4 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    }
    grid.setColAlignment(5, Qt::AlignLeft | Qt::AlignVCenter);
    int r = 1;
    for (const LedgerLine& line : ledger.lines) {
        grid.setTextAt(r, 0, PurchaseTimeText(line.time.left(14)));
        grid.setTextAt(r, 1, LedgerItemName(line.item).toString());
        grid.setTextAt(r, 2, GroupedAmount(line.amount));
        grid.setTextAt(r, 3, GroupedAmount(line.owed));
        grid.setTextAt(r, 4, GroupedAmount(line.prizeOwed));
        grid.setTextAt(r, 5, line.note);
        ++r;
    }
    grid.setRedraw(true);
}
