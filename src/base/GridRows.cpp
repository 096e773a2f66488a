// GridData: its shape, rows and current cell, its listener and repainting,
// its contents kept and put back.
#include "base/GridData.h"

#include "base/GridDataInline.h"
#include "base/GridListener.h"

#include <QStringList>

#include <algorithm>

GridData::GridData(int rows, int cols, int fixedRows, int fixedCols)
    : cols_(std::max(cols, 1))
    , fixedRows_(std::clamp(fixedRows, 0, std::max(rows, 0)))
    , fixedCols_(std::clamp(fixedCols, 0, cols_))
    , colWidths_(static_cast<std::size_t>(cols_), -1)
    , colAlignments_(static_cast<std::size_t>(cols_), Qt::Alignment{})
{
    resizeCells(std::max(rows, 0));
}

GridData::~GridData()
{
    if (GridListener* listener = listener_) {
        setListener(nullptr);
        listener->gridDestroyed();
    }
}

GridListener::~GridListener()
{
    for (GridData* grid : grids_)
        grid->listener_ = nullptr;
}

void GridData::setListener(GridListener* listener)
{
    if (listener == listener_)
        return;
    if (listener_)
        std::erase(listener_->grids_, this);
    listener_ = listener;
    if (listener_)
        listener_->grids_.push_back(this);
}

void GridData::emptyRow(int row)
{
    const std::size_t first = index(row, 0);
    const std::size_t last = first + static_cast<std::size_t>(cols_);
    releaseCells(first, last);
    std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(first), cells_.begin() + static_cast<std::ptrdiff_t>(last),
              Cell{});
    if (!colors_.empty())
        std::fill(colors_.begin() + static_cast<std::ptrdiff_t>(first),
                  colors_.begin() + static_cast<std::ptrdiff_t>(last), NoColor);
    if (!alignments_.empty())
        std::fill(alignments_.begin() + static_cast<std::ptrdiff_t>(first),
                  alignments_.begin() + static_cast<std::ptrdiff_t>(last), Qt::Alignment{});
}

void GridData::setRows(int count)
{
    count = std::max(count, fixedRows_);
    const int old = rows_;
    if (count == old)
        return;
    if (count < old) {
        if (notifying())
            listener_->gridAboutToRemoveRows(count, old - 1);
        releaseCells(index(count, 0), cells_.size());
        resizeCells(count);
        row_ = std::min(row_, std::max(count - 1, 0));
        if (notifying())
            listener_->gridRowsRemoved();
        // The row left at the end becomes the grid's trailing empty row.
        if (count > fixedRows_) {
            emptyRow(count - 1);
            cellChanged(count - 1, 0, cols_ - 1);
        }
    } else {
        if (notifying())
            listener_->gridAboutToInsertRows(old, count - 1);
        resizeCells(count);
        if (notifying())
            listener_->gridRowsInserted();
    }
    if (!notifying())
        changedSilently();
}

void GridData::setRow(int row)
{
    row_ = std::clamp(row, 0, std::max(rows_ - 1, 0));
}

void GridData::setCol(int col)
{
    col_ = std::clamp(col, 0, cols_ - 1);
}

void GridData::addItem(const QString& text)
{
    const int at = rows_;
    if (notifying())
        listener_->gridAboutToInsertRows(at, at);
    resizeCells(at + 1);
    if (!text.isEmpty()) {
        const QStringList pieces = text.split(u'\t');
        const int count = static_cast<int>(std::min<qsizetype>(pieces.size(), cols_));
        for (int c = 0; c < count; ++c)
            store(cells_[index(at, c)], pieces[c]);
    }
    if (notifying())
        listener_->gridRowsInserted();
    else
        changedSilently();
}

