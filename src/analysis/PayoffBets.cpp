#include "analysis/PayoffBets.h"

#include "combine/BetList.h"
#include "combine/PlayTypes.h"

#include <QStringBuilder>

#include <cmath>
#include <numeric>

long long GameBets::cost() const
{
    return std::accumulate(amounts.begin(), amounts.end(), 0LL);
}

namespace {

int betValue(const QString& digits, int count)
{
    if (digits.size() != count)
        return -1;
    int value = 0;
    for (const QChar c : digits) {
        const int d = c.unicode() - u'0';
        if (d < 0 || d > 9)
            return -1;
        value = value * 10 + d;
    }
    return value;
}

} // namespace

PayoffBets PayoffBetsOf(const BetList& list)
{
    PayoffBets out;
    for (const BetListPlay& play : list.plays) {
        const PlayCode* code = PlayCodeOf(play.play);
        if (!code || play.bets.isEmpty())
            continue;
        if (code->game == Game::None) {
            out.unsoldBets += play.count();
            out.unsoldPlays << PlayTypes[static_cast<std::size_t>(play.play)].name.toString();
            continue;
        }
        GameBets& bets = code->game == Game::Star4 ? out.star4 : out.star3;
        const long long amount = std::llround(play.amount);
        for (const QString& digits : play.bets) {
            bets.values.push_back(betValue(digits, GameDigits(code->game)));
            bets.amounts.push_back(amount);
        }
    }
    return out;
}

QString UnsoldBetsText(const PayoffBets& bets)
{
    if (bets.unsoldBets == 0)
        return {};
    return bets.unsoldPlays.join(u'、') % u" 2024 年起停售：" % QString::number(bets.unsoldBets) % u" 注不列入分析";
}
