#include "filter/DeletionMethods.h"

#include "base/GridData.h"
#include "base/NumberText.h"
#include "combine/PlayTypes.h"
#include "combine/ResultSet.h"
#include "combine/Selection.h"
#include "filter/SortString.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace {

// Whole numbers only; doubles from 2^53 up are all even.
bool isOdd(double value)
{
    if (!(std::fabs(value) < 0x1p53))
        return false;
    const auto whole = static_cast<std::int64_t>(value);
    return static_cast<double>(whole) == value && whole % 2 != 0;
}

bool isEven(double value)
{
    if (!(std::fabs(value) < 0x1p53))
        return true;
    const auto whole = static_cast<std::int64_t>(value);
    return static_cast<double>(whole) == value && whole % 2 == 0;
}

int digitColumns(const GridData& grid)
{
    return grid.cols() - 1;
}

// The digit cells of a bet row as the tests read them, columns 1 to
// count(): whether a cell is empty, its number, and whether a cell is
// non-empty and holds the same text as another. Two readings: DigitRow when
// every cell holds one digit (what the generators write), TextRow for any
// other texts.
class DigitRow {
public:
    static constexpr std::size_t MaxDigits = 4;

    // Fails unless the grid has at most four digit columns, each holding a digit.
    bool read(const GridData& grid, int row)
    {
        count_ = digitColumns(grid);
        return count_ >= 1 && count_ <= static_cast<int>(MaxDigits) &&
               grid.digitsAt(row, 1, std::span(digits_).first(static_cast<std::size_t>(count_)));
    }
    int count() const { return count_; }
    bool empty(int) const { return false; }
    double number(int c) const { return digit(c); }
    bool sameAs(int c, int reference) const { return digit(c) == digit(reference); }
    int digit(int c) const { return digits_[static_cast<std::size_t>(c - 1)]; }

private:
    std::array<int, MaxDigits> digits_{};
    int count_ = 0;
};

class TextRow {
public:
    TextRow(const GridData& grid, int row)
    {
        for (int c = 1; c <= digitColumns(grid); ++c)
            texts_.push_back(grid.textAt(row, c));
    }
    int count() const { return static_cast<int>(texts_.size()); }
    bool empty(int c) const { return text(c).isEmpty(); }
    double number(int c) const { return NumberFromText(text(c)); }
    bool sameAs(int c, int reference) const { return !empty(c) && text(c) == text(reference); }

private:
    const QString& text(int c) const { return texts_[static_cast<std::size_t>(c - 1)]; }
    std::vector<QString> texts_;
};

template <typename Row>
bool pureOdd(const Row& row)
{
    int odd = 0;
    for (int c = 1; c <= row.count(); ++c)
        odd += isOdd(row.number(c)) ? 1 : 0;
    return odd == row.count();
}

template <typename Row>
bool pureEven(const Row& row)
{
    int even = 0;
    for (int c = 1; c <= row.count(); ++c)
        even += !row.empty(c) && isEven(row.number(c)) ? 1 : 0;
    return even == row.count();
}

// Digit cells that are non-empty and hold the same text as column `reference`.
template <typename Row>
int cellsEqualTo(const Row& row, int reference)
{
    int count = 0;
    for (int c = 1; c <= row.count(); ++c)
        count += row.sameAs(c, reference) ? 1 : 0;
    return count;
}

// Tries the reference columns 1 to lastReference in turn until one digit
// text fills `threshold` cells; the last count decides.
template <typename Row>
bool repeats(const Row& row, int threshold, int lastReference)
{
    int count = 0;
    for (int k = 1; k <= lastReference; ++k) {
        count = cellsEqualTo(row, k);
        if (count >= threshold)
            break;
    }
    return count >= threshold;
}

// The tests of every method but "同號刪除".
template <typename Row>
bool rowSelected(DeletionMethod method, const Row& row)
{
    switch (method) {
    case DeletionMethod::PureOdd:
        return pureOdd(row);
    case DeletionMethod::PureEven:
        return pureEven(row);
    case DeletionMethod::FourEqual:
        return cellsEqualTo(row, 1) == row.count();
    case DeletionMethod::ThreeEqual:
        return repeats(row, 3, 2);
    case DeletionMethod::TwoEqual:
        return repeats(row, 2, 3);
    case DeletionMethod::SameNumber:
        break;
    }
    return false;
}

