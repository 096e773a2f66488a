#pragma once

#include <QStringView>

#include <array>

// The twelve slip geometry values in twips (1/1440 inch), in the printer's
// coordinates: origin at the top-left corner of the drawable area, x to the
// right, y downwards. Field names are the keys of the settings files.
struct PrintGeometry {
    double TOP = 2220; // y of the top edge of bet area 1's play-type row
    double LEFT = 320; // x of the left edge of mark position 0 in bet area 1
    double DOT_W = 180; // width of one mark
    double DOT_H = 180; // height of one mark
    double DOT2DOT_W = 125; // horizontal gap between neighbouring marks
    double DOT2DOT_H = 130; // vertical gap between neighbouring mark rows
    double PLAY2DOT = 420; // from the play-type row's bottom to digit row 1's top
    double DOT2AMT = 420; // from the third digit row's bottom to the amount row
    double FIX = 15; // skew correction: x shift per bet area below the first
    double PLAY = 1800; // play-type position; kept but not drawn with
    double MD = 1900; // y of the first multi-draw row's top edge
    double P_HEIGHT = 2130; // distance between the same row of two bet areas

    // Field i in file order (TOP, LEFT, ..., P_HEIGHT), i = 0..11.
    double& field(int i);
    double field(int i) const;

    friend bool operator==(const PrintGeometry&, const PrintGeometry&) = default;

private:
    const double& fieldRef(int i) const;
};

inline constexpr int PrintGeometryFieldCount = 12;

// The keys of the fields, in file order.
inline constexpr std::array<QStringView, PrintGeometryFieldCount> PrintGeometryKeys = {
    u"TOP",      u"LEFT",    u"DOT_W", u"DOT_H", u"DOT2DOT_W", u"DOT2DOT_H",
    u"PLAY2DOT", u"DOT2AMT", u"FIX",   u"PLAY",  u"MD",        u"P_HEIGHT"};

// The two pre-printed slips.
enum class SlipType { ThreeStar, FourStar };

// Base name of the slip's settings file: "3Star" or "4Star".
QStringView SlipBaseName(SlipType slip);
// Bet areas per slip: 6 on the three-digit slip, 5 on the four-digit slip.
int BetAreaCount(SlipType slip);
// Digit rows per bet area: 3 or 4.
int DigitRowCount(SlipType slip);
// "3Star" is the three-digit slip; any other name (an empty one included)
// the four-digit slip.
SlipType SlipTypeOfBaseName(QStringView baseName);
// The slip a play type prints on, decided by the first character of its
// print caption: "3星..." the three-digit slip, anything else the four-digit.
SlipType SlipTypeOfPlay(int play);

// Multi-draw choices j = 0..11 ("加注 2期" .. "加注24期").
inline constexpr int MultiDrawChoiceCount = 12;

struct SlipPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const SlipPoint&, const SlipPoint&) = default;
};

// A filled rectangle from (x1, y1) to (x2, y2).
struct SlipRect {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    friend bool operator==(const SlipRect&, const SlipRect&) = default;
};

// Pure slip geometry. Bet areas k count from 1, positions p from 0 (left) to
// 9, digit rows c from 1 to 4. Double precision throughout.

// x of position p in bet area k.
double PositionX(const PrintGeometry& g, int betArea, int position);
// y of digit row c in bet area k.
double DigitRowY(const PrintGeometry& g, int betArea, int row);
// y of the amount row in bet area k.
double AmountRowY(const PrintGeometry& g, int betArea);
// Top-left corner of the bet-number text of bet area k.
SlipPoint BetNumberOrigin(const PrintGeometry& g, int betArea);
// Top-left corner of the multi-draw mark for choice j (0..11) on a slip of
// `betAreas` bet areas.
SlipPoint MultiDrawOrigin(const PrintGeometry& g, int betAreas, int choice);

// Top-left corner of the mark for digit d (0..9) of row c: position 9 - d.
SlipPoint DigitMarkOrigin(const PrintGeometry& g, int betArea, int row, int digit);
// Top-left corner of the mark for amount choice a (1..10): position 10 - a.
SlipPoint AmountMarkOrigin(const PrintGeometry& g, int betArea, int amountChoice);

// The mark with top-left corner `origin`: DOT_W wide, DOT_H high.
SlipRect MarkRect(const PrintGeometry& g, SlipPoint origin);
