#include "records/PrizeTables.h"

#include "base/NumberText.h"

#include <algorithm>
#include <cmath>

int MatchingRunFromRight(QStringView bet, QStringView draw)
{
    int run = 0;
    for (qsizetype i = bet.size() - 1, j = draw.size() - 1; i >= 0 && j >= 0; --i, --j) {
        const QChar c = bet[i];
        if (c != draw[j] || c < u'0' || c > u'9')
            break;
        ++run;
    }
    return run;
}

PrizeEra PrizeEraOf(long long vouNo, QStringView drawDate)
{
    if (vouNo < From2024FirstPeriod || vouNo > NineDigitPeriodLimit)
        return PrizeEra::Before2024;
    // "yyyy-MM-dd" texts compare as the dates do.
    if (!drawDate.isEmpty() && drawDate < From2024FirstDate)
        return PrizeEra::Before2024;
    return PrizeEra::From2024;
}

QChar BetDigit(QStringView text)
{
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9')
        return text[0];
    const double value = NumberFromText(text);
    if (text.isEmpty() || value < 0 || value > 9 || value != std::trunc(value))
        return u'?';
    return QChar(u'0' + static_cast<int>(value));
}

QString BetDigits(const std::array<QString, 4>& stored, int count)
{
    count = std::clamp(count, 0, static_cast<int>(stored.size()));
    QString digits(count, Qt::Uninitialized);
    QChar* out = digits.data();
    for (int k = 0; k < count; ++k)
        out[k] = BetDigit(stored[static_cast<std::size_t>(k)]);
    return digits;
}

const PrizeTier* TierOfBet(Game game, QStringView bet, QStringView draw)
{
    if (bet.size() != GameDigits(game) || draw.size() != GameDigits(game))
        return nullptr;
    return PrizeTierOf(PrizeEra::From2024, game, MatchingRunFromRight(bet, draw));
}

QString RulesSummary(PrizeEra era)
{
    QString text;
    if (era == PrizeEra::From2024) {
        text = QStringLiteral("現行規則（2024 年起）：");
        Game game = Game::None;
        for (const PrizeTier& t : PrizeTiers) {
            if (t.era != era)
                continue;
            if (t.game != game) {
                if (game != Game::None)
                    text += u'；';
                text += GameName(t.game) + u' ';
                game = t.game;
            } else {
                text += u'、';
            }
            text += t.label + u' ' + QString::number(t.factor) + QStringLiteral(" 倍");
        }
        return text;
    }
    text = QStringLiteral("2024 年以前規則：");
    for (const PlayCode& c : PlayCodes) {
        if (c.code > 0)
            text += u'、';
        // " 前三彩中獎 " names the play "前三彩".
        text += c.label.trimmed().chopped(2) + u' ' + QString::number(c.factor) + QStringLiteral(" 倍");
    }
    return text;
}
