#include "records/ledger/DailyReport.h"

#include "base/GridData.h"
#include "records/PrizeTables.h"
#include "records/RecordsDatabase.h"
#include "records/draws/Winners.h"
#include "records/ledger/LedgerStore.h"

#include <QByteArrayList>
#include <QHash>

#include <algorithm>
#include <map>

DailyFigures& DailyFigures::operator+=(const DailyFigures& other)
{
    star4Bets += other.star4Bets;
    star4Amount += other.star4Amount;
    star3Bets += other.star3Bets;
    star3Amount += other.star3Amount;
    payments += other.payments;
    payouts += other.payouts;
    return *this;
}

namespace {

QString salDateBound(const QDate& day)
{
    return day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("000000");
}

QString dayOf(const QString& yyyymmdd)
{
    return yyyymmdd.left(4) + u'-' + yyyymmdd.mid(4, 2) + u'-' + yyyymmdd.mid(6, 2);
}

// One cell per day, customer and counter, found by the three texts.
class Cells {
public:
    explicit Cells(std::vector<DailyCell>& cells)
        : cells_(cells)
    {
    }
    DailyFigures& at(const QString& yyyymmdd, const QString& customerNo, const QString& counter)
    {
        const QString key = yyyymmdd + QChar(0) + customerNo + QChar(0) + counter;
        auto found = index_.constFind(key);
        if (found != index_.cend())
            return cells_[*found].figures;
        index_.insert(key, cells_.size());
        cells_.push_back({dayOf(yyyymmdd), customerNo, counter, {}});
        return cells_.back().figures;
    }

private:
    std::vector<DailyCell>& cells_;
    QHash<QString, std::size_t> index_;
};

RecordsError readSales(RecordsDatabase& db, const QString& from, const QString& until, Cells& cells)
{
    // Grouped and split by game in the engine: a month of rows comes back as
    // one row per day, customer and counter. The four-digit plays are the
    // codes the save writes with four digits.
    QByteArrayList star4;
    QByteArrayList star3;
    for (const PlayCode& code : PlayCodes)
        (code.digitsWritten == 4 ? star4 : star3) << QByteArray::number(code.code);
    const QByteArray in4 = star4.join(", ");
    const QByteArray in3 = star3.join(", ");
    const QByteArray sql = "SELECT substr(SAL_DATE, 1, 8), CUSTOM_NO, COALESCE(COUNTER, ''),"
                           " sum(CASE WHEN PLAY_MODE IN (" + in4 + ") THEN 1 ELSE 0 END),"
                           " sum(CASE WHEN PLAY_MODE IN (" + in4 + ") THEN PLAY_AMT ELSE 0 END),"
                           " sum(CASE WHEN PLAY_MODE IN (" + in3 + ") THEN 1 ELSE 0 END),"
                           " sum(CASE WHEN PLAY_MODE IN (" + in3 + ") THEN PLAY_AMT ELSE 0 END)"
                           " FROM CUSTOM_D WHERE SAL_DATE >= ? AND SAL_DATE < ? GROUP BY 1, 2, 3";
    Statement stmt(db, sql.constData());
    stmt.bind(1, from);
    stmt.bind(2, until);
    for (;;) {
        switch (stmt.step()) {
        case Statement::Step::Row: {
            DailyFigures& f = cells.at(stmt.text(0), stmt.text(1), stmt.text(2));
            f.star4Bets += stmt.text(3).toDouble();
            f.star4Amount += stmt.text(4).toDouble();
            f.star3Bets += stmt.text(5).toDouble();
            f.star3Amount += stmt.text(6).toDouble();
            break;
        }
        case Statement::Step::Done:
            return RecordsError::None;
        case Statement::Step::Failed:
            return stmt.error();
        }
    }
}

RecordsError readEntries(RecordsDatabase& db, const QString& from, const QString& until, Cells& cells)
{
    Statement stmt(db, "SELECT substr(ENTRY_TIME, 1, 8), CUSTOM_NO, COUNTER, KIND, sum(AMOUNT) FROM LEDGER"
                       " WHERE ENTRY_TIME >= ? AND ENTRY_TIME < ? GROUP BY 1, 2, 3, 4");
    stmt.bind(1, from);
    stmt.bind(2, until);
    for (;;) {
        switch (stmt.step()) {
        case Statement::Step::Row: {
            const int kind = stmt.text(3).toInt();
            if (kind != static_cast<int>(LedgerKind::Payment) && kind != static_cast<int>(LedgerKind::Payout))
                break;
            DailyFigures& f = cells.at(stmt.text(0), stmt.text(1), stmt.text(2));
            (kind == static_cast<int>(LedgerKind::Payment) ? f.payments : f.payouts) += stmt.text(4).toDouble();
            break;
        }
        case Statement::Step::Done:
            return RecordsError::None;
        case Statement::Step::Failed:
            return stmt.error();
        }
    }
}

QString amountText(double value)
{
    return GroupedAmount(value);
}

} // namespace

