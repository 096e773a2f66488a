#pragma once

#include <QString>
#include <QStringView>

#include <array>

// Every rule the records part knows about play codes and prizes, as data:
// the play-code table (what a stored PLAY_MODE means to the save, the
// customer tabs and the customer prize check) and the prize tiers of the
// rules in force since 2024. A change of the rules is an edit here.

// --- Play codes (CUSTOM_D.PLAY_MODE)
inline constexpr int PlayCodeCount = 5;

// A draw game: 4星彩 (four digits) or 3星彩 (three digits); GAME in DRAW_RESULT.
enum class Game : int { None = 0, Star3 = 3, Star4 = 4 };

struct PlayCode {
    int code; // PLAY_MODE; also the main window's play type index the save writes it from
    int digitsWritten; // NO1 .. NO<n> written by the save; the rest are 0
    QStringView tabCaption; // customer maintenance's tab (SSTab1)
    int digitsShown; // digit columns of that tab's grid
    // The customer prize check before 2024: NO1 .. NO<compared> against the
    // draw's columns firstDrawColumn .. (1-based).
    int compared;
    int firstDrawColumn;
    QStringView label; // its line label, " 正彩中獎 "
    int factor; // prize per 1 元 of PLAY_AMT
    // Under the rules in force the game a bet of this code is checked in;
    // None for the box and pair plays, sold no longer.
    Game game;
};

inline constexpr std::array<PlayCode, PlayCodeCount> PlayCodes = {{
    {0, 4, u"正彩", 4, 4, 1, u" 正彩中獎 ", 5000, Game::Star4},
    {1, 4, u"前三", 3, 3, 1, u" 前三彩中獎 ", 500, Game::None},
    {2, 3, u"後三", 3, 3, 2, u" 後三彩中獎 ", 500, Game::Star3},
    {3, 3, u"前對", 2, 2, 1, u" 前對彩中獎 ", 40, Game::None},
    {4, 3, u"後對", 2, 2, 3, u" 後對彩中獎 ", 40, Game::None},
}};

// The row of a stored code, or null for a code outside the table.
constexpr const PlayCode* PlayCodeOf(int code)
{
    return code >= 0 && code < PlayCodeCount ? &PlayCodes[static_cast<std::size_t>(code)] : nullptr;
}

// --- Prize tiers
// Which rules a draw is checked by.
enum class PrizeEra {
    Before2024, // the play-code table's conditions and factors
    From2024, // the tiers below
};

// The rules in force apply from this draw date and from this period number
// on (nine digits, ROC year 113 and later).
inline constexpr QStringView From2024FirstDate = u"2024-01-01";
// A purchase made from this time stamp on (SAL_DATE) is for such a draw.
inline constexpr QStringView From2024FirstSalDate = u"20240101000000";

// What the checks by the play-code table (客戶資料對獎, the main window's
// 對獎) list after their own lines: the rules they pay by, and for purchases
// made from 2024 on where the rules in force are checked.
inline constexpr char16_t OldRulesLine[] = u"依 2023 年以前的舊制規則對獎";
inline constexpr char16_t CurrentRulesPointer[] = u"本期適用現行規則，請以「中獎查詢」為準";
inline constexpr long long From2024FirstPeriod = 113000001;
inline constexpr long long NineDigitPeriodLimit = 999999999;

struct PrizeTier {
    PrizeEra era;
    Game game;
    int tier; // 1 壹獎, 2 貳獎, 3 參獎
    int run; // digits that match in position, counted from the right (個), and no more
    int factor; // prize per 1 元 of the bet's amount
    QStringView label;
};

// A bet wins the tier whose run equals its run of matching digits from 個.
inline constexpr std::array<PrizeTier, 6> PrizeTiers = {{
    {PrizeEra::From2024, Game::Star4, 1, 4, 2000, u"壹獎"},
    {PrizeEra::From2024, Game::Star4, 2, 3, 200, u"貳獎"},
    {PrizeEra::From2024, Game::Star4, 3, 2, 20, u"參獎"},
    {PrizeEra::From2024, Game::Star3, 1, 3, 200, u"壹獎"},
    {PrizeEra::From2024, Game::Star3, 2, 2, 20, u"貳獎"},
    {PrizeEra::From2024, Game::Star3, 3, 1, 2, u"參獎"},
}};

// "四星彩" or "三星彩".
constexpr QStringView GameName(Game game)
{
    return game == Game::Star4 ? QStringView(u"四星彩") : game == Game::Star3 ? QStringView(u"三星彩") : QStringView();
}

constexpr int GameDigits(Game game)
{
    return static_cast<int>(game);
}

// The tier a run of matching digits wins in a game, or null.
constexpr const PrizeTier* PrizeTierOf(PrizeEra era, Game game, int run)
{
    for (const PrizeTier& t : PrizeTiers)
        if (t.era == era && t.game == game && t.run == run)
            return &t;
    return nullptr;
}

// The shortest winning run of a game: a bet needs at least these digits
// from the right to win anything.
constexpr int ShortestWinningRun(PrizeEra era, Game game)
{
    int shortest = 0;
    for (const PrizeTier& t : PrizeTiers)
        if (t.era == era && t.game == game && (shortest == 0 || t.run < shortest))
            shortest = t.run;
    return shortest;
}

// The run of equal digits counted from the right of two digit strings of the
// same length (a character that is no digit 0..9 never matches).
int MatchingRunFromRight(QStringView bet, QStringView draw);

// The rules a draw is checked by: Before2024 for a draw date before
// 2024-01-01 or a period number that is not 113000001 .. 999999999.
PrizeEra PrizeEraOf(long long vouNo, QStringView drawDate);

// One digit of a bet as read from a grid cell or a stored NO column: the
// character of a whole number 0..9, '?' (which never matches) for any other
// text.
QChar BetDigit(QStringView text);
// The first `count` stored NO columns of a bet as one text, each by BetDigit.
QString BetDigits(const std::array<QString, 4>& stored, int count);

// The tier a bet of a game wins under the rules in force against the drawn
// digits of that game (both as digit texts), or null.
const PrizeTier* TierOfBet(Game game, QStringView bet, QStringView draw);

// The rules of an era in one line, from the tables: "現行規則（2024 年起）：四星彩
// 壹獎 2000 倍、..." or "2024 年以前規則：正彩 5000 倍、...".
QString RulesSummary(PrizeEra era);
