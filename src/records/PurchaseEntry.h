#pragma once

#include <QString>

// The time stamp through the mask "0000/00/00-00:00:00": a digit text is
// padded on the left with zeros to 14 digits (longer ones keep their extra
// leading digits in the year); any other text stays as it is.
QString PurchaseTimeText(const QString& salDate);

// One entry of a customer's purchase list: the time stamp laid out as
// "yyyy/mm/dd-hh:nn:ss", one blank, the row count right-aligned in five
// characters and "張".
QString PurchaseEntryText(const QString& salDate, const QString& salNum);

// The time stamp taken back from an entry: its first 20 characters, trimmed,
// without "/", ":" and "-".
QString SalDateFromEntry(const QString& entry);
