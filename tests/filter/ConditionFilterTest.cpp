#include "FilterFixtures.h"
#include "filter/ConditionFilter.h"
#include "support/SelectionBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <vector>

namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

QStringList L(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << Q(t);
    return out;
}

std::vector<int> digitsOf(const char* bet)
{
    std::vector<int> digits;
    for (const char* p = bet; *p; ++p)
        digits.push_back(*p - '0');
    return digits;
}

// One condition of one group set, with bets it keeps and bets it removes.
struct Case {
    const char* what;
    int group;
    std::function<void(BetConditions&)> set;
    std::vector<const char*> kept;
    std::vector<const char*> removed;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

class ConditionCases : public ::testing::TestWithParam<Case> {};

TEST_P(ConditionCases, KeepsAndRemoves)
{
    const Case& c = GetParam();
    FilterConditions conditions;
    c.set(conditions.groups[static_cast<std::size_t>(c.group)]);
    QString fault;
    const std::optional<ConditionTest> test = ConditionTest::Make(conditions, &fault);
    ASSERT_TRUE(test) << fault.toStdString();
    for (const char* bet : c.kept)
        EXPECT_TRUE(test->keeps(c.group, digitsOf(bet))) << bet << " kept";
    for (const char* bet : c.removed)
        EXPECT_FALSE(test->keeps(c.group, digitsOf(bet))) << bet << " removed";
    // The other group is left at its start and keeps everything.
    const int other = 1 - c.group;
    EXPECT_TRUE(test->keeps(other, digitsOf(other == 0 ? "1357" : "135")));
}

const auto S = [](QString BetConditions::*field, const char* text) {
    return [field, text](BetConditions& c) { c.*field = QString::fromUtf8(text); };
};
const auto Only = [](std::array<bool, 5> BetConditions::*ticks, std::initializer_list<int> list) {
    return [ticks, kept = std::vector<int>(list)](BetConditions& c) {
        (c.*ticks).fill(false);
        for (const int i : kept)
            (c.*ticks)[static_cast<std::size_t>(i)] = true;
    };
};

INSTANTIATE_TEST_SUITE_P(
    EachCondition, ConditionCases,
    ::testing::Values(
        Case{"sum 10 to 20",
             0,
             [](BetConditions& c) { c.sumMin = QStringLiteral("10"), c.sumMax = QStringLiteral("20"); },
             {"0019", "9920", "5500"},
             {"0009", "9921", "0000"}},
        Case{"sum from 36 only", 0, S(&BetConditions::sumMin, "36"), {"9999"}, {"9998"}},
        Case{"sum up to 0 only", 0, S(&BetConditions::sumMax, "0"), {"0000"}, {"0001", "1000"}},
        Case{"three-star sum 27 keeps 999", 1, S(&BetConditions::sumMin, "27"), {"999"}, {"998"}},
        Case{"span 9 needs a 0 and a 9", 0, S(&BetConditions::spanMin, "9"), {"0909", "9000"}, {"1234", "1999"}},
        Case{"span up to 0 keeps the same digit only", 0, S(&BetConditions::spanMax, "0"), {"7777"}, {"7778"}},
        Case{"three-star span 3 to 3",
             1,
             [](BetConditions& c) { c.spanMin = c.spanMax = QStringLiteral("3"); },
             {"363", "414", "030"},
             {"123", "148", "333"}},
        Case{"no or four odd digits", 0, Only(&BetConditions::oddCounts, {0, 4}), {"2468", "1357", "0000"}, {"1234", "2461"}},
        Case{"three odd of three", 1, Only(&BetConditions::oddCounts, {3, 4}), {"135", "999"}, {"134", "000"}},
        Case{"no big digit (5 to 9)", 0, Only(&BetConditions::bigCounts, {0}), {"0134", "4444"}, {"0145", "9000"}},
        Case{"three big of three", 1, Only(&BetConditions::bigCounts, {3}), {"567", "999"}, {"456", "459"}},
        Case{"roads 2:1:1", 0, S(&BetConditions::roads, "2:1:1"), {"0312", "9621"}, {"0369", "1234"}},
        Case{"two ratios", 0, S(&BetConditions::roads, "4:0:0, 0:2:2"), {"0369", "1425", "5214"}, {"0312", "1111"}},
        Case{"full-width separators", 1, S(&BetConditions::roads, "1：1：1，3:0:0"), {"012", "369", "000"}, {"111", "112"}},
        Case{"組6 only (two pairs)", 0, Only(&BetConditions::forms, {2}), {"1122", "1212", "2211"}, {"1112", "1123", "1111"}},
        Case{"組4 only (three the same)", 0, Only(&BetConditions::forms, {3}), {"2122", "1222", "2221"}, {"1122", "2222"}},
        Case{"組24 and 豹子", 0, Only(&BetConditions::forms, {0, 4}), {"1234", "0000"}, {"1123", "1122", "1112"}},
        Case{"組三 only", 1, Only(&BetConditions::forms, {1}), {"112", "121", "211"}, {"123", "111"}},
        Case{"豹子 removed", 1, Only(&BetConditions::forms, {0, 1}), {"123", "112"}, {"111"}},
        Case{"must hold any of 7 and 9", 0, S(&BetConditions::must, "79"), {"1237", "9123", "7979"}, {"1234"}},
        Case{"must hold all of 7 and 9",
             0,
             [](BetConditions& c) { c.must = QStringLiteral("79"), c.mustAll = true; },
             {"1279", "9797"},
             {"1237", "1239"}},
        Case{"all of five digits: no four-digit bet",
             0,
             [](BetConditions& c) { c.must = QStringLiteral("12345"), c.mustAll = true; },
             {},
             {"1234", "2345"}},
        Case{"three-star must 0", 1, S(&BetConditions::must, "0"), {"100", "000"}, {"123"}},
        Case{"kill 1 and 2 at the first position",
             0,
             [](BetConditions& c) { c.kill[0] = QStringLiteral("12"); },
             {"3000", "0121"},
             {"1000", "2999"}},
        Case{"kill 0 at the fourth position",
             0,
             [](BetConditions& c) { c.kill[3] = QStringLiteral("0"); },
             {"0123", "0001"},
             {"1230"}},
        Case{"three-star kill 9 at the third position",
             1,
             [](BetConditions& c) { c.kill[2] = QStringLiteral("99"); },
             {"912", "990"},
             {"129"}},
        Case{"no run anywhere in the bet",
             0,
             [](BetConditions& c) { c.noRun = true; },
             {"1357", "9040", "0000", "9797"},
             {"1324", "0919", "1389", "5004"}},
        Case{"three-star: 9 and 0 are no run", 1, [](BetConditions& c) { c.noRun = true; }, {"790", "909"}, {"780", "011"}}));

TEST(ConditionFilter, TheStartStateKeepsEveryBet)
{
    const std::optional<ConditionTest> test = ConditionTest::Make(FilterConditions{});
    ASSERT_TRUE(test);
    int removed = 0;
    for (int v = 0; v < 10000; ++v) {
        const std::array<int, 4> d{v / 1000, v / 100 % 10, v / 10 % 10, v % 10};
        removed += test->keeps(0, d) ? 0 : 1;
        removed += v < 1000 && !test->keeps(1, std::span(d).last(3)) ? 1 : 0;
    }
    EXPECT_EQ(removed, 0);
}

TEST(ConditionFilter, FaultsAreNamedInOrder)
{
    struct Fault {
        const char* what;
        std::function<void(FilterConditions&)> set;
        QStringView expected;
    };
    const auto four = [](FilterConditions& c) -> BetConditions& { return c.groups[0]; };
    const auto three = [](FilterConditions& c) -> BetConditions& { return c.groups[1]; };
    const std::vector<Fault> faults = {
        {"sum minimum over maximum", [&](auto& c) { four(c).sumMin = Q("21"), four(c).sumMax = Q("20"); }, SumRangeFault},
        {"四星 sum over 36", [&](auto& c) { four(c).sumMax = Q("37"); }, SumRangeFault},
        {"三星 sum over 27", [&](auto& c) { three(c).sumMin = Q("28"); }, SumRangeFault},
        {"a bound that is not digits", [&](auto& c) { four(c).sumMin = Q("1x"); }, SumRangeFault},
        {"span minimum over maximum", [&](auto& c) { three(c).spanMin = Q("5"), three(c).spanMax = Q("4"); }, SpanRangeFault},
        {"span over 9", [&](auto& c) { four(c).spanMax = Q("10"); }, SpanRangeFault},
        {"two counts", [&](auto& c) { four(c).roads = Q("2:2"); }, RoadsFault},
        {"four counts", [&](auto& c) { four(c).roads = Q("2:1:1:0"); }, RoadsFault},
        {"counts not adding up to the digits", [&](auto& c) { four(c).roads = Q("1:1:1"); }, RoadsFault},
        {"三星 counts adding up to four", [&](auto& c) { three(c).roads = Q("2:1:1"); }, RoadsFault},
        {"an empty ratio", [&](auto& c) { four(c).roads = Q("2:1:1,"); }, RoadsFault},
        {"an empty count", [&](auto& c) { three(c).roads = Q("3::0"); }, RoadsFault},
        {"a repeated 膽碼", [&](auto& c) { three(c).must = Q("717"); }, MustRepeatFault},
        {"四星 before 三星", [&](auto& c) { three(c).sumMax = Q("28"), four(c).must = Q("11"); }, MustRepeatFault},
        {"sum before span", [&](auto& c) { four(c).spanMin = Q("9"), four(c).spanMax = Q("1"), four(c).sumMax = Q("99"); },
         SumRangeFault},
    };
    for (const Fault& f : faults) {
        FilterConditions conditions;
        f.set(conditions);
        EXPECT_EQ(ConditionsFault(conditions), f.expected.toString()) << f.what;
        EXPECT_FALSE(ConditionTest::Make(conditions)) << f.what;
    }
    FilterConditions limits;
    four(limits).sumMin = Q("36"), four(limits).sumMax = Q("36"), three(limits).sumMax = Q("27");
    four(limits).spanMin = Q("9"), three(limits).spanMax = Q("0"), three(limits).roads = Q(" 3:0:0 ");
    four(limits).must = Q("0123456789");
    EXPECT_EQ(ConditionsFault(limits), QString()) << "the limits themselves are usable";
}

TEST(ConditionFilter, BetForms)
{
    const std::vector<std::pair<const char*, int>> forms = {
        {"1234", 0}, {"1231", 1}, {"1123", 1}, {"1212", 2}, {"2211", 2}, {"1211", 3}, {"2111", 3},
        {"5555", 4}, {"123", 0}, {"131", 1}, {"311", 1}, {"333", 2}};
    for (const auto& [bet, form] : forms)
        EXPECT_EQ(BetForm(digitsOf(bet)), form) << bet;
}

// 四星正彩 and 四星組彩 ticked with 三星正彩; 三星對彩 holds bets but is not ticked.
class ConditionApply : public testing::Test {
protected:
    ResultSet results;
    Selection selection = makeSelection({}, {FourStraight, FourBox, ThreeStraight});

