#include "filter/ConditionFilter.h"

#include "base/GridData.h"
#include "base/NumberText.h"
#include "combine/ResultSet.h"
#include "combine/Selection.h"
#include "filter/DeletionMethods.h"

#include <QStringList>


namespace {

bool digitsOnly(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Reads the bounds of a range field pair into [low, high]: an empty field
// keeps the group's limit. False for a bound that is not digits, outside
// 0..limit, or a minimum over the maximum.
bool readRange(const QString& minText, const QString& maxText, double limit, double& low, double& high)
{
    if (!digitsOnly(minText) || !digitsOnly(maxText))
        return false;
    low = minText.isEmpty() ? 0 : NumberFromText(minText);
    high = maxText.isEmpty() ? limit : NumberFromText(maxText);
    return low <= limit && high <= limit && low <= high;
}

// The 012路 ratios as a mask of bits r0 * 5 + r1; every ratio when the text
// is empty. Nothing when a ratio is not three counts adding up to `digits`.
std::optional<std::uint32_t> readRoads(const QString& text, int digits)
{
    QString plain = text;
    plain.replace(u'：', u':').replace(u'，', u',');
    if (plain.trimmed().isEmpty())
        return ~std::uint32_t{0};
    std::uint32_t mask = 0;
    for (const QString& ratio : plain.split(u',')) {
        const QStringList counts = ratio.split(u':');
        if (counts.size() != 3)
            return std::nullopt;
        std::array<double, 3> value{};
        for (std::size_t k = 0; k < 3; ++k) {
            const QString count = counts[static_cast<qsizetype>(k)].trimmed();
            if (count.isEmpty() || !digitsOnly(count))
                return std::nullopt;
            value[k] = NumberFromText(count);
        }
        if (value[0] + value[1] + value[2] != digits)
            return std::nullopt;
        mask |= std::uint32_t{1} << (static_cast<int>(value[0]) * 5 + static_cast<int>(value[1]));
    }
    return mask;
}

// The digits of a text as a mask of bits 0..9; other characters are not read.
unsigned digitMask(QStringView text)
{
    unsigned mask = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            mask |= 1U << (c.unicode() - u'0');
    }
    return mask;
}

bool repeatsDigit(QStringView text)
{
    unsigned seen = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            continue;
        const unsigned bit = 1U << (c.unicode() - u'0');
        if (seen & bit)
            return true;
        seen |= bit;
    }
    return false;
}

template <std::size_t N>
unsigned tickMask(const std::array<bool, N>& ticks, int count)
{
    unsigned mask = 0;
    for (int i = 0; i < count && i < static_cast<int>(N); ++i)
        mask |= ticks[static_cast<std::size_t>(i)] ? 1U << i : 0U;
    return mask;
}

} // namespace

bool IsRoadsChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u':' || c == u',' || c == u'：' || c == u'，';
}

std::optional<ConditionTest> ConditionTest::Make(const FilterConditions& conditions, QString* fault)
{
    const auto fail = [fault](QStringView text) {
        if (fault)
            *fault = text.toString();
        return std::nullopt;
    };
    ConditionTest test;
    for (int g = 0; g < ConditionGroupCount; ++g) {
        const BetConditions& from = conditions.groups[static_cast<std::size_t>(g)];
        Group& to = test.groups_[static_cast<std::size_t>(g)];
        to.digits = ConditionGroupDigits(g);
        if (!readRange(from.sumMin, from.sumMax, ConditionGroupMaxSum(g), to.sumLow, to.sumHigh))
            return fail(SumRangeFault);
        if (!readRange(from.spanMin, from.spanMax, 9, to.spanLow, to.spanHigh))
            return fail(SpanRangeFault);
        const std::optional<std::uint32_t> roads = readRoads(from.roads, to.digits);
        if (!roads)
            return fail(RoadsFault);
        if (repeatsDigit(from.must))
            return fail(MustRepeatFault);
        to.roadsMask = *roads;
        to.oddMask = tickMask(from.oddCounts, to.digits + 1);
        to.bigMask = tickMask(from.bigCounts, to.digits + 1);
        to.formMask = tickMask(from.forms, ConditionFormCount(g));
        to.mustMask = digitMask(from.must);
        to.mustAll = from.mustAll;
        for (int p = 0; p < to.digits; ++p)
            to.killMasks[static_cast<std::size_t>(p)] = digitMask(from.kill[static_cast<std::size_t>(p)]);
        to.noRun = from.noRun;
    }
    if (fault)
        fault->clear();
    return test;
}

