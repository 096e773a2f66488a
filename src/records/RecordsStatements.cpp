#include "records/RecordsStatements.h"

#include "records/PrizeTables.h"
#include "records/RecordsDatabase.h"
#include "records/StatementRows.h"

namespace {

// The outcome of a change that must find its row: Missing when it changed none.
RecordsError counted(qint64 rows, const Statement& stmt)
{
    return rows < 0 ? stmt.error() : rows == 0 ? RecordsError::Missing : RecordsError::None;
}

RecordsError run(Statement& stmt)
{
    return stmt.execute() ? RecordsError::None : stmt.error();
}

constexpr const char* StoredBetColumns =
    "SELECT CUSTOM_NO, SAL_DATE, PLAY_MODE, PLAY_AMT, PLAY_SEQ, NO1, NO2, NO3, NO4 FROM CUSTOM_D";

StoredBet readStoredBet(const Statement& stmt)
{
    return {stmt.text(0), stmt.text(1), stmt.text(2),
            stmt.text(3), stmt.text(4), {stmt.text(5), stmt.text(6), stmt.text(7), stmt.text(8)}};
}

RecordsError deleteCustomer(RecordsDatabase& db, const QString& number)
{
    Statement stmt(db, "DELETE FROM CUSTOM_H WHERE CUSTOM_NO = ?", StatementKind::Change);
    stmt.bind(1, number);
    return run(stmt);
}

// DAY_LIMIT: a whole number of 元 in range, else no limit (Null).
void bindDayLimit(Statement& stmt, int index, const QString& dayLimit)
{
    bool whole = false;
    const qlonglong limit = dayLimit.toLongLong(&whole);
    if (whole && limit >= 0 && limit <= MaxDayLimit)
        stmt.bind(index, static_cast<double>(limit));
    else
        stmt.bindNull(index);
}

RecordsError insertCustomer(RecordsDatabase& db, const CustomerRecord& customer)
{
    Statement stmt(db,
                   "INSERT INTO CUSTOM_H (CUSTOM_NO, CUSTOM_NAME, TEL1, TEL2, MEMO1, DAY_LIMIT)"
                   " VALUES (?, ?, ?, ?, ?, ?)",
                   StatementKind::Change);
    stmt.bind(1, customer.number);
    stmt.bind(2, customer.name);
    stmt.bind(3, customer.tel1);
    stmt.bind(4, customer.tel2);
    stmt.bind(5, customer.memo);
    bindDayLimit(stmt, 6, customer.dayLimit);
    return run(stmt);
}

RecordsError deleteCustomerPurchases(RecordsDatabase& db, const QString& customerNo)
{
    Statement stmt(db, "DELETE FROM CUSTOM_D WHERE CUSTOM_NO = ?", StatementKind::Change);
    stmt.bind(1, customerNo);
    return run(stmt);
}

constexpr const char* InsertPurchaseRowSql = "INSERT INTO CUSTOM_D (CUSTOM_NO, SAL_DATE, PLAY_MODE, PLAY_AMT, PLAY_SEQ,"
                                             " NO1, NO2, NO3, NO4, COUNTER) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

void bindBet(Statement& stmt, const PurchaseBet& bet)
{
    stmt.bind(3, bet.playMode);
    stmt.bind(4, bet.playAmt);
    stmt.bind(5, bet.playSeq);
    for (int k = 0; k < 4; ++k)
        stmt.bind(6 + k, bet.digits[k]);
}

RecordsError deleteDraw(RecordsDatabase& db, double vouNo)
{
    Statement stmt(db, "DELETE FROM NUMERIC WHERE VOU_NO = ?", StatementKind::Change);
    stmt.bind(1, vouNo);
    return run(stmt);
}

RecordsError insertDraw(RecordsDatabase& db, double vouNo, const std::array<double, 4>& digits)
{
    Statement stmt(db, "INSERT INTO NUMERIC (VOU_NO, NO1, NO2, NO3, NO4) VALUES (?, ?, ?, ?, ?)", StatementKind::Change);
    stmt.bind(1, vouNo);
    for (int k = 0; k < 4; ++k)
        stmt.bind(2 + k, digits[k]);
    return run(stmt);
}

// Every row of the purchase through one prepared insert; the customer and
// time stamp are bound once.
RecordsError insertPurchaseRows(RecordsDatabase& db, const Purchase& purchase)
{
    Statement stmt(db, InsertPurchaseRowSql, StatementKind::RowsInsert);
    stmt.bind(1, purchase.customerNo);
    stmt.bind(2, purchase.salDate);
    stmt.bind(10, purchase.counter);
    for (const PurchaseBet& bet : purchase.bets) {
        bindBet(stmt, bet);
        if (!stmt.execute())
            return stmt.error();
        stmt.reset();
    }
    return RecordsError::None;
}

// Runs the steps in one transaction; the first failure undoes them all.
template <typename... Steps> RecordsError inTransaction(RecordsDatabase& db, Steps... steps)
{
    Transaction transaction(db);
    if (transaction.beginError() != RecordsError::None)
        return transaction.beginError();
    RecordsError error = RecordsError::None;
    ((error = error == RecordsError::None ? steps() : error), ...);
    return error == RecordsError::None ? transaction.commit() : error;
}

} // namespace

