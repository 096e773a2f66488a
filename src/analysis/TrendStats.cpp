#include "analysis/TrendStats.h"

#include "combine/DigitForms.h"

#include <algorithm>
#include <array>

TrendStats BuildTrendStats(const std::vector<int>& values, int positions, int rangeCount)
{
    TrendStats stats;
    stats.positions = positions;
    const int total = static_cast<int>(values.size());
    stats.rows = rangeCount <= 0 || rangeCount > total ? total : rangeCount;
    stats.first = total - stats.rows;
    const int columns = positions * 10;
    stats.columns.assign(static_cast<std::size_t>(columns), {});
    stats.skips.assign(static_cast<std::size_t>(stats.rows) * static_cast<std::size_t>(columns), UnknownSkip);

    std::array<int, 40> last; // the draw that last brought each column
    last.fill(-1);
    std::array<int, 40> run{};
    for (int i = 0; i < total; ++i) {
        std::array<int, 4> drawn{};
        for (int p = 0; p < positions; ++p) {
            drawn[static_cast<std::size_t>(p)] = p * 10 + DigitAt(values[static_cast<std::size_t>(i)], positions, p);
            last[static_cast<std::size_t>(drawn[static_cast<std::size_t>(p)])] = i;
        }
        if (i < stats.first)
            continue;
        std::int16_t* row = &stats.skips[static_cast<std::size_t>(i - stats.first) * static_cast<std::size_t>(columns)];
        for (int c = 0; c < columns; ++c) {
            const int at = last[static_cast<std::size_t>(c)];
            TrendColumn& column = stats.columns[static_cast<std::size_t>(c)];
            const int skip = at < 0 ? UnknownSkip : i - at;
            row[c] = static_cast<std::int16_t>(std::min(skip, 32767));
            if (skip == 0) {
                ++column.count;
                column.maxRun = std::max(column.maxRun, ++run[static_cast<std::size_t>(c)]);
            } else {
                run[static_cast<std::size_t>(c)] = 0;
            }
            column.maxSkip = std::max(column.maxSkip, skip);
            if (i == total - 1)
                column.currentSkip = skip;
        }
    }
    for (TrendColumn& column : stats.columns)
        if (stats.rows > 0)
            column.averageSkip = ((stats.rows - column.count) * 2 + column.count + 1) / (2 * (column.count + 1));
    return stats;
}

DrawAttributes AttributesOf(int value, int positions)
{
    DrawAttributes a;
    std::array<int, 4> digits{};
    int low = 9, high = 0;
    for (int p = 0; p < positions; ++p) {
        const int d = DigitAt(value, positions, p);
        digits[static_cast<std::size_t>(p)] = d;
        a.sum += d;
        low = std::min(low, d);
        high = std::max(high, d);
        ++(d % 2 ? a.odd : a.even);
        ++(d >= 5 ? a.big : a.small);
        ++a.road[d % 3];
    }
    a.span = high - low;
    a.form = BetFormName(std::span<const int>(digits).first(static_cast<std::size_t>(positions))).toString();
    return a;
}
