// The edits and the delete of a stored period. Each takes the period's rows
// first and then changes them in place, in one transaction, so that two
// counters changing the same period meet on its rows: the second waits and
// then sees what the first did, and a period deleted meanwhile is not brought
// back. Every change takes NUMERIC before DRAW_RESULT, so two never wait on
// each other.
#include "records/RecordsDatabase.h"
#include "records/draws/DrawStore.h"

namespace {

// Whether the period has a row in the table, holding its rows until the
// transaction ends. A file's write transaction holds the whole file already;
// on a server the rows are locked, and a statement after this one sees what
// a counter it waited for committed.
RecordsError holdRows(Transaction& transaction, const char* table, qint64 vouNo, bool& stored)
{
    RecordsDatabase& db = transaction.database();
    const bool server = db.engine() == RecordsEngine::Server;
    const QByteArray sql =
        QByteArray("SELECT VOU_NO FROM ") + table + " WHERE VOU_NO = ?" + (server ? " FOR UPDATE" : " LIMIT 1");
    Statement stmt(db, sql.constData());
    stmt.bind(1, static_cast<double>(vouNo));
    const Statement::Step step = stmt.step();
    if (step == Statement::Step::Failed)
        return stmt.error();
    stored = stored || step == Statement::Step::Row;
    return RecordsError::None;
}

// Holds the period's rows of both tables; Missing when it has none.
RecordsError holdPeriod(Transaction& transaction, qint64 vouNo)
{
    bool stored = false;
    for (const char* table : {"NUMERIC", "DRAW_RESULT"})
        if (const RecordsError error = holdRows(transaction, table, vouNo, stored); error != RecordsError::None)
            return error;
    return stored ? RecordsError::None : RecordsError::Missing;
}

// Runs a change; the rows it changed, or -1 with *error set.
qint64 change(Statement& stmt, RecordsError* error)
{
    const qint64 rows = stmt.change();
    if (rows < 0)
        *error = stmt.error();
    return rows;
}

RecordsError run(Statement& stmt)
{
    return stmt.execute() ? RecordsError::None : stmt.error();
}

// The NUMERIC row of the period with those digits: updated when stored, else
// inserted; deleted when the period has no 4星彩 digits.
RecordsError putNumeric(RecordsDatabase& db, const DrawPeriod& period)
{
    RecordsError error = RecordsError::None;
    if (period.star4.isEmpty()) {
        Statement erase(db, "DELETE FROM NUMERIC WHERE VOU_NO = ?", StatementKind::Change);
        erase.bind(1, static_cast<double>(period.vouNo));
        return run(erase);
    }
    Statement update(db, "UPDATE NUMERIC SET NO1 = ?, NO2 = ?, NO3 = ?, NO4 = ? WHERE VOU_NO = ?", StatementKind::Change);
    for (int k = 0; k < 4; ++k)
        update.bind(1 + k, period.star4[k].unicode() - u'0');
    update.bind(5, static_cast<double>(period.vouNo));
    const qint64 rows = change(update, &error);
    if (rows != 0)
        return error;
    Statement insert(db, "INSERT INTO NUMERIC (VOU_NO, NO1, NO2, NO3, NO4) VALUES (?, ?, ?, ?, ?)", StatementKind::Change);
    insert.bind(1, static_cast<double>(period.vouNo));
    for (int k = 0; k < 4; ++k)
        insert.bind(2 + k, period.star4[k].unicode() - u'0');
    return run(insert);
}

// The DRAW_RESULT row of one game, as putNumeric does.
RecordsError putResult(RecordsDatabase& db, const DrawPeriod& period, Game game, const QString& digits)
{
    RecordsError error = RecordsError::None;
    if (digits.isEmpty()) {
        Statement erase(db, "DELETE FROM DRAW_RESULT WHERE VOU_NO = ? AND GAME = ?", StatementKind::Change);
        erase.bind(1, static_cast<double>(period.vouNo));
        erase.bind(2, static_cast<int>(game));
        return run(erase);
    }
    Statement update(db, "UPDATE DRAW_RESULT SET DRAW_DATE = ?, DIGITS = ? WHERE VOU_NO = ? AND GAME = ?", StatementKind::Change);
    update.bind(1, period.date);
    update.bind(2, digits);
    update.bind(3, static_cast<double>(period.vouNo));
    update.bind(4, static_cast<int>(game));
    const qint64 rows = change(update, &error);
    if (rows != 0)
        return error;
    Statement insert(db, "INSERT INTO DRAW_RESULT (VOU_NO, GAME, DRAW_DATE, DIGITS) VALUES (?, ?, ?, ?)", StatementKind::Change);
    insert.bind(1, static_cast<double>(period.vouNo));
    insert.bind(2, static_cast<int>(game));
    insert.bind(3, period.date);
    insert.bind(4, digits);
    return run(insert);
}

template <typename Change> RecordsError inTransaction(RecordsDatabase& db, Change change)
{
    Transaction transaction(db);
    if (transaction.beginError() != RecordsError::None)
        return transaction.beginError();
    const RecordsError error = change(transaction);
    return error == RecordsError::None ? transaction.commit() : error;
}

} // namespace

RecordsError ChangeDrawPeriod(RecordsDatabase& db, const DrawPeriod& period)
{
    if (CheckDrawPeriod(period) != DrawPeriodProblem::None)
        return RecordsError::StatementFailed;
    return inTransaction(db, [&](Transaction& transaction) {
        RecordsError error = holdPeriod(transaction, period.vouNo);
        if (error == RecordsError::None)
            error = putNumeric(db, period);
        if (error == RecordsError::None)
            error = putResult(db, period, Game::Star4, period.star4);
        if (error == RecordsError::None)
            error = putResult(db, period, Game::Star3, period.star3);
        return error;
    });
}

RecordsError ChangeStar4Digits(RecordsDatabase& db, qint64 vouNo, const std::array<int, 4>& digits)
{
    QString text;
    for (const int digit : digits) {
        if (digit < 0 || digit > 9)
            return RecordsError::StatementFailed;
        text += QChar(u'0' + digit);
    }
    return inTransaction(db, [&](Transaction&) {
        RecordsError error = RecordsError::None;
        Statement numeric(db, "UPDATE NUMERIC SET NO1 = ?, NO2 = ?, NO3 = ?, NO4 = ? WHERE VOU_NO = ?", StatementKind::Change);
        for (int k = 0; k < 4; ++k)
            numeric.bind(1 + k, digits[static_cast<std::size_t>(k)]);
        numeric.bind(5, static_cast<double>(vouNo));
        const qint64 rows = change(numeric, &error);
        if (rows <= 0)
            return rows == 0 ? RecordsError::Missing : error;
        // DRAW_RESULT's 4星彩 row, when the period has one, keeps the same digits.
        Statement result(db, "UPDATE DRAW_RESULT SET DIGITS = ? WHERE VOU_NO = ? AND GAME = ?", StatementKind::Change);
        result.bind(1, text);
        result.bind(2, static_cast<double>(vouNo));
        result.bind(3, static_cast<int>(Game::Star4));
        return change(result, &error) < 0 ? error : RecordsError::None;
    });
}

RecordsError DeleteDrawPeriod(RecordsDatabase& db, qint64 vouNo)
{
    return inTransaction(db, [&](Transaction& transaction) {
        const RecordsError error = holdPeriod(transaction, vouNo);
        return error == RecordsError::None ? EraseDrawPeriod(transaction, vouNo) : error;
    });
}
