#pragma once

#include "base/GridData.h"
#include "combine/PlayTypes.h"
#include "combine/TotalsText.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <span>

struct Selection;

// The generated bets: one grid per play type (header row 0, serial number in
// column 0, one digit per cell, a trailing empty row) and the totals text.
// Generators, deletion methods, the instant check, printing and saving all
// read and change bets through this class.
class ResultSet : public QObject {
    Q_OBJECT

public:
    explicit ResultSet(QObject* parent = nullptr);

    GridData& grid(int play) { return *grids_[play]; }
    const GridData& grid(int play) const { return *grids_[play]; }
    int betCount(int play) const { return grid(play).itemCount(); }

    const QString& totalsText() const { return totalsText_; }
    void setTotalsText(const QString& text);

    // Empties all five grids and writes their headers; every column gets
    // the given width.
    void LayoutResultGrids(int columnWidthTwips);

    // Writes a bet into the trailing empty row of a grid and adds a new
    // trailing row. `digits` holds one digit 0..9 per digit column.
    void appendBet(int play, int serial, std::span<const int> digits);

    // Switches repainting of all five grids back on.
    void resumeRedraw();

    // Totals as a combination run writes them, from its own counters.
    void writeCombinationTotals(const std::array<int, PlayCount>& counters, const Selection& selection);
    // Totals rewritten from the grids' row counts, with the recount labels.
    void RecountTotals(const Selection& selection);

Q_SIGNALS:
    void totalsTextChanged(const QString& text);

private:
    std::array<std::unique_ptr<GridData>, PlayCount> grids_;
    QString totalsText_;
};
