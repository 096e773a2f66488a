#pragma once

#include "base/GridData.h"
#include "combine/PlayTypes.h"

#include <QString>

#include <array>
#include <deque>

class ResultSet;

// The result set at one moment: every cell of the five grids with its text,
// colour and own alignment, each grid's current cell and repainting, and
// the totals text.
class ResultSnapshot {
public:
    explicit ResultSnapshot(const ResultSet& results);

    // Puts the result set back exactly as it was taken; each grid that
    // changed tells its view once.
    void restore(ResultSet& results) const;

private:
    struct Grid {
        GridData::Contents contents;
        int currentRow = 0;
        int currentCol = 0;
        bool redraw = true;
    };

    std::array<Grid, PlayCount> grids_;
    QString totalsText_;
};

// "復原" of the deletion methods: the result set as it was before each of
// the last MaxSteps deletions, the latest on top.
class DeletionUndo {
public:
    static constexpr int MaxSteps = 20;

    // Called right before a deletion changes the result set.
    void record(const ResultSet& results);
    // Puts back the result set as it was before the latest deletion still
    // recorded. False when there is none.
    bool undo(ResultSet& results);
    // A new combination run: nothing to go back to.
    void clear() { steps_.clear(); }

    int steps() const { return static_cast<int>(steps_.size()); }

private:
    std::deque<ResultSnapshot> steps_;
};
