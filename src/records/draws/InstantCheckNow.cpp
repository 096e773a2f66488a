#include "records/draws/InstantCheckNow.h"

#include "base/GridData.h"
#include "base/NumberText.h"
#include "combine/ResultSet.h"
#include "records/draws/Winners.h"

#include <cmath>
#include <span>

namespace {

template <std::size_t N> QString drawDigits(const std::array<QString, N>& texts)
{
    QString digits;
    for (const QString& text : texts)
        digits += BetDigit(DecimalText(NumberFromText(text)));
    return digits;
}

int gameIndex(Game game)
{
    return game == Game::Star4 ? 0 : 1;
}

} // namespace

InstantCheckNowResult RunInstantCheckNow(ResultSet& results, const std::array<bool, PlayCount>& plays,
                                         const std::array<QString, PlayCount>& amounts,
                                         const std::array<QString, 4>& star4, const std::array<QString, 3>& star3)
{
    const QString drawn4 = drawDigits(star4);
    const QString drawn3 = drawDigits(star3);
    InstantCheckNowResult result;
    for (const PlayCode& code : PlayCodes) {
        if (!plays[static_cast<std::size_t>(code.code)])
            continue;
        GridData& grid = results.grid(code.code);
        const int n = GameDigits(code.game);
        const QString& drawn = code.game == Game::Star4 ? drawn4 : drawn3;
        const double amount = NumberFromText(amounts[static_cast<std::size_t>(code.code)]);
        result.unsoldTicked = result.unsoldTicked || code.game == Game::None;
        grid.setRedraw(false);
        QString bet(n, u'0');
        for (int r = 1; r <= grid.itemCount(); ++r) {
            const PrizeTier* tier = nullptr;
            if (code.game != Game::None) {
                for (int k = 0; k < n; ++k)
                    bet[k] = BetDigit(grid.textAt(r, k + 1));
                tier = TierOfBet(code.game, bet, drawn);
            }
            if (tier) {
                const auto g = static_cast<std::size_t>(gameIndex(code.game));
                const auto t = static_cast<std::size_t>(tier->tier - 1);
                ++result.counts[g][t];
                result.sums[g][t] += std::round(amount * tier->factor);
            }
            const CellColor color = tier ? Yellow : White;
            for (int c = 1; c < grid.cols(); ++c)
                grid.setCellBackColorAt(r, c, color);
        }
        grid.setRedraw(true);
    }
    for (std::size_t g = 0; g < 2; ++g)
        for (std::size_t t = 0; t < 3; ++t) {
            result.total += result.counts[g][t];
            result.prize += result.sums[g][t];
        }
    result.lines = InstantCheckNowLines(result);
    return result;
}

QStringList InstantCheckNowLines(const InstantCheckNowResult& result)
{
    QStringList lines;
    lines << QStringLiteral("共中獎 ") % QString::number(result.total) % QStringLiteral(" 注  獎金 ") %
            GroupedAmount(result.prize) % QStringLiteral(" 元");
    lines << QString(48, u'-');
    for (const Game game : {Game::Star4, Game::Star3})
        for (const PrizeTier& tier : PrizeTiers) {
            if (tier.era != PrizeEra::From2024 || tier.game != game)
                continue;
            const auto g = static_cast<std::size_t>(gameIndex(game));
            const auto t = static_cast<std::size_t>(tier.tier - 1);
            if (result.counts[g][t] > 0)
                lines << GameName(game) % tier.label % RightAligned(result.counts[g][t], 4) % QStringLiteral(" 注  ") %
                        GroupedAmount(result.sums[g][t]) % QStringLiteral(" 元");
        }
    if (result.unsoldTicked)
        lines << QStringLiteral("組彩、對彩 2024 年起停售，未對獎");
    return lines;
}
