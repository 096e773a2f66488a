#pragma once

#include "records/RecordsError.h"

#include <QDateTime>
#include <QString>

#include <vector>

class RecordsDatabase;

// LEDGER: the money a customer paid the shop (收款) and the prizes the shop
// paid the customer (派彩), one row per entry, written once and never changed
// or deleted. A mistake is corrected by an entry of the same kind and the
// other sign (a negative amount, noted "更正"), so the history stays whole.

enum class LedgerKind { Payment = 1, Payout = 2 }; // KIND: 收款, 派彩

inline constexpr int MaxLedgerNote = 40; // characters
inline constexpr qint64 MaxLedgerAmount = 99'999'999; // 元

struct LedgerEntry {
    QString customerNo; // CUSTOM_NO
    QString time; // ENTRY_TIME: yyyyMMddHHmmsszzz, local time
    LedgerKind kind = LedgerKind::Payment;
    qint64 amount = 0; // AMOUNT: whole 元, 1 .. MaxLedgerAmount; negative for a correction
    QString note; // NOTE: up to MaxLedgerNote characters
    QString counter; // COUNTER: [SHOP] COUNTER of the counter that wrote it; may be empty
};

// ENTRY_TIME of an entry written at `time`.
QString LedgerTimeText(const QDateTime& time);

// The characters of a note as the user counts them (a character outside the
// Basic Multilingual Plane counts once).
int NoteLength(const QString& note);

// The customer's entries, oldest first (in the order written within one
// millisecond). Rows another program wrote with a kind other than 1 or 2 or
// an amount that is not a whole number are left out.
RecordsError ReadLedgerEntries(RecordsDatabase& db, const QString& customerNo, std::vector<LedgerEntry>& out);

// Writes one entry in a transaction of its own, looking the customer up
// inside it first (another counter may have deleted it): CustomerMissing and
// nothing written when it is no longer stored. An entry whose amount is 0 or
// beyond MaxLedgerAmount either way, or whose note is too long, is never
// written (StatementFailed).
RecordsError WriteLedgerEntry(RecordsDatabase& db, const LedgerEntry& entry);
