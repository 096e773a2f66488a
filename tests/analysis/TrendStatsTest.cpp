#include "analysis/TrendGrid.h"
#include "analysis/TrendStats.h"
#include "analysis/TrendTexts.h"
#include "base/CsvText.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Column of digit d at position p.
int col(int p, int d)
{
    return p * 10 + d;
}

// The skips of one column over the range's rows, "-" for unknown.
QString skips(const TrendStats& s, int column)
{
    QStringList out;
    for (int r = 0; r < s.rows; ++r) {
        const int v = s.skip(r, column);
        out << (v == UnknownSkip ? QStringLiteral("-") : QString::number(v));
    }
    return out.join(u' ');
}

// A 3星彩 history, oldest first:  #0 123  #1 145  #2 623  #3 111  #4 199  #5 100
const std::vector<int> History = {123, 145, 623, 111, 199, 100};

TEST(TrendStats, SkipsCountOverTheWholeHistoryWhenTheRangeStartsInTheMiddle)
{
    const TrendStats all = BuildTrendStats(History, 3, 0);
    ASSERT_EQ(all.rows, 6);
    EXPECT_EQ(skips(all, col(0, 1)), u"0 0 1 0 0 0"); // 百 1: every draw but #2
    EXPECT_EQ(skips(all, col(0, 6)), u"- - 0 1 2 3");
    EXPECT_EQ(skips(all, col(1, 2)), u"0 1 0 1 2 3");
    EXPECT_EQ(skips(all, col(2, 9)), u"- - - - 0 1");
    EXPECT_EQ(skips(all, col(1, 7)), u"- - - - - -"); // never drawn

    // The last three draws: the skips carry on from the history before them.
    const TrendStats last3 = BuildTrendStats(History, 3, 3);
    ASSERT_EQ(last3.rows, 3);
    EXPECT_EQ(last3.first, 3);
    EXPECT_EQ(skips(last3, col(0, 6)), u"1 2 3");
    EXPECT_EQ(skips(last3, col(1, 2)), u"1 2 3");
    EXPECT_EQ(skips(last3, col(2, 3)), u"1 2 3");
}

TEST(TrendStats, SummaryRowsAreCountedOverTheRangeAndTheCurrentSkipAfterTheNewest)
{
    const TrendStats last4 = BuildTrendStats(History, 3, 4); // 623 111 199 100
    const TrendColumn& hundred1 = last4.columns[col(0, 1)];
    EXPECT_EQ(hundred1.count, 3);
    EXPECT_EQ(hundred1.maxRun, 3); // #3 #4 #5
    EXPECT_EQ(hundred1.maxSkip, 1); // the skip shown at #2
    EXPECT_EQ(hundred1.currentSkip, 0);
    EXPECT_EQ(hundred1.averageSkip, 0); // (4 − 3) ÷ 4 = 0.25

    const TrendColumn& ten2 = last4.columns[col(1, 2)];
    EXPECT_EQ(ten2.count, 1);
    EXPECT_EQ(ten2.maxRun, 1);
    EXPECT_EQ(ten2.maxSkip, 3);
    EXPECT_EQ(ten2.currentSkip, 3);
    EXPECT_EQ(ten2.averageSkip, 2); // (4 − 1) ÷ 2 = 1.5, rounded up

    const TrendColumn& one9 = last4.columns[col(2, 9)];
    EXPECT_EQ(one9.count, 1);
    EXPECT_EQ(one9.maxSkip, 1); // unknown before #4, then 0 and 1
    EXPECT_EQ(one9.currentSkip, 1);

    const TrendColumn& never = last4.columns[col(1, 7)];
    EXPECT_EQ(never.count, 0);
    EXPECT_EQ(never.maxRun, 0);
    EXPECT_EQ(never.maxSkip, UnknownSkip);
    EXPECT_EQ(never.currentSkip, UnknownSkip);
    EXPECT_EQ(never.averageSkip, 4); // (4 − 0) ÷ 1

    // Runs longer than one: 個 1 comes in #3 only, 拾 0/個 0 at the end.
    const TrendStats all = BuildTrendStats({1111, 1112, 1111, 1111, 1111, 2111}, 4, 0);
    EXPECT_EQ(all.columns[col(0, 1)].maxRun, 5);
    EXPECT_EQ(all.columns[col(3, 1)].maxRun, 4);
    EXPECT_EQ(all.columns[col(3, 2)].maxRun, 1);
    EXPECT_EQ(all.columns[col(0, 2)].currentSkip, 0);
    EXPECT_EQ(all.columns[col(3, 2)].currentSkip, 4);
}

