// GridData: the cell block, its texts, numbers and digits.
#include "base/GridData.h"

#include "base/GridDataInline.h"
#include "base/NumberText.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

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
