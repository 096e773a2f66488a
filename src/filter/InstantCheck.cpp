#include "filter/InstantCheck.h"

#include "base/GridData.h"
#include "base/NumberText.h"
#include "combine/ResultSet.h"

#include <span>

namespace {

constexpr std::array<QStringView, PlayCount> CheckLabels = {u"四星正彩 ", u"四星組彩 ", u"三星正彩 ", u"三星組彩 ",
                                                            u"三星對彩 "};

bool rowWins(const GridData& grid, int row, std::span<const double> draw)
{
    std::array<int, 4> digits{};
    if (draw.size() <= digits.size() && grid.digitsAt(row, 1, std::span(digits).first(draw.size()))) {
        for (std::size_t k = 0; k < draw.size(); ++k)
            if (digits[k] != draw[k])
                return false;
        return true;
    }
    for (std::size_t k = 0; k < draw.size(); ++k)
        if (grid.numberAt(row, static_cast<int>(k) + 1) != draw[k])
            return false;
    return true;
}

int checkGrid(GridData& grid, std::span<const double> draw)
{
    int wins = 0;
    for (int r = 1; r <= grid.itemCount(); ++r) {
        const bool won = rowWins(grid, r, draw);
        wins += won ? 1 : 0;
        grid.setCellBackColorsAt(r, 1, grid.cols() - 1, won ? Yellow : White);
    }
    return wins;
}

} // namespace

InstantCheckResult RunInstantCheck(ResultSet& results, const std::array<bool, PlayCount>& plays,
                                   const std::array<QString, 4>& draw)
{
    std::array<double, 4> digits{};
    for (std::size_t k = 0; k < digits.size(); ++k)
        digits[k] = NumberFromText(draw[k]);

    InstantCheckResult result;
    for (int play = 0; play < PlayCount; ++play) {
        GridData& grid = results.grid(play);
        grid.setRedraw(false);
        if (plays[play]) {
            const auto used = static_cast<std::size_t>(PlayTypes[play].digits);
            result.wins[play] = checkGrid(grid, std::span<const double>(digits).first(used));
        }
        grid.setRedraw(true);
    }
    result.lines = InstantCheckLines(result.wins);
    return result;
}

QStringList InstantCheckLines(const std::array<int, PlayCount>& wins)
{
    int total = 0;
    for (const int w : wins)
        total += w;
    QStringList lines;
    lines << QStringLiteral("共中獎 ") % QString::number(total) % QStringLiteral("張");
    lines << QString(48, u'-');
    for (int play = 0; play < PlayCount; ++play)
        if (wins[play] > 0)
            lines << CheckLabels[play].toString() % RightAligned(wins[play], 4) % QStringLiteral(" 張");
    return lines;
}
