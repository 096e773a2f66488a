#include "records/ledger/LedgerActions.h"

#include "records/ledger/CustomerLedger.h"

#include <algorithm>

qint64 LedgerAmount(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 12 ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    const qint64 amount = digits.toLongLong();
    return amount >= 1 && amount <= MaxLedgerAmount ? amount : 0;
}

QString RecordLedgerRequest(RecordsDatabase& db, const LedgerRequest& request, const LedgerQuestion& ask)
{
    if (request.customerNo.isEmpty())
        return QString::fromUtf16(NoCustomerMessage);
    const qint64 amount = LedgerAmount(request.amountText);
    if (amount == 0)
        return QString::fromUtf16(AmountMessage);
    QString note = request.note;
    if (request.correction)
        note = note.isEmpty() ? QString::fromUtf16(CorrectionNote) : QString::fromUtf16(CorrectionNote) + u' ' + note;
    if (NoteLength(note) > MaxLedgerNote)
        return QStringLiteral("備註最多 %1 個字 !!").arg(request.correction ? MaxLedgerNote - 3 : MaxLedgerNote);
    if (request.kind == LedgerKind::Payout && !request.correction) {
        CustomerLedger ledger;
        if (const RecordsError error = ReadCustomerLedger(db, request.customerNo, ledger); error != RecordsError::None)
            return RecordsErrorMessage(error);
        if (static_cast<double>(amount) > ledger.prizeOwed && !ask(QString::fromUtf16(PayoutQuestion)))
            return {};
    }
    const LedgerEntry entry{request.customerNo, LedgerTimeText(request.time), request.kind,
                            request.correction ? -amount : amount, note, request.counter};
    const RecordsError error = WriteLedgerEntry(db, entry);
    if (error == RecordsError::CustomerMissing)
        return QString::fromUtf16(CustomerDeletedMessage);
    return RecordsErrorMessage(error);
}