RecordsError CustomerList(RecordsDatabase& db, std::vector<CustomerRecord>& out)
{
    Statement stmt(db, "SELECT CUSTOM_NO, CUSTOM_NAME, TEL1, TEL2, MEMO1, DAY_LIMIT FROM CUSTOM_H ORDER BY CUSTOM_NO");
    return ReadStatementRows(stmt, out, [](const Statement& s) {
        return CustomerRecord{s.text(0), s.text(1), s.text(2), s.text(3), s.text(4), s.text(5)};
    });
}

RecordsError CustomerExists(RecordsDatabase& db, const QString& number, bool& found)
{
    Statement stmt(db, "SELECT CUSTOM_NO FROM CUSTOM_H WHERE CUSTOM_NO = ? LIMIT 1");
    stmt.bind(1, number);
    return StatementFindsRow(stmt, found);
}

RecordsError InsertCustomer(RecordsDatabase& db, const CustomerRecord& customer)
{
    return insertCustomer(db, customer);
}

RecordsError DeleteCustomer(RecordsDatabase& db, const QString& number)
{
    return deleteCustomer(db, number);
}

RecordsError DeleteCustomerPurchases(RecordsDatabase& db, const QString& customerNo)
{
    return deleteCustomerPurchases(db, customerNo);
}

RecordsError PurchaseList(RecordsDatabase& db, const QString& customerNo, std::vector<PurchaseSummary>& out)
{
    Statement stmt(db,
                   "SELECT SAL_DATE, count(*) AS SAL_NUM FROM CUSTOM_D WHERE CUSTOM_NO = ?"
                   " GROUP BY SAL_DATE ORDER BY SAL_DATE");
    stmt.bind(1, customerNo);
    return ReadStatementRows(stmt, out, [](const Statement& s) { return PurchaseSummary{s.text(0), s.text(1)}; });
}

RecordsError PurchaseRows(RecordsDatabase& db, const QString& customerNo, const QString& salDate,
                          std::vector<StoredBet>& out)
{
    const QByteArray sql =
        QByteArray(StoredBetColumns) + " WHERE CUSTOM_NO = ? AND SAL_DATE = ? ORDER BY PLAY_MODE, PLAY_SEQ";
    Statement stmt(db, sql.constData());
    stmt.bind(1, customerNo);
    stmt.bind(2, salDate);
    // Every row holds exactly the two texts searched for: share them.
    return ReadStatementRows(stmt, out, [&](const Statement& s) {
        return StoredBet{customerNo, salDate,   s.text(2),
                         s.text(3),  s.text(4), {s.text(5), s.text(6), s.text(7), s.text(8)}};
    });
}

RecordsError DeletePurchase(RecordsDatabase& db, const QString& customerNo, const QString& salDate)
{
    Statement stmt(db, "DELETE FROM CUSTOM_D WHERE CUSTOM_NO = ? AND SAL_DATE = ?", StatementKind::Change);
    stmt.bind(1, customerNo);
    stmt.bind(2, salDate);
    return run(stmt);
}

RecordsError InsertPurchaseRow(RecordsDatabase& db, const QString& customerNo, const QString& salDate,
                               const PurchaseBet& bet)
{
    Statement stmt(db, InsertPurchaseRowSql, StatementKind::Change);
    stmt.bind(1, customerNo);
    stmt.bind(2, salDate);
    bindBet(stmt, bet);
    stmt.bind(10, QString());
    return run(stmt);
}