    void SetUp() override
    {
        results.LayoutResultGrids(1500);
        setBets(results, FourStraight, L({"1234", "9999", "0012", "4321", "5500"}));
        setBets(results, FourBox, L({"4321", "1234"}));
        setBets(results, ThreeStraight, L({"123", "456", "189"}));
        setBets(results, ThreePair, L({"123", "456"}));
        results.RecountTotals(selection);
    }
};

TEST_F(ConditionApply, RemovesFailingBetsOfTickedPlaysAndRenumbers)
{
    FilterConditions conditions;
    conditions.groups[0].sumMax = QStringLiteral("10"); // 9999 goes, 5500 stays
    conditions.groups[0].kill[0] = QStringLiteral("4"); // 4321 goes, in the box grid too
    conditions.groups[1].kill[0] = QStringLiteral("1");

    const ConditionCount before = CountConditions(conditions, results, selection);
    EXPECT_EQ(ConditionCountText(before), QStringLiteral("保留 5 注，刪除 5 注"));
    const ConditionCount applied = ApplyConditions(conditions, results, selection);
    EXPECT_EQ(applied.kept, 5);
    EXPECT_EQ(applied.removed, 5);
    EXPECT_EQ(bets(results, FourStraight), L({"1234", "0012", "5500"}));
    EXPECT_EQ(bets(results, FourBox), L({"1234"}));
    EXPECT_EQ(bets(results, ThreeStraight), L({"456"}));
    EXPECT_EQ(bets(results, ThreePair), L({"123", "456"})) << "an unticked play stays";
    EXPECT_TRUE(results.totalsText().startsWith(QStringLiteral("----- 共    7張")))
        << results.totalsText().toStdString();
    EXPECT_TRUE(results.totalsText().contains(QStringLiteral("4星正彩      3張")));

    EXPECT_EQ(ConditionCountText(CountConditions(conditions, results, selection)),
              QStringLiteral("保留 5 注，刪除 0 注"))
        << "a second run removes nothing";
}

TEST_F(ConditionApply, AFaultChangesNothing)
{
    FilterConditions conditions;
    conditions.groups[0].sumMax = QStringLiteral("0");
    conditions.groups[1].roads = QStringLiteral("1:1");
    const QString totals = results.totalsText();

    const ConditionCount count = CountConditions(conditions, results, selection);
    EXPECT_EQ(ConditionCountText(count), QStringLiteral("012路比例格式有誤 !!"));
    EXPECT_EQ(ApplyConditions(conditions, results, selection).fault, QStringLiteral("012路比例格式有誤 !!"));
    EXPECT_EQ(bets(results, FourStraight).size(), 5);
    EXPECT_EQ(results.totalsText(), totals);
}

TEST_F(ConditionApply, ARowThatIsNotDigitsIsKept)
{
    results.grid(ThreeStraight).setTextAt(2, 2, QStringLiteral("x"));
    FilterConditions conditions;
    conditions.groups[1].sumMin = QStringLiteral("27");
    ApplyConditions(conditions, results, selection);
    EXPECT_EQ(bets(results, ThreeStraight), L({"4x6"}));
}

// A random set of conditions with the values it stands for, evaluated the
// plain way bet by bet.
struct PlainConditions {
    int sumLow = 0, sumHigh = 36, spanLow = 0, spanHigh = 9;
    std::set<int> odd, big, forms;
    std::set<std::array<int, 3>> roads; // empty: any
    std::set<int> must;
    bool mustAll = false;
    std::array<std::set<int>, 4> kill;
    bool noRun = false;

