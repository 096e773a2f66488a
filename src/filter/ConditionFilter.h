#pragma once

#include "combine/DigitForms.h"
#include "combine/PlayTypes.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

class GridData;
class ResultSet;
struct Selection;

// "條件刪除": conditions over the digits of each bet. Two groups of the same
// conditions: 0 "四星" judges the grids of play types 0 and 1, 1 "三星" those
// of play types 2, 3 and 4.
inline constexpr int ConditionGroupCount = 2;
inline constexpr std::array<QStringView, ConditionGroupCount> ConditionGroupCaptions = {u"四星", u"三星"};

constexpr int ConditionGroupOfPlay(int play)
{
    return isFourDigit(play) ? 0 : 1;
}
constexpr int ConditionGroupDigits(int group)
{
    return group == 0 ? 4 : 3;
}
// Largest sum of a bet's digits: 36 for four digits, 27 for three.
constexpr int ConditionGroupMaxSum(int group)
{
    return 9 * ConditionGroupDigits(group);
}

constexpr int ConditionFormCount(int group)
{
    return group == 0 ? 5 : 3;
}

inline constexpr QStringView SumRangeFault = u"和值範圍有誤 !!";
inline constexpr QStringView SpanRangeFault = u"跨度範圍有誤 !!";
inline constexpr QStringView RoadsFault = u"012路比例格式有誤 !!";
inline constexpr QStringView MustRepeatFault = u"膽碼不可重複 !!";

// The most characters each field takes: a sum bound, a span bound, 膽碼 and
// each 殺號 field, and the 012路 ratios.
inline constexpr int SumFieldLength = 2;
inline constexpr int SpanFieldLength = 1;
inline constexpr int DigitsFieldLength = 10;
inline constexpr int RoadsFieldLength = 100;
// The characters the 012路 field takes: digits, ":" and "," (the full-width
// "：" and "，" read as the same).
bool IsRoadsChar(QChar c);

// The conditions of one group as the window holds them: the fields' texts
// and the boxes' ticks. The start state removes nothing.
struct BetConditions {
    // 和值 and 跨度 bounds: digits, empty for no bound.
    QString sumMin, sumMax, spanMin, spanMax;
    // Kept counts of odd digits and of big digits (5 to 9), index = count
    // 0..digits; a three-digit group uses 0..3.
    std::array<bool, 5> oddCounts{true, true, true, true, true};
    std::array<bool, 5> bigCounts{true, true, true, true, true};
    // 012路: kept ratios of the counts of digits of remainder 0, 1 and 2
    // modulo 3, as "2:1:1,1:2:1"; empty for any.
    QString roads;
    // Kept forms in the order of FourDigitForms or ThreeDigitForms.
    std::array<bool, 5> forms{true, true, true, true, true};
    // 膽碼: digits a bet must hold, any one of them ("含任一") or all ("全含").
    QString must;
    bool mustAll = false;
    // 殺號: per position (第一柱 ...), the digits that may not stand there.
    std::array<QString, 4> kill;
    // "不要連號": no two digits d and d + 1 (0-1 to 8-9) in one bet.
    bool noRun = false;

    bool operator==(const BetConditions&) const = default;
};

struct FilterConditions {
    std::array<BetConditions, ConditionGroupCount> groups;

    bool operator==(const FilterConditions&) const = default;
};

// The conditions read into tests of bets. A bet is kept when it passes every
// condition of its group, reading its digits as they stand in the row.
class ConditionTest {
public:
    // Nothing when a condition is faulty: `fault` then names the first one
    // (四星 before 三星; 和值, 跨度, 012路, 膽碼). A bound that is not
    // digits only is a range fault; characters other than digits in 膽碼 and
    // 殺號 are not read.
    static std::optional<ConditionTest> Make(const FilterConditions& conditions, QString* fault = nullptr);

    // Whether a bet of the group's number of digits, each 0..9, is kept.
    bool keeps(int group, std::span<const int> digits) const;
    // Whether bet row `row` of the grid of `play` is kept. A row whose digit
    // cells do not all hold one digit is not a bet of digits and is kept.
    bool keepsRow(const GridData& grid, int row, int play) const;

private:
    struct Group {
        int digits = 4;
        double sumLow = 0, sumHigh = 36, spanLow = 0, spanHigh = 9;
        unsigned oddMask = 0, bigMask = 0, formMask = 0;
        // Bit r0 * 5 + r1 for each kept count of 0路 and 1路 digits.
        std::uint32_t roadsMask = 0;
        unsigned mustMask = 0;
        bool mustAll = false;
        std::array<unsigned, 4> killMasks{};
        bool noRun = false;
    };
    std::array<Group, ConditionGroupCount> groups_;
};

// The first faulty condition's message, empty when every one can be used.
QString ConditionsFault(const FilterConditions& conditions);

// What the conditions keep and remove over the ticked play types, or the
// fault that stops them.
struct ConditionCount {
    int kept = 0;
    int removed = 0;
    QString fault;
};
ConditionCount CountConditions(const FilterConditions& conditions, const ResultSet& results,
                               const Selection& selection);
// "保留 N 注，刪除 M 注", or the fault.
QString ConditionCountText(const ConditionCount& count);

// "刪除": in the grids of the ticked play types removes every bet that
// fails, renumbers the rest and rewrites the totals, as the deletion methods
// do; returns what was kept and removed. A faulty condition changes nothing
// and is returned as the count's fault.
ConditionCount ApplyConditions(const FilterConditions& conditions, ResultSet& results, const Selection& selection);
