#pragma once

#include <QString>
#include <QStringView>

// Reads a text as a number by its leading numeric part: blanks and tabs are
// skipped, then an optional sign, digits and an optional fraction are read.
// A text that does not start with a number reads as 0. Values too large for a
// double read as the largest double of that sign.
double NumberFromText(QStringView text);

// The decimal text of x: whole numbers without a fraction or exponent.
QString DecimalText(double x);

// The one-character text of digit 0..9, the same shared text every time.
const QString& DigitText(int digit);

// F(x, n): the decimal text of x padded on the left with blanks to n
// characters; a longer text is kept whole.
QString RightAligned(double x, int width);
