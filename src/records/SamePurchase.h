#pragma once

#include "records/PurchaseBet.h"
#include "records/RecordsError.h"

#include <QString>

class RecordsDatabase;

// The newest stored purchase of the purchase's customer that holds exactly
// its rows (play code, amount, row number and digits, row for row), so that
// saving it again would store the same bets twice. `salDate` is its time
// stamp, empty when there is none or the purchase has no rows.
RecordsError FindSamePurchase(RecordsDatabase& db, const Purchase& purchase, QString& salDate);