    bool keeps(const QString& bet) const
    {
        std::vector<int> d;
        for (const QChar c : bet)
            d.push_back(c.unicode() - u'0');
        const int sum = std::accumulate(d.begin(), d.end(), 0);
        const int span = *std::max_element(d.begin(), d.end()) - *std::min_element(d.begin(), d.end());
        std::array<int, 3> road{};
        int oddCount = 0, bigCount = 0;
        std::map<int, int> times;
        for (std::size_t p = 0; p < d.size(); ++p) {
            if (kill[p].count(d[p]))
                return false;
            ++road[static_cast<std::size_t>(d[p] % 3)];
            oddCount += d[p] % 2;
            bigCount += d[p] >= 5;
            ++times[d[p]];
        }
        std::vector<int> shape;
        for (const auto& [digit, n] : times)
            shape.push_back(n);
        std::sort(shape.rbegin(), shape.rend());
        const std::vector<std::vector<int>> shapes4 = {{1, 1, 1, 1}, {2, 1, 1}, {2, 2}, {3, 1}, {4}};
        const std::vector<std::vector<int>> shapes3 = {{1, 1, 1}, {2, 1}, {3}};
        const auto& shapes = d.size() == 4 ? shapes4 : shapes3;
        const int form = static_cast<int>(std::find(shapes.begin(), shapes.end(), shape) - shapes.begin());
        int held = 0;
        for (const int m : must)
            held += times.count(m) ? 1 : 0;
        bool run = false;
        for (int k = 0; k < 9; ++k)
            run = run || (times.count(k) && times.count(k + 1));
        return sum >= sumLow && sum <= sumHigh && span >= spanLow && span <= spanHigh && odd.count(oddCount) &&
               big.count(bigCount) && forms.count(form) && (roads.empty() || roads.count(road)) &&
               (must.empty() || (mustAll ? held == static_cast<int>(must.size()) : held > 0)) && !(noRun && run);
    }
};

// Random conditions of a group: each condition set about every third time.
PlainConditions randomConditions(std::mt19937& rng, int group, BetConditions& texts)
{
    const int digits = ConditionGroupDigits(group);
    const auto chance = [&rng] { return std::uniform_int_distribution<int>(0, 2)(rng) == 0; };
    const auto upTo = [&rng](int n) { return std::uniform_int_distribution<int>(0, n)(rng); };
    PlainConditions plain;
    plain.sumHigh = ConditionGroupMaxSum(group);
    if (chance()) {
        plain.sumLow = upTo(plain.sumHigh / 2);
        texts.sumMin = QString::number(plain.sumLow);
    }
    if (chance()) {
        plain.sumHigh = plain.sumLow + upTo(ConditionGroupMaxSum(group) - plain.sumLow);
        texts.sumMax = QString::number(plain.sumHigh);
    }
    if (chance()) {
        plain.spanLow = upTo(5);
        plain.spanHigh = plain.spanLow + upTo(9 - plain.spanLow);
        texts.spanMin = QString::number(plain.spanLow);
        texts.spanMax = QString::number(plain.spanHigh);
    }
    for (int i = 0; i <= digits; ++i) {
        texts.oddCounts[static_cast<std::size_t>(i)] = !chance() || !chance();
        texts.bigCounts[static_cast<std::size_t>(i)] = !chance() || !chance();
        if (texts.oddCounts[static_cast<std::size_t>(i)])
            plain.odd.insert(i);
        if (texts.bigCounts[static_cast<std::size_t>(i)])
            plain.big.insert(i);
    }
    for (int f = 0; f < ConditionFormCount(group); ++f) {
        texts.forms[static_cast<std::size_t>(f)] = !chance() || !chance();
        if (texts.forms[static_cast<std::size_t>(f)])
            plain.forms.insert(f);
    }
    if (chance()) {
        QStringList ratios;
        for (int k = 0, n = upTo(3); k <= n; ++k) {
            const int r0 = upTo(digits);
            const int r1 = upTo(digits - r0);
            plain.roads.insert({r0, r1, digits - r0 - r1});
            ratios << QStringLiteral("%1:%2:%3").arg(r0).arg(r1).arg(digits - r0 - r1);
        }
        texts.roads = ratios.join(u',');
    }
    if (chance()) {
        for (int k = 0, n = upTo(2); k <= n; ++k) {
            const int digit = upTo(9);
            if (plain.must.insert(digit).second)
                texts.must += QString::number(digit);
        }
        plain.mustAll = texts.mustAll = chance();
    }
    for (int p = 0; p < digits; ++p) {
        if (!chance())
            continue;
        for (int k = 0, n = upTo(3); k <= n; ++k) {
            const int digit = upTo(9);
            plain.kill[static_cast<std::size_t>(p)].insert(digit);
            texts.kill[static_cast<std::size_t>(p)] += QString::number(digit);
        }
    }
    plain.noRun = texts.noRun = chance();
    return plain;
}

TEST(ConditionFilter, AgreesWithAPlainEvaluationBetByBet)
{
    std::mt19937 rng(20270102);
    for (int round = 0; round < 200; ++round) {
        FilterConditions conditions;
        const std::array<PlainConditions, 2> plain = {randomConditions(rng, 0, conditions.groups[0]),
                                                      randomConditions(rng, 1, conditions.groups[1])};
        ASSERT_EQ(ConditionsFault(conditions), QString()) << "round " << round;
        ResultSet results;
        results.LayoutResultGrids(1500);
        Selection selection;
        std::array<QStringList, PlayCount> expected;
        int kept = 0, removed = 0;
        for (int play = 0; play < PlayCount; ++play) {
            const int digits = PlayTypes[play].digits;
            QStringList list;
            for (int n = std::uniform_int_distribution<int>(0, 60)(rng); n > 0; --n) {
                QString bet;
                for (int p = 0; p < digits; ++p)
                    bet += QChar(u'0' + std::uniform_int_distribution<int>(0, 9)(rng));
                list << bet;
            }
            setBets(results, play, list);
            selection.plays[play] = std::uniform_int_distribution<int>(0, 3)(rng) != 0;
            for (const QString& bet : list) {
                const bool keeps = plain[static_cast<std::size_t>(ConditionGroupOfPlay(play))].keeps(bet);
                if (!selection.plays[play] || keeps)
                    expected[static_cast<std::size_t>(play)] << bet;
                if (selection.plays[play])
                    ++(keeps ? kept : removed);
            }
        }
        const ConditionCount count = CountConditions(conditions, results, selection);
        EXPECT_EQ(count.kept, kept) << "round " << round;
        EXPECT_EQ(count.removed, removed) << "round " << round;
        ApplyConditions(conditions, results, selection);
        for (int play = 0; play < PlayCount; ++play)
            ASSERT_EQ(bets(results, play), expected[static_cast<std::size_t>(play)]) << "round " << round << " play " << play;
    }
}

} // namespace
