#pragma once

#include <QString>

// A time stamp laid out as "yyyy/mm/dd-hh:nn:ss" (the mask "0000/00/00-00:00:00");
// a text that is not all digits stays as it is.
QString LaidOutSalDate(const QString& salDate);

// One entry of a customer's purchase list: the time stamp laid out as
// "yyyy/mm/dd-hh:nn:ss", one blank, the row count right-aligned in five
// characters and "張".
QString PurchaseEntryText(const QString& salDate, const QString& salNum);

// The time stamp taken back from an entry: its first 20 characters, trimmed,
// without "/", ":" and "-".
QString SalDateFromEntry(const QString& entry);
