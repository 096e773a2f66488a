#pragma once

#include "base/GridData.h"
#include "combine/PlayTypes.h"
#include "combine/Selection.h"

#include <QString>

#include <array>
#include <deque>
#include <optional>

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

// "復原": the result set as it was before each of the last MaxSteps
// deletions that removed a bet, and before a combination run replaced a set
// that had been thinned, the latest on top. A set that no deletion changed
// is not kept when a run replaces it: the run that made it can make it again.
class DeletionUndo {
public:
    static constexpr int MaxSteps = 20;

    // Called right before a deletion changes the result set.
    void record(const ResultSet& results);
    // The same with the set taken before the deletion ran; the caller keeps
    // it only when the deletion removed a bet.
    void record(ResultSnapshot before);
    // Called right before a combination run replaces the result set, which
    // was made with the play ticks and stakes of `madeWith`: a thinned set
    // is kept with them, another is not.
    void recordReplaced(const ResultSet& results, const Selection& madeWith);
    // Whether the latest change still kept was a deletion: the set holds
    // less than its run made.
    bool thinned() const { return !steps_.empty() && !steps_.back().madeWith; }
    // Puts back the latest set still kept. For a set a run replaced,
    // *madeWith (when given) becomes the selection it was made with, else
    // nothing. False when there is none.
    bool undo(ResultSet& results, std::optional<Selection>* madeWith = nullptr);

    void clear() { steps_.clear(); }
    int steps() const { return static_cast<int>(steps_.size()); }

private:
    struct Step {
        ResultSnapshot results;
        std::optional<Selection> madeWith; // set for a set a run replaced
    };
    void push(Step step);

    std::deque<Step> steps_;
};
