#include "records/draws/DrawStore.h"

#include "records/RecordsDatabase.h"
#include "records/draws/PeriodNumber.h"

#include <QDate>

#include <algorithm>
#include <map>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A whole number stored in VOU_NO, or 0 when the text is none.
qint64 storedNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > 10 || !std::all_of(text.begin(), text.end(), isDigit))
        return 0;
    const qint64 value = text.toLongLong();
    return value >= 1 && value <= MaxPeriodNumber ? value : 0;
}

// One NUMERIC digit as stored: a whole number 0..9 (an INTEGER reads as
// "7"; a REAL such as "7.0" is the same digit).
std::optional<int> storedDigit(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value < 0 || value > 9 || value != static_cast<int>(value))
        return std::nullopt;
    return static_cast<int>(value);
}

struct Period {
    StoredDraw draw;
    bool inNumeric = false;
    bool dateSeen = false;
};

// Period numbers from `first` to `last`; every stored row when absent.
struct NumberRange {
    qint64 first;
    qint64 last;
};

// Runs the query over every stored row, or over the range's rows (the query
// then ends in "WHERE VOU_NO BETWEEN ? AND ?" before its ORDER BY), and hands
// each row to `read`.
template <typename Read>
RecordsError forEachRow(RecordsDatabase& db, const char* columns, const char* order,
                        const std::optional<NumberRange>& range, Read read)
{
    const QByteArray sql =
        QByteArray(columns) + (range ? " WHERE VOU_NO BETWEEN ? AND ?" : "") + " ORDER BY " + order;
    Statement stmt(db, sql.constData());
    if (range) {
        stmt.bind(1, static_cast<double>(range->first));
        stmt.bind(2, static_cast<double>(range->last));
    }
    for (;;) {
        switch (stmt.step()) {
        case Statement::Step::Row:
            read(stmt);
            break;
        case Statement::Step::Done:
            return RecordsError::None;
        case Statement::Step::Failed:
            return stmt.error();
        }
    }
}

RecordsError readNumeric(RecordsDatabase& db, std::map<QString, Period>& periods,
                         const std::optional<NumberRange>& range)
{
    return forEachRow(db, "SELECT VOU_NO, NO1, NO2, NO3, NO4 FROM NUMERIC", "VOU_NO", range, [&](const Statement& stmt) {
        Period& p = periods[stmt.text(0)];
        if (p.inNumeric)
            return; // the first row of a doubled number counts
        p.inNumeric = true;
        QString digits;
        bool fits = true;
        for (int k = 1; k <= 4; ++k) {
            const QString text = stmt.text(k);
            const std::optional<int> digit = storedDigit(text);
            fits = fits && digit.has_value();
            digits += digit ? QString::number(*digit) : (text.isEmpty() ? QStringLiteral("?") : text);
        }
        p.draw.star4 = digits;
        if (!fits)
            p.draw.faults |= BadStar4;
    });
}

RecordsError readDrawResults(RecordsDatabase& db, std::map<QString, Period>& periods,
                             const std::optional<NumberRange>& range)
{
    return forEachRow(db, "SELECT VOU_NO, GAME, DRAW_DATE, DIGITS FROM DRAW_RESULT", "VOU_NO, GAME DESC", range,
                      [&](const Statement& stmt) {
                          Period& p = periods[stmt.text(0)];
                          const QString game = stmt.text(1);
                          const QString date = stmt.text(2);
                          const QString digits = stmt.text(3);
                          if (game == u"4" && !p.inNumeric) {
                              p.draw.star4 = digits;
                              if (!IsDrawDigits(digits, 4))
                                  p.draw.faults |= BadStar4;
                          } else if (game == u"3") {
                              p.draw.star3 = digits;
                              if (!IsDrawDigits(digits, 3))
                                  p.draw.faults |= BadStar3;
                          } else if (game != u"4") {
                              return; // a game this program does not know
                          }
                          if (p.dateSeen && date != p.draw.date)
                              p.draw.faults |= BadDate;
                          if (!p.dateSeen)
                              p.draw.date = date;
                          p.dateSeen = true;
                          if (!date.isEmpty() && !IsDrawDate(date))
                              p.draw.faults |= BadDate;
                      });
}

