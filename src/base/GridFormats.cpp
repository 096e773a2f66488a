// GridData: cell colours and alignments, column widths and alignments.
#include "base/GridData.h"

#include "base/GridDataInline.h"

CellColor GridData::cellBackColorAt(int row, int col) const
{
    if (!contains(row, col) || colors_.empty())
        return NoColor;
    return colors_[index(row, col)];
}

void GridData::setCellBackColorAt(int row, int col, CellColor color)
{
    if (!contains(row, col))
        return;
    if (colors_.empty() && color != NoColor)
        colors_.assign(cells_.size(), NoColor);
    if (!colors_.empty())
        colors_[index(row, col)] = color;
    cellChanged(row, col, col);
}

void GridData::setCellBackColorsAt(int row, int firstCol, int lastCol, CellColor color)
{
    firstCol = std::max(firstCol, 0);
    lastCol = std::min(lastCol, cols_ - 1);
    if (row < 0 || row >= rows_ || firstCol > lastCol)
        return;
    if (colors_.empty() && color != NoColor)
        colors_.assign(cells_.size(), NoColor);
    if (!colors_.empty())
        std::fill_n(colors_.begin() + static_cast<std::ptrdiff_t>(index(row, firstCol)), lastCol - firstCol + 1, color);
    cellChanged(row, firstCol, lastCol);
}

Qt::Alignment GridData::alignmentAt(int row, int col) const
{
    if (!contains(row, col))
        return {};
    const Qt::Alignment own = alignments_.empty() ? Qt::Alignment{} : alignments_[index(row, col)];
    return own ? own : colAlignments_[static_cast<std::size_t>(col)];
}

void GridData::setCellAlignmentAt(int row, int col, Qt::Alignment alignment)
{
    if (!contains(row, col))
        return;
    if (alignments_.empty() && alignment)
        alignments_.assign(cells_.size(), Qt::Alignment{});
    if (!alignments_.empty())
        alignments_[index(row, col)] = alignment;
    cellChanged(row, col, col);
}

int GridData::colWidth(int col) const
{
    return col >= 0 && col < cols_ ? colWidths_[static_cast<std::size_t>(col)] : -1;
}

void GridData::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols_)
        return;
    colWidths_[static_cast<std::size_t>(col)] = twips;
    if (notifying())
        listener_->gridColumnsChanged();
    else
        changedSilently();
}

Qt::Alignment GridData::colAlignment(int col) const
{
    return col >= 0 && col < cols_ ? colAlignments_[static_cast<std::size_t>(col)] : Qt::Alignment{};
}

void GridData::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols_)
        return;
    colAlignments_[static_cast<std::size_t>(col)] = alignment;
    if (notifying())
        listener_->gridColumnsChanged();
    else
        changedSilently();
}