// The value of the same-number key of a row of digits: the digits in
// column order, ascending for the box plays.
int digitKeyValue(const DigitRow& row, int play)
{
    std::array<int, DigitRow::MaxDigits> digits{};
    const auto count = static_cast<std::size_t>(row.count());
    for (std::size_t i = 0; i < count; ++i)
        digits[i] = row.digit(static_cast<int>(i) + 1);
    if (play == FourBox || play == ThreeBox) {
        // Insertion sort of at most four digits.
        for (std::size_t i = 1; i < count; ++i)
            for (std::size_t j = i; j > 0 && digits[j] < digits[j - 1]; --j)
                std::swap(digits[j], digits[j - 1]);
    }
    int value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value * 10 + digits[i];
    return value;
}

// Column 0 of every bet row gets the row's index.
void renumber(GridData& grid)
{
    for (int r = 1; r <= grid.itemCount(); ++r)
        grid.setNumberAt(r, 0, r);
}

} // namespace

QStringView DeletionCaption(DeletionMethod method)
{
    switch (method) {
    case DeletionMethod::PureOdd:
        return u"純奇數";
    case DeletionMethod::PureEven:
        return u"純偶數";
    case DeletionMethod::FourEqual:
        return u"四柱同號";
    case DeletionMethod::ThreeEqual:
        return u"三柱同號";
    case DeletionMethod::TwoEqual:
        return u"二柱同號";
    case DeletionMethod::SameNumber:
        return u"同號刪除";
    }
    return {};
}

bool DeletionWalksPlay(DeletionMethod method, int play)
{
    if (play < 0 || play >= PlayCount)
        return false;
    return method != DeletionMethod::FourEqual || isFourDigit(play);
}

bool SeenKeys::markSeen(QStringView key)
{
    if (key.isEmpty())
        return false;
    const double value = std::trunc(NumberFromText(key));
    if (value >= 0 && value < static_cast<double>(flags_.size()))
        return markSeen(static_cast<int>(value));
    return !others_.insert(value).second;
}

bool SeenKeys::markSeen(int value)
{
    if (value < 0 || value >= static_cast<int>(flags_.size()))
        return !others_.insert(value).second;
    const auto index = static_cast<std::size_t>(value);
    const bool seen = flags_.test(index);
    flags_.set(index);
    return seen;
}

QString SameNumberKey(const GridData& grid, int row, int play)
{
    QString key;
    for (int c = 1; c <= digitColumns(grid); ++c)
        key += grid.textAt(row, c);
    if (play == FourBox || play == ThreeBox)
        return SortString(key);
    return key;
}

bool DeletionSelectsRow(DeletionMethod method, const GridData& grid, int row, int play, SeenKeys& seen)
{
    DigitRow digits;
    const bool allDigits = digits.read(grid, row);
    if (method == DeletionMethod::SameNumber)
        return allDigits ? seen.markSeen(digitKeyValue(digits, play)) : seen.markSeen(SameNumberKey(grid, row, play));
    return allDigits ? rowSelected(method, digits) : rowSelected(method, TextRow(grid, row));
}

void RemoveSelectedBets(ResultSet& results, const Selection& selection, const std::function<bool(int play)>& walks,
                        const BetRowTest& selects)
{
    std::vector<bool> remove;
    for (int play = 0; play < PlayCount; ++play) {
        if (!walks(play))
            continue;
        GridData& grid = results.grid(play);
        grid.setRedraw(false);
        if (selection.plays[play]) {
            // Bet rows are 1 to itemCount(); the trailing empty row stays.
            remove.assign(static_cast<std::size_t>(grid.rows()), false);
            bool any = false;
            for (int r = 1; r <= grid.itemCount(); ++r) {
                const bool selected = selects(grid, r, play);
                remove[static_cast<std::size_t>(r)] = selected;
                any = any || selected;
            }
            if (any)
                grid.removeRows(remove);
            renumber(grid);
        }
        grid.setRedraw(true);
    }
    results.RecountTotals(selection);
}

QString RunDeletionMethod(DeletionMethod method, ResultSet& results, const Selection& selection)
{
    SeenKeys seen;
    RemoveSelectedBets(
        results, selection, [method](int play) { return DeletionWalksPlay(method, play); },
        [method, &seen](const GridData& grid, int row, int play) {
            return DeletionSelectsRow(method, grid, row, play, seen);
        });
    return DeletionDoneMessage.toString();
}
