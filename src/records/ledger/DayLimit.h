#pragma once

#include "records/RecordsError.h"

#include <QString>

class RecordsDatabase;
struct Purchase;

// A customer's daily limit (CUSTOM_H.DAY_LIMIT, "每日上限"): the most the
// customer buys in one calendar day, as the sum of PLAY_AMT of the rows
// saved that day.

// The stored limit of the customer as decimal text; empty for none (or no
// such customer).
RecordsError CustomerDayLimit(RecordsDatabase& db, const QString& customerNo, QString& limit);

// What "存檔" asks before it saves `purchase`: "本日購買將超過上限 N 元,仍要存檔嗎?"
// when its customer carries a limit N and the purchases of its day
// (SAL_DATE's date) with this one would come to more; else empty.
RecordsError DayLimitQuestion(RecordsDatabase& db, const Purchase& purchase, QString& question);