bool ConditionTest::keeps(int group, std::span<const int> digits) const
{
    const Group& g = groups_[static_cast<std::size_t>(group)];
    unsigned present = 0;
    int sum = 0, low = 9, high = 0, odd = 0, big = 0;
    std::array<int, 3> roads{};
    for (std::size_t p = 0; p < digits.size(); ++p) {
        const int d = digits[p];
        if ((g.killMasks[p] >> d) & 1U)
            return false;
        present |= 1U << d;
        sum += d;
        low = std::min(low, d);
        high = std::max(high, d);
        odd += d & 1;
        big += d >= 5 ? 1 : 0;
        ++roads[static_cast<std::size_t>(d % 3)];
    }
    if (sum < g.sumLow || sum > g.sumHigh || high - low < g.spanLow || high - low > g.spanHigh)
        return false;
    if (!((g.oddMask >> odd) & 1U) || !((g.bigMask >> big) & 1U))
        return false;
    if (!((g.roadsMask >> (roads[0] * 5 + roads[1])) & 1U))
        return false;
    if (!((g.formMask >> BetForm(digits)) & 1U))
        return false;
    if (g.mustMask != 0 && (g.mustAll ? (present & g.mustMask) != g.mustMask : (present & g.mustMask) == 0))
        return false;
    return !(g.noRun && (present & (present >> 1)) != 0);
}

bool ConditionTest::keepsRow(const GridData& grid, int row, int play) const
{
    const int group = ConditionGroupOfPlay(play);
    const int count = ConditionGroupDigits(group);
    std::array<int, 4> digits{};
    const std::span<int> bet = std::span(digits).first(static_cast<std::size_t>(count));
    if (grid.cols() - 1 != count || !grid.digitsAt(row, 1, bet))
        return true;
    return keeps(group, bet);
}

QString ConditionsFault(const FilterConditions& conditions)
{
    QString fault;
    ConditionTest::Make(conditions, &fault);
    return fault;
}

ConditionCount CountConditions(const FilterConditions& conditions, const ResultSet& results,
                               const Selection& selection)
{
    ConditionCount count;
    const std::optional<ConditionTest> test = ConditionTest::Make(conditions, &count.fault);
    if (!test)
        return count;
    for (int play = 0; play < PlayCount; ++play) {
        if (!selection.plays[play])
            continue;
        const GridData& grid = results.grid(play);
        for (int r = 1; r <= results.betCount(play); ++r)
            ++(test->keepsRow(grid, r, play) ? count.kept : count.removed);
    }
    return count;
}

QString ConditionCountText(const ConditionCount& count)
{
    if (!count.fault.isEmpty())
        return count.fault;
    return u"保留 " % QString::number(count.kept) % u" 注，刪除 " % QString::number(count.removed) % u" 注";
}

ConditionCount ApplyConditions(const FilterConditions& conditions, ResultSet& results, const Selection& selection)
{
    ConditionCount count;
    const std::optional<ConditionTest> test = ConditionTest::Make(conditions, &count.fault);
    if (!test)
        return count;
    RemoveSelectedBets(
        results, selection, [](int) { return true; },
        [&test, &count](const GridData& grid, int row, int play) {
            const bool kept = test->keepsRow(grid, row, play);
            ++(kept ? count.kept : count.removed);
            return !kept;
        });
    return count;
}
