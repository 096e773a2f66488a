#include "base/GridData.h"

#include "base/GridListener.h"
#include "base/NumberText.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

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

void GridData::store(Cell& cell, const QString& text)
{
    const qsizetype size = text.size();
    const bool fits = size <= static_cast<qsizetype>(InlineChars) &&
                      std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
    if (fits) {
        release(cell);
        cell = Cell{};
        cell.size = static_cast<std::uint8_t>(size);
        for (qsizetype i = 0; i < size; ++i)
            cell.chars[static_cast<std::size_t>(i)] = static_cast<char>(text[i].unicode());
        return;
    }
    if (cell.size == LongText) {
        std::uint32_t slot = 0;
        std::memcpy(&slot, cell.chars.data(), sizeof slot);
        longTexts_[slot] = text;
        return;
    }
    std::uint32_t slot = 0;
    if (freeLongTexts_.empty()) {
        slot = static_cast<std::uint32_t>(longTexts_.size());
        longTexts_.push_back(text);
    } else {
        slot = freeLongTexts_.back();
        freeLongTexts_.pop_back();
        longTexts_[slot] = text;
    }
    cell = Cell{};
    cell.size = LongText;
    std::memcpy(cell.chars.data(), &slot, sizeof slot);
}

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

void GridData::releaseCells(std::size_t first, std::size_t last)
{
    if (longTexts_.size() == freeLongTexts_.size())
        return; // no long text held
    for (std::size_t i = first; i < last; ++i)
        release(cells_[i]);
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

inline void GridData::cellChanged(int row, int firstCol, int lastCol)
{
    if (notifying())
        listener_->gridCellsChanged(row, row, firstCol, lastCol);
    else
        changedSilently();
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

QString GridData::textAt(int row, int col) const
{
    if (!contains(row, col))
        return {};
    const Cell& cell = cells_[index(row, col)];
    if (cell.size == LongText) {
        std::uint32_t slot = 0;
        std::memcpy(&slot, cell.chars.data(), sizeof slot);
        return longTexts_[slot];
    }
    if (cell.size == 0)
        return {};
    const int digit = digitAt(row, col);
    if (digit >= 0)
        return DigitText(digit);
    return QString::fromLatin1(cell.chars.data(), cell.size);
}

double GridData::numberAt(int row, int col) const
{
    const int digit = digitAt(row, col);
    return digit >= 0 ? digit : NumberFromText(textAt(row, col));
}

void GridData::setTextAt(int row, int col, const QString& text)
{
    if (!contains(row, col))
        return;
    store(cells_[index(row, col)], text);
    cellChanged(row, col, col);
}

// Cells are built as one 8-byte word, byte k being byte k of the cell, so
// that writing one costs a single store.
inline GridData::Cell GridData::cellFromBytes(std::uint64_t bytes)
{
    if constexpr (std::endian::native == std::endian::big)
        bytes = __builtin_bswap64(bytes);
    return std::bit_cast<Cell>(bytes);
}

inline std::optional<GridData::Cell> GridData::inlineNumber(int value)
{
    if (value <= -1000000 || value >= 10000000)
        return std::nullopt;
    auto magnitude = static_cast<unsigned>(value < 0 ? -value : value);
    unsigned digits = 1;
    for (unsigned rest = magnitude; rest >= 10; rest /= 10)
        ++digits;
    const unsigned size = digits + (value < 0 ? 1 : 0);
    // Byte 0 is the size, bytes 1..size the characters, the last digit last.
    std::uint64_t bytes = size;
    for (unsigned at = size; digits > 0; --at, --digits, magnitude /= 10)
        bytes |= std::uint64_t{'0' + magnitude % 10} << (8 * at);
    if (value < 0)
        bytes |= std::uint64_t{'-'} << 8;
    return cellFromBytes(bytes);
}

inline GridData::Cell GridData::digitCell(int digit)
{
    return cellFromBytes(1 | (std::uint64_t{'0'} + static_cast<std::uint64_t>(digit)) << 8);
}

void GridData::setNumberAt(int row, int col, int value)
{
    if (!contains(row, col))
        return;
    const std::optional<Cell> wanted = inlineNumber(value);
    if (!wanted) {
        const QString number = QString::number(value);
        if (textAt(row, col) != number)
            setTextAt(row, col, number);
        return;
    }
    Cell& cell = cells_[index(row, col)];
    if (std::bit_cast<std::uint64_t>(cell) == std::bit_cast<std::uint64_t>(*wanted))
        return;
    release(cell);
    cell = *wanted;
    cellChanged(row, col, col);
}

void GridData::addNumberedItem(int number, std::span<const int> digits)
{
    const int row = rows_ - 1;
    const std::optional<Cell> numberCell = inlineNumber(number);
    const bool digitsOnly = std::all_of(digits.begin(), digits.end(), [](int d) { return d >= 0 && d <= 9; });
    if (notifying() || row < 0 || !numberCell || !digitsOnly || digits.size() >= static_cast<std::size_t>(cols_)) {
        setNumberAt(row, 0, number);
        setDigitsAt(row, 1, digits);
        addItem();
        return;
    }
    resizeCells(rows_ + 1);
    Cell* cells = &cells_[index(row, 0)];
    release(cells[0]);
    cells[0] = *numberCell;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        release(cells[i + 1]);
        cells[i + 1] = digitCell(digits[i]);
    }
    changedSilently();
}

void GridData::setDigitsAt(int row, int firstCol, std::span<const int> digits)
{
    int last = -1;
    int first = cols_;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int col = firstCol + static_cast<int>(i);
        if (!contains(row, col))
            continue;
        Cell& cell = cells_[index(row, col)];
        const int digit = digits[i];
        if (digit >= 0 && digit <= 9) {
            release(cell);
            cell = digitCell(digit);
        } else {
            store(cell, QString::number(digit));
        }
        first = std::min(first, col);
        last = col;
    }
    if (last >= 0)
        cellChanged(row, first, last);
}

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