WinningCondition WinningConditionOf(int playMode)
{
    const PlayCode* code = PlayCodeOf(playMode);
    return code ? WinningCondition{code->compared, code->firstDrawColumn} : WinningCondition{0, 1};
}

namespace {

// " AND ..." for the scope, and its values bound from `index` on.
QByteArray scopeSql(const WinningScope& scope)
{
    QByteArray sql;
    if (scope.kind != WinningScope::AllCustomers)
        sql += " AND CUSTOM_NO = ?";
    if (scope.kind == WinningScope::OnePurchase)
        sql += " AND SAL_DATE = ?";
    if (!scope.fromSalDate.isEmpty())
        sql += " AND SAL_DATE >= ?";
    if (!scope.untilSalDate.isEmpty())
        sql += " AND SAL_DATE < ?";
    return sql;
}

void bindScope(Statement& stmt, int index, const WinningScope& scope)
{
    if (scope.kind != WinningScope::AllCustomers)
        stmt.bind(index++, scope.customerNo);
    if (scope.kind == WinningScope::OnePurchase)
        stmt.bind(index++, scope.salDate);
    if (!scope.fromSalDate.isEmpty())
        stmt.bind(index++, scope.fromSalDate);
    if (!scope.untilSalDate.isEmpty())
        stmt.bind(index++, scope.untilSalDate);
}

} // namespace

RecordsError MatchingRows(RecordsDatabase& db, int playMode, std::span<const DigitTest> tests,
                          const WinningScope& scope, std::vector<StoredBet>& out, bool ordered)
{
    static const char* const digitTests[] = {" AND NO1 = ?", " AND NO2 = ?", " AND NO3 = ?", " AND NO4 = ?"};
    QByteArray sql = QByteArray(StoredBetColumns) + " WHERE PLAY_MODE = ?";
    for (const DigitTest& test : tests) {
        if (test.column < 1 || test.column > 4) {
            out.clear();
            return RecordsError::StatementFailed;
        }
        sql += digitTests[test.column - 1];
    }
    sql += scopeSql(scope);
    if (ordered)
        sql += " ORDER BY CUSTOM_NO, SAL_DATE, PLAY_SEQ";

    Statement stmt(db, sql.constData());
    int index = 1;
    stmt.bind(index++, playMode);
    for (const DigitTest& test : tests)
        stmt.bind(index++, test.value);
    bindScope(stmt, index, scope);
    return ReadStatementRows(stmt, out, readStoredBet);
}

RecordsError CountRows(RecordsDatabase& db, std::span<const int> playModes, const WinningScope& scope, int& count)
{
    count = 0;
    if (playModes.empty())
        return RecordsError::None;
    QByteArray sql = "SELECT count(*) FROM CUSTOM_D WHERE PLAY_MODE IN (?";
    for (std::size_t i = 1; i < playModes.size(); ++i)
        sql += ", ?";
    sql += ")" + scopeSql(scope);
    Statement stmt(db, sql.constData());
    int index = 1;
    for (const int mode : playModes)
        stmt.bind(index++, mode);
    bindScope(stmt, index, scope);
    if (stmt.step() != Statement::Step::Row)
        return stmt.error();
    count = stmt.text(0).toInt();
    return RecordsError::None;
}

RecordsError WinningRows(RecordsDatabase& db, int playMode, const std::array<int, 4>& draw, const WinningScope& scope,
                         std::vector<StoredBet>& out)
{
    out.clear();
    const WinningCondition condition = WinningConditionOf(playMode);
    std::array<DigitTest, 4> tests{};
    for (int k = 0; k < condition.count; ++k)
        tests[static_cast<std::size_t>(k)] = {k + 1, draw[static_cast<std::size_t>(condition.firstDrawColumn - 1 + k)]};
    if (condition.count == 0)
        return RecordsError::None;
    return MatchingRows(db, playMode,
                        std::span<const DigitTest>(tests).first(static_cast<std::size_t>(condition.count)), scope, out);
}

