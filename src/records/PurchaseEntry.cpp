#include "records/PurchaseEntry.h"

#include <algorithm>

namespace {

bool allDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The time stamp through the mask "0000/00/00-00:00:00": a digit text is
// padded on the left with zeros to 14 digits (longer ones keep their extra
// leading digits in the year); any other text stays as it is.
QString maskedDate(const QString& salDate)
{
    if (!allDigits(salDate))
        return salDate;
    const QString d = salDate.rightJustified(14, u'0');
    const qsizetype y = d.size() - 10; // digits of the year
    return d.left(y) % u'/' % d.mid(y, 2) % u'/' % d.mid(y + 2, 2) % u'-' % d.mid(y + 4, 2) % u':' % d.mid(y + 6, 2) %
        u':' % d.mid(y + 8, 2);
}

} // namespace

QString LaidOutSalDate(const QString& salDate)
{
    return maskedDate(salDate);
}

QString PurchaseEntryText(const QString& salDate, const QString& salNum)
{
    return maskedDate(salDate) % u' ' % salNum.rightJustified(5, u' ') % u'張';
}

QString SalDateFromEntry(const QString& entry)
{
    QString date = entry.left(20).trimmed();
    date.remove(u'/');
    date.remove(u':');
    date.remove(u'-');
    return date;
}
