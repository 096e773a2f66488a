#include "records/import/DrawDate.h"

#include <QList>

namespace {

// The value of 1 to maxDigits ASCII digits; -1 for anything else.
int smallNumber(QStringView text, int maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

DrawDateReading ReadDrawDate(QStringView text)
{
    text = text.trimmed();
    const QChar separator = text.contains(u'/') ? u'/' : u'-';
    const QList<QStringView> parts = text.split(separator);
    if (parts.size() != 3)
        return {DrawDateProblem::NotADate, {}};
    // Four year digits are the western year, one to three the ROC year.
    int year = smallNumber(parts[0], 4);
    const int month = smallNumber(parts[1], 2);
    const int day = smallNumber(parts[2], 2);
    if (year <= 0 || month < 0 || day < 0)
        return {DrawDateProblem::NotADate, {}};
    if (parts[0].size() < 4)
        year += 1911;
    const QDate date(year, month, day);
    if (!date.isValid())
        return {DrawDateProblem::NoSuchDay, {}};
    return {DrawDateProblem::None, date};
}

QString StoredDrawDate(QDate date)
{
    // Written out rather than through QDate::toString's general formatting.
    const auto two = [](int n) -> QString { return QString::number(n).rightJustified(2, u'0'); };
    return QString::number(date.year()).rightJustified(4, u'0') + u'-' + two(date.month()) + u'-' + two(date.day());
}

QString StoredDrawDateText(const QString& typed)
{
    const DrawDateReading date = ReadDrawDate(typed);
    return date.problem == DrawDateProblem::None ? StoredDrawDate(date.date) : typed;
}