TEST(TrendStats, EmptyHistoryAndRangesLongerThanItsDraws)
{
    const TrendStats none = BuildTrendStats({}, 4, 30);
    EXPECT_EQ(none.rows, 0);
    EXPECT_EQ(none.columns.size(), 40u);
    EXPECT_EQ(none.columns[0].averageSkip, UnknownSkip);
    EXPECT_EQ(BuildTrendStats(History, 3, 300).rows, 6);
}

TEST(TrendStats, AttributesOfDraws)
{
    struct Case {
        int value, positions;
        int sum, span, odd, even, big, small, r0, r1, r2;
        const char16_t* form;
    };
    const Case cases[] = {
        {1234, 4, 10, 3, 2, 2, 0, 4, 1, 2, 1, u"組24"}, {1123, 4, 7, 2, 3, 1, 0, 4, 1, 2, 1, u"組12"},
        {9988, 4, 34, 1, 2, 2, 4, 0, 2, 0, 2, u"組6"},  {5559, 4, 24, 4, 4, 0, 4, 0, 1, 0, 3, u"組4"},
        {0, 4, 0, 0, 0, 4, 0, 4, 4, 0, 0, u"豹子"},     {498, 3, 21, 5, 1, 2, 2, 1, 1, 1, 1, u"組六"},
        {477, 3, 18, 3, 2, 1, 2, 1, 0, 3, 0, u"組三"},  {777, 3, 21, 0, 3, 0, 3, 0, 0, 3, 0, u"豹子"},
    };
    for (const Case& c : cases) {
        const DrawAttributes a = AttributesOf(c.value, c.positions);
        SCOPED_TRACE(c.value);
        EXPECT_EQ(a.sum, c.sum);
        EXPECT_EQ(a.span, c.span);
        EXPECT_EQ(a.odd, c.odd);
        EXPECT_EQ(a.even, c.even);
        EXPECT_EQ(a.big, c.big);
        EXPECT_EQ(a.small, c.small);
        EXPECT_EQ(a.road[0], c.r0);
        EXPECT_EQ(a.road[1], c.r1);
        EXPECT_EQ(a.road[2], c.r2);
        EXPECT_EQ(a.form, QString::fromUtf16(c.form));
    }
}

// Periods with the 3星彩 digits missing in some and one that another program
// stored with a letter in it.
DrawHistory mixedHistory()
{
    std::vector<StoredDraw> newestFirst = {
        {QStringLiteral("113000005"), QStringLiteral("2024-01-06"), QStringLiteral("0005"), QStringLiteral("505"), 0},
        {QStringLiteral("113000004"), QStringLiteral("2024-01-05"), QStringLiteral("1204"), QStringLiteral("4x4"),
         BadStar3},
        {QStringLiteral("113000003"), QStringLiteral("2024-01-04"), QStringLiteral("0003"), {}, 0},
        {QStringLiteral("113000002"), QStringLiteral("2024-01-03"), QStringLiteral("0002"), QStringLiteral("202"), 0},
        {QStringLiteral("93001"), {}, QStringLiteral("9876"), {}, 0},
    };
    return DrawHistoryOf(newestFirst);
}

TEST(TrendStats, AGameMissingOrUnfitInSomePeriodsIsLeftOutAndCounted)
{
    const DrawHistory history = mixedHistory();
    ASSERT_EQ(history.draws.size(), 5u);
    EXPECT_EQ(history.draws.front().vouNo, u"93001");
    EXPECT_EQ(history.missingOf(Game::Star3), 2);
    EXPECT_EQ(history.unfitOf(Game::Star3), 1);
    EXPECT_EQ(history.missingOf(Game::Star4), 0);

    const GameDraws star3 = GameDrawsOf(history, Game::Star3);
    EXPECT_EQ(star3.values, (std::vector<int>{202, 505}));
    EXPECT_EQ(star3.rows, (std::vector<int>{1, 4}));
    // Skips count the game's own draws: 個 2 was one 3星彩 draw ago, not three periods.
    const TrendStats stats = BuildTrendStats(star3.values, 3, 0);
    EXPECT_EQ(stats.skip(1, col(2, 2)), 1);

    const QString text = TrendDefinitions(history, Game::Star3, 2, 2);
    EXPECT_TRUE(text.contains(u"2 期沒有三星彩號碼，不列入")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"1 期三星彩號碼不合格式")) << text.toStdString();
    EXPECT_FALSE(TrendDefinitions(history, Game::Star4, 5, 5).contains(u"不列入"));
}

