#include "records/ledger/LedgerStore.h"

#include "records/RecordsDatabase.h"
#include "records/RecordsStatements.h"
#include "records/StatementRows.h"

QString LedgerTimeText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyyMMddHHmmsszzz"));
}

int NoteLength(const QString& note)
{
    int length = 0;
    for (qsizetype i = 0; i < note.size(); ++i) {
        if (note[i].isHighSurrogate() && i + 1 < note.size() && note[i + 1].isLowSurrogate())
            ++i;
        ++length;
    }
    return length;
}

RecordsError ReadLedgerEntries(RecordsDatabase& db, const QString& customerNo, std::vector<LedgerEntry>& out)
{
    out.clear();
    // ENTRY_TIME to the millisecond; entries of one millisecond in the order
    // they are stored (the file's row order; the server's physical order).
    Statement stmt(db, db.engine() == RecordsEngine::File
                       ? "SELECT ENTRY_TIME, KIND, AMOUNT, NOTE, COUNTER FROM LEDGER WHERE CUSTOM_NO = ?"
                         " ORDER BY ENTRY_TIME, rowid"
                       : "SELECT ENTRY_TIME, KIND, AMOUNT, NOTE, COUNTER FROM LEDGER WHERE CUSTOM_NO = ?"
                         " ORDER BY ENTRY_TIME, ctid");
    stmt.bind(1, customerNo);
    const RecordsError error = ReadStatementRows(stmt, out, [&](const Statement& s) {
        bool kindRead = false;
        bool amountRead = false;
        const int kind = s.text(1).toInt(&kindRead);
        const qint64 amount = s.text(2).toLongLong(&amountRead);
        const bool fits = kindRead && (kind == 1 || kind == 2) && amountRead;
        return LedgerEntry{fits ? customerNo : QString(), s.text(0), static_cast<LedgerKind>(kind), amount, s.text(3),
                           s.text(4)};
    });
    // Rows that do not fit keep no customer number.
    std::erase_if(out, [](const LedgerEntry& e) { return e.customerNo.isEmpty(); });
    return error;
}

RecordsError WriteLedgerEntry(RecordsDatabase& db, const LedgerEntry& entry)
{
    if (entry.amount == 0 || entry.amount < -MaxLedgerAmount || entry.amount > MaxLedgerAmount || NoteLength(entry.note) > MaxLedgerNote ||
        entry.customerNo.isEmpty())
        return RecordsError::StatementFailed;
    Transaction transaction(db);
    if (transaction.beginError() != RecordsError::None)
        return transaction.beginError();
    bool stored = false;
    if (const RecordsError error = LockedCustomerExists(transaction, entry.customerNo, stored);
        error != RecordsError::None)
        return error;
    if (!stored)
        return RecordsError::CustomerMissing;
    Statement stmt(db, "INSERT INTO LEDGER (CUSTOM_NO, ENTRY_TIME, KIND, AMOUNT, NOTE, COUNTER) VALUES (?, ?, ?, ?, ?, ?)");
    stmt.bind(1, entry.customerNo);
    stmt.bind(2, entry.time);
    stmt.bind(3, static_cast<int>(entry.kind));
    stmt.bind(4, static_cast<double>(entry.amount));
    stmt.bind(5, entry.note);
    stmt.bind(6, entry.counter);
    if (!stmt.execute())
        return stmt.error();
    return transaction.commit();
}