RecordsError DrawList(RecordsDatabase& db, std::vector<DrawRecord>& out)
{
    Statement stmt(db, "SELECT VOU_NO, NO1, NO2, NO3, NO4 FROM NUMERIC ORDER BY VOU_NO");
    return ReadStatementRows(stmt, out, [](const Statement& s) {
        return DrawRecord{s.text(0), {s.text(1), s.text(2), s.text(3), s.text(4)}};
    });
}

RecordsError DrawExists(RecordsDatabase& db, double vouNo, bool& found)
{
    Statement stmt(db, "SELECT VOU_NO FROM NUMERIC WHERE VOU_NO = ? LIMIT 1");
    stmt.bind(1, vouNo);
    return StatementFindsRow(stmt, found);
}

RecordsError InsertDraw(RecordsDatabase& db, double vouNo, const std::array<double, 4>& digits)
{
    return insertDraw(db, vouNo, digits);
}

RecordsError DeleteDraw(RecordsDatabase& db, double vouNo)
{
    return deleteDraw(db, vouNo);
}

RecordsError DeleteCustomerWithPurchases(RecordsDatabase& db, const QString& number)
{
    return inTransaction(
        db,
        [&] {
            // The customer row first: a save waiting on it then finds the
            // customer gone, and one that went first has its rows deleted here.
            Statement stmt(db, "DELETE FROM CUSTOM_H WHERE CUSTOM_NO = ?", StatementKind::Change);
            stmt.bind(1, number);
            return counted(stmt.change(), stmt);
        },
        [&] { return deleteCustomerPurchases(db, number); });
}

RecordsError ReplaceCustomer(RecordsDatabase& db, const CustomerRecord& customer)
{
    // An update of the stored row: a delete at another counter waiting on
    // it deletes the edited row, and an edit after a delete changes nothing.
    Statement stmt(db, "UPDATE CUSTOM_H SET CUSTOM_NAME = ?, TEL1 = ?, TEL2 = ?, MEMO1 = ?, DAY_LIMIT = ? WHERE CUSTOM_NO = ?",
                   StatementKind::Change);
    stmt.bind(1, customer.name);
    stmt.bind(2, customer.tel1);
    stmt.bind(3, customer.tel2);
    stmt.bind(4, customer.memo);
    bindDayLimit(stmt, 5, customer.dayLimit);
    stmt.bind(6, customer.number);
    return inTransaction(db, [&] { return counted(stmt.change(), stmt); });
}

RecordsError ReplaceDraw(RecordsDatabase& db, double vouNo, const std::array<double, 4>& digits)
{
    Statement stmt(db, "UPDATE NUMERIC SET NO1 = ?, NO2 = ?, NO3 = ?, NO4 = ? WHERE VOU_NO = ?", StatementKind::Change);
    for (int k = 0; k < 4; ++k)
        stmt.bind(1 + k, digits[k]);
    stmt.bind(5, vouNo);
    return inTransaction(db, [&] { return counted(stmt.change(), stmt); });
}

RecordsError SavePurchase(RecordsDatabase& db, const Purchase& purchase)
{
    return inTransaction(db, [&] { return insertPurchaseRows(db, purchase); });
}

RecordsError LockedCustomerExists(Transaction& transaction, const QString& number, bool& found)
{
    RecordsDatabase& db = transaction.database();
    if (db.engine() == RecordsEngine::File)
        return CustomerExists(db, number, found);
    // A second look sees the row an edit (delete, then insert) put in while
    // the first waited on the row it replaced.
    for (int look = 0; look < 2; ++look) {
        Statement stmt(db, "SELECT CUSTOM_NO FROM CUSTOM_H WHERE CUSTOM_NO = ? LIMIT 1 FOR UPDATE");
        stmt.bind(1, number);
        if (const RecordsError error = StatementFindsRow(stmt, found); error != RecordsError::None || found)
            return error;
    }
    return RecordsError::None;
}

RecordsError SaveCustomerPurchase(RecordsDatabase& db, const Purchase& purchase)
{
    Transaction transaction(db);
    if (transaction.beginError() != RecordsError::None)
        return transaction.beginError();
    // Another window may have deleted the customer since this one listed it.
    bool stored = false;
    RecordsError error = LockedCustomerExists(transaction, purchase.customerNo, stored);
    if (error == RecordsError::None)
        error = stored ? insertPurchaseRows(db, purchase) : RecordsError::CustomerMissing;
    return error == RecordsError::None ? transaction.commit() : error;
}
