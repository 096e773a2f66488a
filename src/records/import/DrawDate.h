#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

enum class DrawDateProblem { None, NotADate, NoSuchDay };

struct DrawDateReading {
    DrawDateProblem problem = DrawDateProblem::NotADate;
    QDate date; // valid when problem is None
};

// Reads a draw date in one of the forms of the results files: 2024/08/31,
// 2024-08-31, or the ROC year form 113/08/31 (year + 1911). Month and day
// may have one digit; blanks around the text are ignored. A date of the
// right form that does not exist (2023/02/29) is NoSuchDay.
DrawDateReading ReadDrawDate(QStringView text);

// A date as the draw store keeps it: yyyy-MM-dd.
QString StoredDrawDate(QDate date);

// A date typed in any of those forms as the draw store keeps it; a text that
// reads as no date stays as typed (to be checked as such).
QString StoredDrawDateText(const QString& typed);