TEST(TrendGrid, DigitsViewShowsDrawnDigitsColouredSkipsAndTheSummaryRows)
{
    const DrawHistory history = mixedHistory();
    const GameDraws star4 = GameDrawsOf(history, Game::Star4); // 9876 0002 0003 1204 0005
    const TrendStats stats = BuildTrendStats(star4.values, 4, 3);
    GridData grid(2, TrendColumnCount(TrendView::Digits, 4), 1, 1);
    FillTrendGrid(grid, TrendView::Digits, history, star4, stats);
    ASSERT_EQ(grid.rows(), 1 + 3 + TrendSummaryRows + 1);
    EXPECT_EQ(grid.textAt(0, 3), u"仟\n0");
    EXPECT_EQ(grid.textAt(0, 42), u"個\n9");
    EXPECT_EQ(grid.textAt(1, 0), u"113000003");
    EXPECT_EQ(grid.textAt(1, 1), u"2024-01-04");
    EXPECT_EQ(grid.textAt(1, 2), u"0003");
    EXPECT_EQ(grid.textAt(3, 2), u"0005");
    // 仟 0 drawn in 0003: the digit on its colour; 仟 9 last came in 9876, two draws before.
    EXPECT_EQ(grid.textAt(1, 3 + col(0, 0)), u"0");
    EXPECT_EQ(grid.cellBackColorAt(1, 3 + col(0, 0)), TrendDrawnColors[0]);
    EXPECT_EQ(grid.textAt(1, 3 + col(0, 9)), u"2");
    EXPECT_EQ(grid.cellBackColorAt(1, 3 + col(0, 9)), NoColor);
    EXPECT_EQ(grid.textAt(1, 3 + col(0, 5)), u""); // never drawn
    EXPECT_EQ(grid.textAt(2, 3 + col(1, 2)), u"2");
    EXPECT_EQ(grid.cellBackColorAt(2, 3 + col(1, 2)), TrendDrawnColors[1]);

    const int s = TrendSummaryRow(grid);
    EXPECT_EQ(s, 4);
    QStringList labels;
    for (int r = s; r < s + TrendSummaryRows; ++r)
        labels << grid.textAt(r, 0);
    EXPECT_EQ(labels.join(u' '), u"出現次數 平均遺漏 最大遺漏 最大連出 目前遺漏");
    const int ones0 = 3 + col(0, 0); // 仟 0 in 0003 1204 0005
    QStringList figures;
    for (int r = s; r < s + TrendSummaryRows; ++r)
        figures << grid.textAt(r, ones0);
    EXPECT_EQ(figures.join(u' '), u"2 0 1 1 0");
    EXPECT_EQ(grid.textAt(grid.rows() - 1, 0), u"");

    const CsvTable table = TrendCsvTable(grid);
    EXPECT_EQ(table.header.at(3), u"仟0");
    ASSERT_EQ(table.rows.size(), 3u + TrendSummaryRows);
    EXPECT_EQ(table.rows.back().front(), u"目前遺漏");
}

TEST(TrendGrid, AttributesViewHasNoSummaryRows)
{
    const DrawHistory history = mixedHistory();
    const GameDraws star3 = GameDrawsOf(history, Game::Star3);
    const TrendStats stats = BuildTrendStats(star3.values, 3, 0);
    GridData grid(2, TrendColumnCount(TrendView::Attributes, 3), 1, 1);
    FillTrendGrid(grid, TrendView::Attributes, history, star3, stats);
    ASSERT_EQ(grid.rows(), 4);
    QStringList row;
    for (int c = 0; c < grid.cols(); ++c)
        row << grid.textAt(2, c);
    EXPECT_EQ(row.join(u'|'), u"113000005|2024-01-06|505|10|5|2:1|2:1|1:0:2|組三");
    EXPECT_EQ(grid.textAt(0, 8), u"形態");
}

} // namespace