RecordsError ReadDailySums(RecordsDatabase& db, const QDate& from, const QDate& to, DailySums& out)
{
    out = {from, to, {}};
    if (!from.isValid() || !to.isValid() || to < from)
        return RecordsError::None;
    const QString first = salDateBound(from);
    const QString until = salDateBound(to.addDays(1));
    Cells cells(out.cells);
    RecordsError error = readSales(db, first, until, cells);
    if (error == RecordsError::None)
        error = readEntries(db, first, until, cells);
    if (error != RecordsError::None)
        out.cells.clear();
    return error;
}

DailyReport GroupDailySums(const DailySums& sums, DailyGrouping grouping)
{
    DailyReport report;
    report.grouping = grouping;
    std::map<QString, DailyFigures> rows;
    // By day every day of the range has its row, a day without business too
    // (a range of more than ten years: only the days with figures).
    if (grouping == DailyGrouping::ByDate && sums.from.isValid() && sums.from <= sums.to &&
        sums.from.daysTo(sums.to) < MaxDailyRangeDays)
        for (QDate day = sums.from; day <= sums.to; day = day.addDays(1))
            rows[day.toString(QStringLiteral("yyyy-MM-dd"))];
    for (const DailyCell& cell : sums.cells) {
        const QString& key = grouping == DailyGrouping::ByDate ? cell.day
            : grouping == DailyGrouping::ByCustomer            ? cell.customerNo
                                                               : cell.counter;
        rows[key] += cell.figures;
        report.total += cell.figures;
    }
    report.rows.reserve(rows.size());
    for (const auto& [key, figures] : rows)
        report.rows.push_back({key, figures});
    return report;
}

QDate DailyDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.size() == 10 ? QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd")) : QDate();
}

QString DailyRangeRefusal(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid())
        return QStringLiteral("日期請輸入 yyyy-MM-dd !!");
    if (to < from)
        return QStringLiteral("起始日期不可晚於結束日期 !!");
    return {};
}

QStringList DailyHeaders(DailyGrouping grouping)
{
    static constexpr QStringView keys[] = {u"日期", u"客戶", u"櫃台"};
    return {keys[static_cast<int>(grouping)].toString(), QStringLiteral("四星彩注數"), QStringLiteral("四星彩金額"),
            QStringLiteral("三星彩注數"), QStringLiteral("三星彩金額"), QStringLiteral("收款"), QStringLiteral("派彩")};
}

namespace {

QStringList cellsOf(const QString& key, const DailyFigures& f)
{
    return {key,
            amountText(f.star4Bets),
            amountText(f.star4Amount),
            amountText(f.star3Bets),
            amountText(f.star3Amount),
            amountText(f.payments),
            amountText(f.payouts)};
}

} // namespace

QStringList DailyCells(const DailyReport& report, const DailyRow& row)
{
    const bool unnamed = report.grouping == DailyGrouping::ByCounter && row.key.isEmpty();
    return cellsOf(unnamed ? QStringLiteral("（未設定）") : row.key, row.figures);
}

QStringList DailyTotalCells(const DailyReport& report)
{
    return cellsOf(QStringLiteral("合計"), report.total);
}

void FillDailyGrid(GridData& grid, const DailyReport& report)
{
    grid.setRedraw(false);
    grid.clear();
    grid.setRows(static_cast<int>(report.rows.size()) + 3);
    const QStringList headers = DailyHeaders(report.grouping);
    for (int c = 0; c < headers.size(); ++c) {
        grid.setTextAt(0, c, headers[c]);
        grid.setCellAlignmentAt(0, c, Qt::AlignHCenter | Qt::AlignTop);
        grid.setColAlignment(c, c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
    int r = 1;
    const auto write = [&](const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c)
            grid.setTextAt(r, c, cells[c]);
        ++r;
    };
    for (const DailyRow& row : report.rows)
        write(DailyCells(report, row));
    write(DailyTotalCells(report));
    grid.setRedraw(true);
}
