#include "records/ledger/DayLimit.h"

#include "base/NumberText.h"
#include "records/PurchaseBet.h"
#include "records/RecordsDatabase.h"
#include "records/RecordsStatements.h"
#include "records/StatementRows.h"

#include <QDate>
#include <QStringBuilder>


RecordsError CustomerDayLimit(RecordsDatabase& db, const QString& customerNo, QString& limit)
{
    limit.clear();
    Statement stmt(db, "SELECT DAY_LIMIT FROM CUSTOM_H WHERE CUSTOM_NO = ? LIMIT 1");
    stmt.bind(1, customerNo);
    bool found = false;
    const RecordsError error = StatementFindsRow(stmt, found);
    if (found)
        limit = stmt.text(0);
    return error;
}

RecordsError DayLimitQuestion(RecordsDatabase& db, const Purchase& purchase, QString& question)
{
    question.clear();
    QString limitText;
    if (const RecordsError error = CustomerDayLimit(db, purchase.customerNo, limitText); error != RecordsError::None)
        return error;
    const QDate day = QDate::fromString(purchase.salDate.left(8), QStringLiteral("yyyyMMdd"));
    if (limitText.isEmpty() || !day.isValid())
        return RecordsError::None;
    Statement stmt(db, "SELECT sum(PLAY_AMT) FROM CUSTOM_D WHERE CUSTOM_NO = ? AND SAL_DATE >= ? AND SAL_DATE < ?");
    stmt.bind(1, purchase.customerNo);
    stmt.bind(2, day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("000000"));
    stmt.bind(3, day.addDays(1).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("000000"));
    if (stmt.step() != Statement::Step::Row)
        return stmt.error();
    double total = NumberFromText(stmt.text(0));
    for (const PurchaseBet& bet : purchase.bets)
        total += bet.playAmt;
    const double limit = NumberFromText(limitText);
    if (total > limit)
        question = QStringLiteral("本日購買將超過上限 ") % DecimalText(limit) % QStringLiteral(" 元,仍要存檔嗎?");
    return RecordsError::None;
}
