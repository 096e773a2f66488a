#include "records/PurchaseEntry.h"

#include <algorithm>

namespace {

bool allDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QString PurchaseTimeText(const QString& salDate)
{
    if (!allDigits(salDate))
        return salDate;
    const QString d = salDate.rightJustified(14, u'0');
    const qsizetype y = d.size() - 10; // digits of the year
    return d.left(y) % u'/' % d.mid(y, 2) % u'/' % d.mid(y + 2, 2) % u'-' % d.mid(y + 4, 2) % u':' % d.mid(y + 6, 2) %
        u':' % d.mid(y + 8, 2);
}

QString PurchaseEntryText(const QString& salDate, const QString& salNum)
{
    return PurchaseTimeText(salDate) % u' ' % salNum.rightJustified(5, u' ') % u'張';
}

QString SalDateFromEntry(const QString& entry)
{
    QString date = entry.left(20).trimmed();
    date.remove(u'/');
    date.remove(u':');
    date.remove(u'-');
    return date;
}
