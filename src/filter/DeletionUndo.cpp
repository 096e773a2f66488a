#include "filter/DeletionUndo.h"

#include "combine/ResultSet.h"

ResultSnapshot::ResultSnapshot(const ResultSet& results)
    : totalsText_(results.totalsText())
{
    for (int play = 0; play < PlayCount; ++play) {
        const GridData& grid = results.grid(play);
        grids_[static_cast<std::size_t>(play)] = {grid.contents(), grid.row(), grid.col(), grid.redraw()};
    }
}

void ResultSnapshot::restore(ResultSet& results) const
{
    for (int play = 0; play < PlayCount; ++play) {
        const Grid& copy = grids_[static_cast<std::size_t>(play)];
        GridData& grid = results.grid(play);
        grid.setRedraw(false);
        grid.setContents(copy.contents);
        grid.setRow(copy.currentRow);
        grid.setCol(copy.currentCol);
        // Switching repainting back on sends the view its one refresh.
        grid.setRedraw(copy.redraw);
    }
    results.setTotalsText(totalsText_);
}

void DeletionUndo::record(const ResultSet& results)
{
    record(ResultSnapshot(results));
}

void DeletionUndo::record(ResultSnapshot before)
{
    push({std::move(before), std::nullopt});
}

void DeletionUndo::recordReplaced(const ResultSet& results, const Selection& madeWith)
{
    if (thinned())
        push({ResultSnapshot(results), madeWith});
}

void DeletionUndo::push(Step step)
{
    steps_.push_back(std::move(step));
    while (steps() > MaxSteps)
        steps_.pop_front();
}

bool DeletionUndo::undo(ResultSet& results, std::optional<Selection>* madeWith)
{
    if (steps_.empty())
        return false;
    steps_.back().results.restore(results);
    if (madeWith)
        *madeWith = steps_.back().madeWith;
    steps_.pop_back();
    return true;
}
