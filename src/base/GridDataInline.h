#pragma once

// The small steps that every part of GridData takes, inline: included only by
// GridRows.cpp, GridCells.cpp and GridFormats.cpp.

#include "base/GridData.h"
#include "base/GridListener.h"

#include <cstring>

inline void GridData::release(Cell& cell)
{
    if (cell.size != LongText)
        return;
    std::uint32_t slot = 0;
    std::memcpy(&slot, cell.chars.data(), sizeof slot);
    longTexts_[slot] = QString();
    freeLongTexts_.push_back(slot);
    cell = Cell{};
}

inline void GridData::resizeCells(int rows)
{
    const std::size_t count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_);
    cells_.resize(count);
    if (!colors_.empty())
        colors_.resize(count, NoColor);
    if (!alignments_.empty())
        alignments_.resize(count, Qt::Alignment{});
    rows_ = rows;
}

inline void GridData::cellChanged(int row, int firstCol, int lastCol)
{
    if (notifying())
        listener_->gridCellsChanged(row, row, firstCol, lastCol);
    else
        changedSilently();
}

inline void GridData::releaseCells(std::size_t first, std::size_t last)
{
    if (longTexts_.size() == freeLongTexts_.size())
        return; // no long text held
    for (std::size_t i = first; i < last; ++i)
        release(cells_[i]);
}
