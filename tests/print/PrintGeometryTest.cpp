#include "print/PrintGeometry.h"
#include "support/TestGeometries.h"

#include <gtest/gtest.h>

namespace {

// With the defaults the horizontal pitch is 305 twips and the vertical 310.
const PrintGeometry Defaults{};

TEST(PrintGeometry, FieldsInFileOrder)
{
    PrintGeometry g;
    for (int i = 0; i < PrintGeometryFieldCount; ++i)
        g.field(i) = i + 1;
    EXPECT_EQ(g.TOP, 1);
    EXPECT_EQ(g.DOT2DOT_H, 6);
    EXPECT_EQ(g.PLAY2DOT, 7);
    EXPECT_EQ(g.FIX, 9);
    EXPECT_EQ(g.PLAY, 10);
    EXPECT_EQ(g.MD, 11);
    EXPECT_EQ(g.P_HEIGHT, 12);
    EXPECT_EQ(PrintGeometryKeys[10], u"MD");
}

TEST(SlipGeometry, PositionsAndRows)
{
    EXPECT_EQ(PositionX(Defaults, 1, 0), 320);
    EXPECT_EQ(PositionX(Defaults, 5, 9), 320 + 9 * 305 + 4 * 15);
    EXPECT_EQ(DigitRowY(Defaults, 1, 1), 2220 + 180 + 420);
    EXPECT_EQ(DigitRowY(Defaults, 2, 4), 2820 + 3 * 310 + 2130);
    EXPECT_EQ(AmountRowY(Defaults, 1), 2820 + 3 * 180 + 2 * 130 + 420);
    EXPECT_EQ(AmountRowY(Defaults, 6), 4040 + 5 * 2130);
    EXPECT_EQ(BetNumberOrigin(Defaults, 3), (SlipPoint{320 + 9.5 * 305 + 2 * 15, 4040 + 2 * 2130}));
}

TEST(SlipGeometry, MarksOfDigitsAmountsAndMultiDraw)
{
    // Digit 9 is the left-most position, digit 0 the right-most.
    EXPECT_EQ(DigitMarkOrigin(Defaults, 1, 1, 9), (SlipPoint{320, 2820}));
    EXPECT_EQ(DigitMarkOrigin(Defaults, 2, 3, 0), (SlipPoint{320 + 9 * 305 + 15, 2820 + 2 * 310 + 2130}));
    // Stake position 1 ("50") at position 9, position 10 ("1250") at 0.
    EXPECT_EQ(AmountMarkOrigin(Defaults, 1, 1), (SlipPoint{320 + 9 * 305, 4040}));
    EXPECT_EQ(AmountMarkOrigin(Defaults, 1, 10), (SlipPoint{320, 4040}));
    // Multi-draw: choices 0..8 at positions 9..1 of the first row, 9..11 at
    // 9, 8, 7 of the second; shifted by FIX per bet area of the slip.
    EXPECT_EQ(MultiDrawOrigin(Defaults, 5, 0), (SlipPoint{320 + 9 * 305 + 75, 1900}));
    EXPECT_EQ(MultiDrawOrigin(Defaults, 5, 8), (SlipPoint{320 + 305 + 75, 1900}));
    EXPECT_EQ(MultiDrawOrigin(Defaults, 6, 9), (SlipPoint{320 + 9 * 305 + 90, 2210}));
    EXPECT_EQ(MultiDrawOrigin(Defaults, 6, 11), (SlipPoint{320 + 7 * 305 + 90, 2210}));
    EXPECT_EQ(MarkRect(Defaults, {10, 20}), (SlipRect{10, 20, 190, 200}));
}

TEST(SlipGeometry, FollowsEveryField)
{
    // TOP 1000, LEFT 4300, DOT_W 60, DOT_H 50, DOT2DOT_W 300, DOT2DOT_H 250,
    // PLAY2DOT 100, DOT2AMT 520, FIX -3.5, MD 9050, P_HEIGHT 1520.
    const PrintGeometry g = SkewedGeometry();
    EXPECT_EQ(DigitMarkOrigin(g, 2, 2, 4), (SlipPoint{4300 + 5 * 360 - 3.5, 1000 + 50 + 100 + 300 + 1520}));
    EXPECT_EQ(AmountRowY(g, 1), 1000 + 50 + 100 + 150 + 500 + 520);
    EXPECT_EQ(MultiDrawOrigin(g, 5, 10), (SlipPoint{4300 + 8 * 360 - 17.5, 9050 + 300}));
    EXPECT_EQ(MarkRect(g, {0, 0}), (SlipRect{0, 0, 60, 50}));
}

TEST(SlipTypes, AreasRowsAndNames)
{
    EXPECT_EQ(BetAreaCount(SlipType::ThreeStar), 6);
    EXPECT_EQ(BetAreaCount(SlipType::FourStar), 5);
    EXPECT_EQ(DigitRowCount(SlipType::ThreeStar), 3);
    EXPECT_EQ(DigitRowCount(SlipType::FourStar), 4);
    EXPECT_EQ(SlipBaseName(SlipType::ThreeStar), u"3Star");
    EXPECT_EQ(SlipBaseName(SlipType::FourStar), u"4Star");
    EXPECT_EQ(SlipTypeOfBaseName(u"3Star"), SlipType::ThreeStar);
    EXPECT_EQ(SlipTypeOfBaseName(u""), SlipType::FourStar);
    const SlipType byPlay[] = {SlipType::FourStar, SlipType::FourStar, SlipType::ThreeStar, SlipType::ThreeStar,
                               SlipType::ThreeStar};
    for (int play = 0; play < 5; ++play)
        EXPECT_EQ(SlipTypeOfPlay(play), byPlay[play]) << play;
}

} // namespace
