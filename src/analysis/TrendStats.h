#pragma once

#include "analysis/DrawHistory.h"

#include <QString>

#include <cstdint>
#include <vector>

// The figures of a trend chart over one game's draws. Skips are counted over
// the whole history given: the skip of digit d at a position in a draw is
// the number of that game's draws since d last came there, up to and
// including this draw (0 in the draw that brings it); before its first
// appearance it is unknown. Counts, average skips and runs are counted over
// the range, the last `rangeCount` draws.
inline constexpr int UnknownSkip = -1;

struct TrendColumn {
    int count = 0; // 出現次數 in the range
    int averageSkip = UnknownSkip; // 平均遺漏: (range draws − count) ÷ (count + 1), rounded
    int maxSkip = UnknownSkip; // 最大遺漏: the largest skip shown in the range
    int maxRun = 0; // 最大連出: the longest run of consecutive draws of the range that bring it
    int currentSkip = UnknownSkip; // 目前遺漏: after the newest draw
};

struct TrendStats {
    int positions = 0; // 4 or 3
    int first = 0; // index of the range's first draw in the game's draws
    int rows = 0; // draws in the range
    // Per draw of the range, per column (position × 10 + digit): its skip.
    std::vector<std::int16_t> skips;
    std::vector<TrendColumn> columns; // positions × 10

    int skip(int row, int column) const { return skips[static_cast<std::size_t>(row * positions * 10 + column)]; }
};

// `values` are the game's draws oldest first; rangeCount 0 or more than
// there are means all of them.
TrendStats BuildTrendStats(const std::vector<int>& values, int positions, int rangeCount);

// The attributes of one draw.
struct DrawAttributes {
    int sum = 0; // 和值
    int span = 0; // 跨度: largest digit − smallest
    int odd = 0, even = 0; // 奇偶比
    int big = 0, small = 0; // 大小比: 5–9 against 0–4
    int road[3] = {}; // 012路比: digits ≡ 0, 1, 2 (mod 3)
    QString form; // 形態
};
DrawAttributes AttributesOf(int value, int positions);
