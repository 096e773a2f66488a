#pragma once

#include "records/import/CsvRecords.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

// The most numbered columns (獎號1, 獎號2, ...) a header is read for.
inline constexpr int MaxDigitColumns = 9;

// The columns of a results CSV, found by the names of its first line:
// 遊戲名稱, 期別, 開獎日期, 獎號1 .. 獎號9 (-1 when missing), and the names
// that stand more than once (a file whose columns cannot be told apart).
struct ResultsColumns {
    int game = -1;
    int period = -1;
    int date = -1;
    std::array<int, MaxDigitColumns> digits{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    QStringList repeated;
};

ResultsColumns FindResultsColumns(const std::vector<QStringView>& header);

// The names of the columns a game of `digitCount` digits needs that are missing.
QStringList MissingColumns(const ResultsColumns& columns, int digitCount);

// The number of digits of the game named in a row: 4 for 四星彩, 3 for
// 三星彩, 0 for every other game.
int GameDigitCount(QStringView gameName);

// A period number of the results files: the ROC year (1 to 999) followed by
// a six-digit serial from 000001.
inline constexpr qint64 PeriodSerials = 1000000;
inline constexpr qint64 MaxResultsPeriod = 999 * PeriodSerials + (PeriodSerials - 1);

struct ResultsRow {
    qint64 period = 0;
    QDate date;
    QString digits; // digitCount characters "0" to "9"
};

// Reads the period, date and digits of a 四星彩 or 三星彩 row: a period of
// the ROC year and six digits, a date of that ROC year, exactly the game's
// digits (a numbered column past them must be empty). True when `out` is
// filled; else, when `reasons` is given, every reason the row cannot be read
// is added to it (without it, the reading stops at the first).
bool ReadResultsRow(const CsvRecord& record, const ResultsColumns& columns, int digitCount, ResultsRow& out,
                    QStringList* reasons);
