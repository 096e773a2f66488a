#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <bitset>
#include <functional>
#include <unordered_set>

class GridData;
class ResultSet;
struct Selection;

// The six methods of the deletion menu, in button order (cmdDel1 to cmdDel6).
enum class DeletionMethod { PureOdd, PureEven, FourEqual, ThreeEqual, TwoEqual, SameNumber };

inline constexpr std::array<DeletionMethod, 6> AllDeletionMethods = {
    DeletionMethod::PureOdd,    DeletionMethod::PureEven, DeletionMethod::FourEqual,
    DeletionMethod::ThreeEqual, DeletionMethod::TwoEqual, DeletionMethod::SameNumber};

inline constexpr QStringView DeletionDoneMessage = u"刪除完畢 !";
inline constexpr QStringView DeletionNote = u"注意 ! 刪除法只會對正彩及三彩做刪除";

// The caption of the method's button: "純奇數", "純偶數", "四柱同號", "三柱同號",
// "二柱同號" or "同號刪除".
QStringView DeletionCaption(DeletionMethod method);

// Whether the method walks the grid of a play type (when that play is
// ticked): "四柱同號" walks the four-digit grids only, the others all five.
bool DeletionWalksPlay(DeletionMethod method, int play);

// The seen table of "同號刪除": one serves a whole run across the grids.
class SeenKeys {
public:
    // Marks the key's value (the key read as a whole number) as seen and
    // tells whether it had been seen already. An empty key is never seen
    // and marks nothing.
    bool markSeen(QStringView key);
    // The same for a key already read as a whole number.
    bool markSeen(int value);

private:
    std::bitset<10000> flags_;
    // Values outside 0..9999, which only cells that are not single digits give.
    std::unordered_set<double> others_;
};

// The key of a bet row for "同號刪除": the texts of its digit cells joined
// left to right, sorted by SortString for the box plays 四星組彩 and 三星組彩.
QString SameNumberKey(const GridData& grid, int row, int play);

// Whether the method removes bet row `row` of the grid of `play`. The digit
// cells are columns 1 to cols() - 1. "同號刪除" consults and marks `seen`.
bool DeletionSelectsRow(DeletionMethod method, const GridData& grid, int row, int play, SeenKeys& seen);

// Whether a deletion removes bet row `row` of the grid of `play`.
using BetRowTest = std::function<bool(const GridData& grid, int row, int play)>;

// The walk every deletion shares. For each play type in order that `walks`:
// its grid's repainting is off meanwhile; when the play is ticked, every bet
// row that `selects` (rows top to bottom) is removed in one pass and the
// remaining bets are renumbered 1, 2, ..., the header and the trailing empty
// row kept. Then the totals are rewritten.
void RemoveSelectedBets(ResultSet& results, const Selection& selection, const std::function<bool(int play)>& walks,
                        const BetRowTest& selects);

// One press of a method's button: in the grids of its range whose play is
// ticked, removes every bet row the method selects (rows walked top to
// bottom, grids in play order), renumbers the remaining bets 1, 2, ...,
// keeps the header and the trailing empty row, and rewrites the totals.
// Returns the message to show, "刪除完畢 !".
QString RunDeletionMethod(DeletionMethod method, ResultSet& results, const Selection& selection);
