#include "analysis/TrendTexts.h"

#include <QStringBuilder>

QString TrendRangeCaption(int count)
{
    return count > 0 ? u"最近 " % QString::number(count) % u" 期" : QStringLiteral("全部");
}

QString TrendDefinitions(const DrawHistory& history, Game game, int historyDraws, int rangeDraws)
{
    QString text = u"遺漏：該位置上次開出這個號碼後已過的期數，依全部 " % QString::number(historyDraws) %
        u" 期" % GameName(game) % u"計算（開出當期為 0，未曾開出留空）；目前遺漏為最新一期之後。出現次數、最大連出（連續開出的期數）、"
        u"最大遺漏與平均遺漏（未開出期數 ÷（出現次數＋1），四捨五入）只算所列的 " %
        QString::number(rangeDraws) % u" 期；圖中虛線是機會均等時每個號碼應有的次數（" % QString::number(rangeDraws) %
        u" ÷ 10）。";
    const int missing = history.missingOf(game);
    const int unfit = history.unfitOf(game);
    if (missing > 0)
        text += u"\n" % QString::number(missing) % u" 期沒有" % GameName(game) % u"號碼，不列入。";
    if (unfit > 0)
        text += (missing > 0 ? u"" : u"\n") % QString::number(unfit) % u" 期" % GameName(game) %
            u"號碼不合格式（由其他程式存入），不列入。";
    return text;
}
