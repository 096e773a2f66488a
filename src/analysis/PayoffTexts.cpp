#include "analysis/PayoffTexts.h"

#include <QLocale>
#include <QStringBuilder>

#include <cmath>

QString MoneyText(double amount)
{
    const double rounded = std::round(amount * 100) / 100;
    QString text = QLocale(QLocale::English, QLocale::UnitedStates).toString(rounded, 'f', 2);
    if (text.endsWith(QStringLiteral(".00")))
        text.chop(3);
    else if (text.endsWith(u'0'))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString PercentText(double probability)
{
    const double percent = probability * 100;
    if (percent <= 0)
        return QStringLiteral("0");
    int decimals = 2;
    if (percent < 1)
        decimals = std::min(12, 2 - static_cast<int>(std::floor(std::log10(percent))));
    QString text = QString::number(percent, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // Never "100" for a chance that is not certain.
    if (text == QStringLiteral("100") && probability < 1)
        return QStringLiteral("99.99");
    return text;
}

QString CostText(const PayoffSummary& s)
{
    return u"投注金額 " % MoneyText(static_cast<double>(s.cost)) % u" 元";
}

QString ChanceText(const PayoffSummary& s)
{
    return u"中獎機率 " % PercentText(s.winChance) % u"%（至少中一注），回本機率 " % PercentText(s.returnChance) %
        u"%（獎金不少於投注金額）";
}

QString ExpectedText(const PayoffSummary& s)
{
    return u"期望獎金 " % MoneyText(s.expected) % u" 元，為投注金額的 " % PercentText(s.expectedShare) % u"%";
}

QString RangeText(const PayoffSummary& s)
{
    return u"最高 " % MoneyText(static_cast<double>(s.highest)) % u" 元（機率 " % PercentText(s.highestChance) %
        u"%），最低 " % MoneyText(static_cast<double>(s.lowest)) % u" 元（機率 " % PercentText(s.lowestChance) % u"%）";
}

void FillPayoffGrid(GridData& grid, const PrizeDistribution& d)
{
    grid.setRedraw(false);
    grid.clear();
    grid.setRows(2);
    grid.setTextAt(0, 0, QStringLiteral("獎金"));
    grid.setTextAt(0, 1, QStringLiteral("機率"));
    grid.setTextAt(0, 2, QStringLiteral("累積機率"));
    const int distinct = static_cast<int>(d.values.size());
    const int shown = distinct > MaxPayoffRows ? MaxPayoffRows - 1 : distinct;
    const bool rest = distinct > shown;
    grid.setRows(1 + shown + (rest ? 1 : 0) + 1);
    std::uint64_t atLeast = 0;
    for (int r = 0; r < shown; ++r) {
        const auto i = static_cast<std::size_t>(distinct - 1 - r);
        atLeast += d.counts[i];
        grid.setTextAt(r + 1, 0, MoneyText(static_cast<double>(d.values[i])));
        grid.setTextAt(r + 1, 1, PercentText(d.probability(i)) % u'%');
        grid.setTextAt(r + 1, 2, PercentText(static_cast<double>(atLeast) / static_cast<double>(d.total)) % u'%');
    }
    if (rest) {
        const std::uint64_t others = d.total - atLeast;
        grid.setTextAt(shown + 1, 0, QStringLiteral("其他"));
        grid.setTextAt(shown + 1, 1, PercentText(static_cast<double>(others) / static_cast<double>(d.total)) % u'%');
        grid.setTextAt(shown + 1, 2, QStringLiteral("100%"));
    }
    grid.setRedraw(true);
}

void FillBacktestGrid(GridData& grid, const DrawHistory& history, const Backtest& b)
{
    grid.setRedraw(false);
    grid.clear();
    grid.setRows(2);
    const QString headers[BacktestColumns] = {QStringLiteral("期別"),   QStringLiteral("開獎日期"), QStringLiteral("四星彩"),
                                              QStringLiteral("三星彩"), QStringLiteral("中獎注數"), QStringLiteral("獎金"),
                                              QStringLiteral("累計損益")};
    for (int c = 0; c < BacktestColumns; ++c)
        grid.setTextAt(0, c, headers[c]);
    grid.setRows(static_cast<int>(b.rows.size()) + 2);
    const QString none = QStringLiteral("—");
    for (std::size_t i = 0; i < b.rows.size(); ++i) {
        const BacktestRow& row = b.rows[i];
        const HistoryDraw& draw = history.draws[static_cast<std::size_t>(row.draw)];
        const int r = static_cast<int>(i) + 1;
        grid.setTextAt(r, 0, draw.vouNo);
        grid.setTextAt(r, 1, draw.date);
        grid.setTextAt(r, 2, row.star4 ? QString::number(draw.star4).rightJustified(4, u'0') : none);
        grid.setTextAt(r, 3, row.star3 ? QString::number(draw.star3).rightJustified(3, u'0') : none);
        grid.setNumberAt(r, 4, row.winners);
        grid.setTextAt(r, 5, MoneyText(static_cast<double>(row.prize)));
        grid.setTextAt(r, 6, MoneyText(static_cast<double>(row.cumulative)));
        if (row.cost > 0 && row.prize >= row.cost)
            grid.setCellBackColorsAt(r, 1, BacktestColumns - 1, Yellow);
    }
    grid.setRedraw(true);
}

QString BacktestTotalText(const Backtest& b)
{
    return QString::number(b.rows.size()) % u" 期共投注 " % MoneyText(static_cast<double>(b.cost)) % u" 元，獎金 " %
        MoneyText(static_cast<double>(b.prize)) % u" 元，損益 " % MoneyText(static_cast<double>(b.profit())) % u" 元";
}

QString BaselineText(const Backtest& b)
{
    if (b.rows.empty())
        return {};
    const BacktestRow& last = b.rows.back();
    return u"依機率期望損益 " % MoneyText(last.expected) % u" 元；九成的情況介於 " % MoneyText(last.low) % u" 元與 " %
        MoneyText(last.high) % u" 元" %
        (b.exactBand ? QStringLiteral("（逐期精確卷積）") : QStringLiteral("（以常態近似）"));
}

QString BacktestRulesText(const Backtest& b)
{
    QString text = QStringLiteral("每一期都依現行規則（2024 年起）對獎，包括 2024 年以前的期別。");
    if (b.without4 > 0)
        text += QString::number(b.without4) % u" 期沒有四星彩號碼，該期不計四星彩。";
    if (b.without3 > 0)
        text += QString::number(b.without3) % u" 期沒有三星彩號碼，該期不計三星彩。";
    return text;
}