template <typename Change> RecordsError inOwnTransaction(RecordsDatabase& db, Change change)
{
    Transaction transaction(db);
    if (transaction.beginError() != RecordsError::None)
        return transaction.beginError();
    const RecordsError error = change(transaction);
    return error == RecordsError::None ? transaction.commit() : error;
}

} // namespace

bool IsDrawDate(QStringView text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return false;
    for (const qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!isDigit(text[i]))
            return false;
    const auto number = [&](qsizetype from, qsizetype count) { return text.mid(from, count).toInt(); };
    return QDate(number(0, 4), number(5, 2), number(8, 2)).isValid();
}

bool IsDrawDigits(QStringView text, int count)
{
    return text.size() == count && std::all_of(text.begin(), text.end(), isDigit);
}

DrawPeriodProblem CheckDrawPeriod(const DrawPeriod& period)
{
    if (period.vouNo < 1 || period.vouNo > MaxPeriodNumber)
        return DrawPeriodProblem::BadNumber;
    if (!period.date.isEmpty() && !IsDrawDate(period.date))
        return DrawPeriodProblem::BadDate;
    if (!period.star4.isEmpty() && !IsDrawDigits(period.star4, 4))
        return DrawPeriodProblem::BadStar4;
    if (!period.star3.isEmpty() && !IsDrawDigits(period.star3, 3))
        return DrawPeriodProblem::BadStar3;
    if (period.star4.isEmpty() && period.star3.isEmpty())
        return DrawPeriodProblem::Empty;
    return DrawPeriodProblem::None;
}

qint64 StoredDraw::number() const
{
    return faults & BadVouNo ? 0 : storedNumber(vouNo);
}

QString DrawFaultMessage(const StoredDraw& draw)
{
    if (draw.fits())
        return {};
    QStringList what;
    if (draw.faults & BadVouNo)
        what << QStringLiteral("期數");
    if (draw.faults & BadDate)
        what << QStringLiteral("開獎日期");
    if (draw.faults & BadStar4)
        what << QStringLiteral("四星彩號碼");
    if (draw.faults & BadStar3)
        what << QStringLiteral("三星彩號碼");
    return QStringLiteral("第 ") % draw.vouNo % QStringLiteral(" 期的") % what.join(u'、') %
        QStringLiteral("有誤,\r\n請在開獎結果中修改 !!");
}

namespace {

RecordsError listPeriods(RecordsDatabase& db, const std::optional<NumberRange>& range, std::vector<StoredDraw>& out)
{
    out.clear();
    std::map<QString, Period> periods;
    RecordsError error = readNumeric(db, periods, range);
    if (error == RecordsError::None)
        error = readDrawResults(db, periods, range);
    if (error != RecordsError::None)
        return error;
    out.reserve(periods.size());
    for (auto& [vouNo, p] : periods) {
        p.draw.vouNo = vouNo;
        if (storedNumber(vouNo) == 0)
            p.draw.faults |= BadVouNo;
        out.push_back(std::move(p.draw));
    }
    // Newest first; numbers that do not fit last.
    std::stable_sort(out.begin(), out.end(),
                     [](const StoredDraw& a, const StoredDraw& b) { return a.number() > b.number(); });
    return RecordsError::None;
}

} // namespace

RecordsError ListDrawPeriods(RecordsDatabase& db, std::vector<StoredDraw>& out)
{
    return listPeriods(db, std::nullopt, out);
}

RecordsError ListDrawPeriodsBetween(RecordsDatabase& db, qint64 first, qint64 last, std::vector<StoredDraw>& out)
{
    return listPeriods(db, NumberRange{first, last}, out);
}

RecordsError FindDrawPeriod(RecordsDatabase& db, qint64 vouNo, std::optional<StoredDraw>& out)
{
    out.reset();
    std::vector<StoredDraw> all;
    const RecordsError error = ListDrawPeriods(db, all);
    for (StoredDraw& draw : all)
        if (draw.number() == vouNo && vouNo != 0) {
            out = std::move(draw);
            break;
        }
    return error;
}

