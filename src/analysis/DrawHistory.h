#pragma once

#include "records/PrizeTables.h"
#include "records/draws/DrawStore.h"

#include <QString>

#include <vector>

// The stored draws of both games as the analyses read them: oldest first,
// each game's digits as one number (0498 is 498) or absent. A value another
// program stored that does not fit is never read as a number: the game is
// absent there and counted as unfit.
inline constexpr int NoDraw = -1;

struct HistoryDraw {
    QString vouNo;
    QString date;
    int star4 = NoDraw; // 0..9999
    int star3 = NoDraw; // 0..999

    int digits(Game game) const { return game == Game::Star4 ? star4 : star3; }
};

struct DrawHistory {
    std::vector<HistoryDraw> draws; // oldest first
    // Periods without a game's digits, and periods whose stored values for a
    // game do not fit; index 0 四星彩, 1 三星彩.
    int missing[2] = {};
    int unfit[2] = {};

    int missingOf(Game game) const { return missing[game == Game::Star4 ? 0 : 1]; }
    int unfitOf(Game game) const { return unfit[game == Game::Star4 ? 0 : 1]; }
};

// From ListDrawPeriods' list (newest first).
DrawHistory DrawHistoryOf(const std::vector<StoredDraw>& newestFirst);

// Reads every stored period through the records layer.
RecordsError ReadDrawHistory(RecordsDatabase& db, DrawHistory& out);

// The digits of one game's draws, oldest first, with their rows in `draws`.
struct GameDraws {
    Game game = Game::Star4;
    std::vector<int> values;
    std::vector<int> rows; // index into DrawHistory::draws
};
GameDraws GameDrawsOf(const DrawHistory& history, Game game);

// Digit `position` (0 = the leftmost) of a game's value.
inline int DigitAt(int value, int digits, int position)
{
    static constexpr int powers[] = {1, 10, 100, 1000};
    return value / powers[digits - 1 - position] % 10;
}
