#pragma once

#include "records/ledger/LedgerStore.h"

#include <QDateTime>
#include <QString>

#include <functional>

class RecordsDatabase;

// "收款" and "派彩" of 帳務: each checks what was typed, writes one LEDGER
// entry and returns the message to show; empty when the entry was written or
// the user declined.

// Asks a Yes/No question titled "提示訊息"; true for Yes.
using LedgerQuestion = std::function<bool(const QString& question)>;

struct LedgerRequest {
    QString customerNo; // the customer whose account is shown; empty: none chosen
    LedgerKind kind = LedgerKind::Payment;
    QString amountText; // txtAmount
    QString note; // txtNote
    bool correction = false; // chkCorrect: takes back an earlier entry of that kind
    QString counter; // [SHOP] COUNTER
    QDateTime time; // when it is written
};

inline constexpr char16_t NoCustomerMessage[] = u"請先選擇客戶 !!";
inline constexpr char16_t AmountMessage[] = u"金額要大於 0 !!";
inline constexpr char16_t PayoutQuestion[] = u"派彩金額大於應付獎金,確定要派彩嗎?";
inline constexpr char16_t CustomerDeletedMessage[] = u"客戶資料已被刪除,無法記帳 !!";

// The amount of txtAmount: a whole number of 元 from 1 to MaxLedgerAmount
// (blanks at the ends allowed); 0 for any other text.
qint64 LedgerAmount(const QString& text);

inline constexpr char16_t CorrectionNote[] = u"更正";

// Writes the entry. A payout larger than the prizes owed (read afresh, so
// that entries of other counters count) is asked about first; No writes
// nothing. A correction is written with the amount negative and its note
// starting "更正" (the typed note after a blank, within the note's length).
QString RecordLedgerRequest(RecordsDatabase& db, const LedgerRequest& request, const LedgerQuestion& ask);
