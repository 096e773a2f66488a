#pragma once

#include <QStringView>

#include <array>

inline constexpr int PlayCount = 5;

// Play type index: selects the tick, stake list, multiplier list, tab and
// result grid of the same index.
enum Play : int { FourStraight = 0, FourBox = 1, ThreeStraight = 2, ThreeBox = 3, ThreePair = 4 };

struct PlayType {
    QStringView name; // tick and tab caption
    int digits; // digits per bet
    QStringView combinationLabel; // totals line label written by a combination run
    QStringView recountLabel; // totals line label written by RecountTotals

    constexpr int columnCount() const { return digits + 1; }
};

inline constexpr std::array<PlayType, PlayCount> PlayTypes = {{
    {u"四星正彩", 4, u"四星正彩 ", u"4星正彩   "},
    {u"四星組彩", 4, u"四星組彩 ", u"4星組彩"},
    {u"三星正彩", 3, u"三星正彩 ", u"3星正彩 "},
    {u"三星組彩", 3, u"三星組彩 ", u"3星組彩 "},
    {u"三星對彩", 3, u"三星對彩 ", u"3星對彩 "},
}};

constexpr bool isFourDigit(int play)
{
    return play == FourStraight || play == FourBox;
}

// Stake per bet and the multiplier shown for it, position by position.
inline constexpr int StakeCount = 11;
inline constexpr std::array<QStringView, StakeCount> AmountEntries = {u"25",  u"50",  u"75",  u"100", u"125", u"150",
                                                                      u"200", u"250", u"300", u"500", u"1250"};
inline constexpr std::array<QStringView, StakeCount> MultiplierEntries = {
    u"x 1", u"x 2", u"x 3", u"x 4", u"x 5", u"x 6", u"x 8", u"x10", u"x12", u"x20", u"x50"};

// Headers of the digit columns 1 to 4 of a result grid.
inline constexpr std::array<QStringView, 4> DigitColumnHeaders = {u"第一柱", u"第二柱", u"第三柱", u"第四柱"};
