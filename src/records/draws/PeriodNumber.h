#pragma once

#include <QString>
#include <QStringView>

// The draw period number of txtVou_No: digits only, a whole number of at
// most MaxPeriodNumber (the range of the NUMERIC.VOU_NO column), so that a
// number is stored as typed or refused, never stored as another number.
inline constexpr qint64 MaxPeriodNumber = 2147483647;

// True when every character is one of the digits "0" to "9" (an empty text
// counts as digits only).
bool IsDigitsOnly(QStringView text);

enum class PeriodNumberProblem { None, Empty, NotDigits, TooLarge };

struct PeriodNumberReading {
    PeriodNumberProblem problem = PeriodNumberProblem::Empty;
    qint64 value = 0; // valid when problem is None
};

// Reads the period number field; leading zeros are allowed.
PeriodNumberReading ReadPeriodNumber(QStringView text);

// The message shown for a refused period number; empty for None.
QString PeriodNumberMessage(PeriodNumberProblem problem);