DrawPeriodWriter::DrawPeriodWriter(Transaction& transaction)
    : eraseResults_(transaction.database(), "DELETE FROM DRAW_RESULT WHERE VOU_NO = ?", StatementKind::Change)
    , eraseNumeric_(transaction.database(), "DELETE FROM NUMERIC WHERE VOU_NO = ?", StatementKind::Change)
    , insertResult_(transaction.database(),
                    "INSERT INTO DRAW_RESULT (VOU_NO, GAME, DRAW_DATE, DIGITS) VALUES (?, ?, ?, ?)",
                    StatementKind::RowsInsert)
    , insertNumeric_(transaction.database(), "INSERT INTO NUMERIC (VOU_NO, NO1, NO2, NO3, NO4) VALUES (?, ?, ?, ?, ?)",
                     StatementKind::RowsInsert)
{
}

RecordsError DrawPeriodWriter::run(Statement& stmt)
{
    const bool done = stmt.execute();
    const RecordsError error = done ? RecordsError::None : stmt.error();
    stmt.reset();
    return error;
}

RecordsError DrawPeriodWriter::erase(qint64 vouNo)
{
    for (Statement* stmt : {&eraseResults_, &eraseNumeric_}) {
        stmt->bind(1, static_cast<double>(vouNo));
        if (const RecordsError error = run(*stmt); error != RecordsError::None)
            return error;
    }
    return RecordsError::None;
}

RecordsError DrawPeriodWriter::insertResult(const DrawPeriod& period, Game game, const QString& digits)
{
    insertResult_.bind(1, static_cast<double>(period.vouNo));
    insertResult_.bind(2, static_cast<int>(game));
    insertResult_.bind(3, period.date);
    insertResult_.bind(4, digits);
    return run(insertResult_);
}

RecordsError DrawPeriodWriter::insertNumeric(const DrawPeriod& period)
{
    insertNumeric_.bind(1, static_cast<double>(period.vouNo));
    for (int k = 0; k < 4; ++k)
        insertNumeric_.bind(2 + k, period.star4[k].unicode() - u'0');
    return run(insertNumeric_);
}

RecordsError DrawPeriodWriter::write(const DrawPeriod& period)
{
    if (CheckDrawPeriod(period) != DrawPeriodProblem::None)
        return RecordsError::StatementFailed;
    const RecordsError error = erase(period.vouNo);
    return error == RecordsError::None ? insertRows(period) : error;
}

RecordsError DrawPeriodWriter::insert(const DrawPeriod& period)
{
    if (CheckDrawPeriod(period) != DrawPeriodProblem::None)
        return RecordsError::StatementFailed;
    return insertRows(period);
}

RecordsError DrawPeriodWriter::insertRows(const DrawPeriod& period)
{
    RecordsError error = RecordsError::None;
    if (!period.star4.isEmpty()) {
        error = insertResult(period, Game::Star4, period.star4);
        if (error == RecordsError::None)
            error = insertNumeric(period);
    }
    if (error == RecordsError::None && !period.star3.isEmpty())
        error = insertResult(period, Game::Star3, period.star3);
    return error;
}

RecordsError WriteDrawPeriod(Transaction& transaction, const DrawPeriod& period)
{
    return DrawPeriodWriter(transaction).write(period);
}

RecordsError EraseDrawPeriod(Transaction& transaction, qint64 vouNo)
{
    return DrawPeriodWriter(transaction).erase(vouNo);
}

RecordsError StoreDrawPeriod(RecordsDatabase& db, const DrawPeriod& period)
{
    return inOwnTransaction(db, [&](Transaction& t) { return WriteDrawPeriod(t, period); });
}

RecordsError StoreNewDrawPeriod(RecordsDatabase& db, const DrawPeriod& period)
{
    return inOwnTransaction(db, [&](Transaction& t) { return DrawPeriodWriter(t).insert(period); });
}