void GridData::removeItem(int row)
{
    if (row < fixedRows_ || row >= rows_)
        return;
    if (notifying())
        listener_->gridAboutToRemoveRows(row, row);
    const auto first = static_cast<std::ptrdiff_t>(index(row, 0));
    const auto last = static_cast<std::ptrdiff_t>(index(row + 1, 0));
    releaseCells(static_cast<std::size_t>(first), static_cast<std::size_t>(last));
    cells_.erase(cells_.begin() + first, cells_.begin() + last);
    if (!colors_.empty())
        colors_.erase(colors_.begin() + first, colors_.begin() + last);
    if (!alignments_.empty())
        alignments_.erase(alignments_.begin() + first, alignments_.begin() + last);
    --rows_;
    row_ = std::min(row_, std::max(rows_ - 1, 0));
    if (notifying())
        listener_->gridRowsRemoved();
    else
        changedSilently();
}

int GridData::removeRows(const std::vector<bool>& remove)
{
    const auto width = static_cast<std::size_t>(cols_);
    const std::size_t flagged = std::min(static_cast<std::size_t>(rows_), remove.size());
    auto kept = static_cast<std::size_t>(fixedRows_);
    // Rows kept one after another move up together.
    auto moveUp = [&](std::size_t first, std::size_t last) {
        if (first == kept || first == last) {
            kept += last - first;
            return;
        }
        const auto move = [&](auto& cells) {
            std::copy(cells.begin() + static_cast<std::ptrdiff_t>(first * width),
                      cells.begin() + static_cast<std::ptrdiff_t>(last * width),
                      cells.begin() + static_cast<std::ptrdiff_t>(kept * width));
        };
        move(cells_);
        if (!colors_.empty())
            move(colors_);
        if (!alignments_.empty())
            move(alignments_);
        kept += last - first;
    };
    std::size_t runStart = kept;
    for (std::size_t r = kept; r < flagged; ++r) {
        if (!remove[r])
            continue;
        moveUp(runStart, r);
        releaseCells(r * width, (r + 1) * width);
        runStart = r + 1;
    }
    moveUp(runStart, static_cast<std::size_t>(rows_));
    const int removed = rows_ - static_cast<int>(kept);
    if (removed == 0)
        return 0;
    // The rows past `kept` were moved up or released: nothing to release twice.
    resizeCells(static_cast<int>(kept));
    row_ = std::min(row_, std::max(rows_ - 1, 0));
    if (notifying())
        listener_->gridRefreshed();
    else
        changedSilently();
    return removed;
}

void GridData::clear()
{
    std::fill(cells_.begin(), cells_.end(), Cell{});
    longTexts_.clear();
    freeLongTexts_.clear();
    colors_.clear();
    alignments_.clear();
    if (notifying() && rows_ > 0)
        listener_->gridCellsChanged(0, rows_ - 1, 0, cols_ - 1);
    else if (!notifying())
        changedSilently();
}

GridData::Contents GridData::contents() const
{
    Contents taken;
    taken.rows_ = rows_;
    taken.cols_ = cols_;
    taken.cells_ = cells_;
    taken.longTexts_ = longTexts_;
    taken.freeLongTexts_ = freeLongTexts_;
    taken.colors_ = colors_;
    taken.alignments_ = alignments_;
    return taken;
}

bool GridData::setContents(const Contents& contents)
{
    if (contents.cols_ != cols_)
        return false;
    const auto sameCell = [](const Cell& a, const Cell& b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    const bool sameCells = contents.rows_ == rows_ &&
        std::equal(contents.cells_.begin(), contents.cells_.end(), cells_.begin(), cells_.end(), sameCell);
    if (sameCells && contents.longTexts_ == longTexts_ && contents.colors_ == colors_ &&
        contents.alignments_ == alignments_)
        return true;
    cells_ = contents.cells_;
    longTexts_ = contents.longTexts_;
    freeLongTexts_ = contents.freeLongTexts_;
    colors_ = contents.colors_;
    alignments_ = contents.alignments_;
    rows_ = contents.rows_;
    row_ = std::min(row_, std::max(rows_ - 1, 0));
    if (notifying())
        listener_->gridRefreshed();
    else
        changedSilently();
    return true;
}

void GridData::setRedraw(bool on)
{
    if (on == redraw_)
        return;
    redraw_ = on;
    if (on && changedWhileOff_) {
        changedWhileOff_ = false;
        if (listener_)
            listener_->gridRefreshed();
    }
}
