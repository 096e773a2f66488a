#include "SlipPrinting.h"

#include "GridData.h"
#include "NumberText.h"
#include "PrintSettings.h"
#include "Printer.h"
#include "ResultSet.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SlipFontPoints = 9;
constexpr int MaxAmountChoice = 10;

// The digit a cell stands for: its leading number, an empty or non-numeric
// cell counting as 0. Cells of the result grids hold one digit; anything
// else is kept on the slip's ten positions.
int cellDigit(const QString& text)
{
    return static_cast<int>(std::clamp(std::trunc(NumberFromText(text)), 0.0, 9.0));
}

void mark(Printer& printer, const PrintGeometry& g, SlipPoint origin)
{
    const SlipRect r = MarkRect(g, origin);
    printer.fillRect(static_cast<float>(r.x1), static_cast<float>(r.y1), static_cast<float>(r.x2),
                     static_cast<float>(r.y2));
}

} // namespace

qint64 RoundHalfEven(double value, qint64 lo, qint64 hi)
{
    if (std::isnan(value) || value <= static_cast<double>(lo))
        return lo;
    if (value >= static_cast<double>(hi))
        return hi;
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
        rounded = below + 1;
    return std::clamp(static_cast<qint64>(rounded), lo, hi);
}

PrintRowRange PrintRowsOf(const PrintChoices& choices, int play, int betCount)
{
    if (betCount < 1 || play < 0 || play >= PlayCount)
        return {1, 0};
    const double first = choices.printAll ? 1.0 : NumberFromText(choices.startText[play]);
    const double last = NumberFromText(choices.printAll ? choices.countText[play] : choices.endText[play]);
    // Ends beyond the grid are kept to its rows, so the header row or a row
    // that does not exist is never printed as a bet.
    const qint64 lastRow = RoundHalfEven(last, 0, betCount);
    const qint64 firstRow = RoundHalfEven(first, 1, qint64{betCount} + 1);
    return {firstRow, lastRow};
}

bool PrintPlaySlips(const GridData& grid, PrintRowRange rows, SlipType slip, const PrintGeometry& geometry,
                    int stakePosition, int multiDrawEntry, bool printSerials, Printer& printer)
{
    const int areas = BetAreaCount(slip);
    const bool amountMark = stakePosition >= 1 && stakePosition <= MaxAmountChoice;
    const bool multiDraw = multiDrawEntry >= 1 && multiDrawEntry <= MultiDrawChoiceCount;
    const int lastDigitRow = std::min(4, grid.cols() - 1);
    int area = 1;
    bool multiDrawMarked = false;

    for (qint64 r = rows.first; r <= rows.last; ++r) {
        // A failed document draws nothing more; stop early. (Before the
        // first bet the printer may still tell of an earlier document.)
        if (r > rows.first && !printer.ok())
            break;
        const int row = static_cast<int>(r);
        multiDrawMarked = false;
        for (int c = 1; c <= lastDigitRow; ++c)
            mark(printer, geometry, DigitMarkOrigin(geometry, area, c, cellDigit(grid.textAt(row, c))));
        if (amountMark)
            mark(printer, geometry, AmountMarkOrigin(geometry, area, stakePosition));
        if (printSerials) {
            const SlipPoint at = BetNumberOrigin(geometry, area);
            printer.printText(static_cast<float>(at.x), static_cast<float>(at.y), u' ' + QString::number(r));
        }
        if (++area > areas) {
            if (multiDraw) {
                mark(printer, geometry, MultiDrawOrigin(geometry, areas, multiDrawEntry - 1));
                multiDrawMarked = true;
            }
            area = 1;
            printer.newPage();
        }
    }
    if (multiDraw && !multiDrawMarked)
        mark(printer, geometry, MultiDrawOrigin(geometry, areas, multiDrawEntry - 1));
    return printer.endDoc();
}

bool PrintSlips(const ResultSet& results, const StakePositions& stakes, const PrintChoices& choices, Printer& printer,
                PrintGeometry& geometry, const QString& directory)
{
    printer.setFontSize(SlipFontPoints);
    for (int play = 0; play < PlayCount; ++play) {
        if (!choices.shown[play] || !(choices.printAll || choices.ticked[play]))
            continue;
        const SlipType slip = SlipTypeOfPlay(play);
        LoadPrintSettings(geometry, directory, SlipBaseName(slip));
        const PrintRowRange rows = PrintRowsOf(choices, play, results.betCount(play));
        if (!PrintPlaySlips(results.grid(play), rows, slip, geometry, stakes[play], choices.multiDraw[play],
                            choices.printSerials, printer))
            return false;
    }
    return true;
}
