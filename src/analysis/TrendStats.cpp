#include "analysis/TrendStats.h"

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
    std::array<int, 10> seen{};
    int low = 9, high = 0;
    for (int p = 0; p < positions; ++p) {
        const int d = DigitAt(value, positions, p);
        a.sum += d;
        low = std::min(low, d);
        high = std::max(high, d);
        ++(d % 2 ? a.odd : a.even);
        ++(d >= 5 ? a.big : a.small);
        ++a.road[d % 3];
        ++seen[static_cast<std::size_t>(d)];
    }
    a.span = high - low;
    int most = 0, kinds = 0;
    for (const int n : seen) {
        most = std::max(most, n);
        kinds += n > 0;
    }
    if (positions == 4) {
        if (most == 4)
            a.form = QStringLiteral("豹子");
        else if (most == 3)
            a.form = QStringLiteral("組4");
        else if (most == 2)
            a.form = kinds == 2 ? QStringLiteral("組6") : QStringLiteral("組12");
        else
            a.form = QStringLiteral("組24");
    } else {
        a.form = most == 3 ? QStringLiteral("豹子") : most == 2 ? QStringLiteral("組三") : QStringLiteral("組六");
    }
    return a;
}
