#include "records/draws/Winners.h"
#include "combine/ResultSet.h"
#include "records/PurchaseRows.h"
#include "records/draws/DrawStore.h"
#include "records/draws/InstantCheckNow.h"
#include "support/RecordsFixture.h"

#include <QRandomGenerator>
#include <QStringList>

#include <set>

namespace {

// The winners of a check as "customer|time|play|digits|tier|prize".
QStringList shown(const WinnersCheck& check)
{
    QStringList out;
    for (const WinnerRow& row : check.rows) {
        QStringList cells = WinnerCells(row);
        cells.removeAt(1); // the name
        out << cells.join(u'|');
    }
    return out;
}

class WinnersTest : public RecordsTest {
protected:
    void store(qint64 vouNo, const QString& date, const QString& star4, const QString& star3 = {})
    {
        ASSERT_EQ(StoreDrawPeriod(db(), {vouNo, date, star4, star3}), RecordsError::None);
    }
    // One stored row: mode, amount, seq, the digits NO1.. as a text.
    void bet(const QString& customer, const QString& salDate, int mode, double amount, int seq, const char* digits)
    {
        PurchaseBet row{mode, amount, seq, {}};
        for (int k = 0; digits[k]; ++k)
            row.digits[static_cast<std::size_t>(k)] = digits[k] - '0';
        ASSERT_EQ(SavePurchase(db(), {customer, salDate, {row}}), RecordsError::None);
    }
    WinnersCheck check(qint64 vouNo, WinnersScope scope = WinnersScope::AllPurchases, const QString& customer = {})
    {
        std::vector<StoredDraw> draws;
        EXPECT_EQ(ListDrawPeriods(db(), draws), RecordsError::None);
        std::size_t index = 0;
        while (index < draws.size() && draws[index].number() != vouNo)
            ++index;
        WinnersCheck result = CheckWinners(db(), draws, index, scope, customer);
        EXPECT_EQ(result.error, RecordsError::None);
        return result;
    }
    void clearRecords()
    {
        exec("DELETE FROM CUSTOM_D");
        exec("DELETE FROM NUMERIC");
        exec("DELETE FROM DRAW_RESULT");
    }
    // The ticked grids saved as one purchase of customer C at salDate, then
    // this draw's purchases checked in the winners query.
    WinnersCheck saveAndCheck(const ResultSet& results, const std::array<bool, PlayCount>& ticked,
                              const std::array<QString, PlayCount>& stakes, const QString& salDate, qint64 vouNo)
    {
        EXPECT_EQ(SavePurchase(db(), PurchaseFromResults(results, ticked, stakes, QStringLiteral("C"), salDate)),
                  RecordsError::None);
        return check(vouNo, WinnersScope::ThisDraw);
    }
};

using WinnersEngineTest = OnBothEngines<WinnersTest>;
TAVRIN_ON_BOTH_ENGINES(WinnersEngineTest);

// The instant check of a result set (its yellow rows) and the stored check of
// the same set saved give the same bets, by play and row, the same count per
// game and tier and the same total.
void expectSameWinners(const ResultSet& results, const InstantCheckNowResult& now, const WinnersCheck& stored)
{
    std::set<std::pair<int, int>> yellow, listed;
    for (int play = 0; play < PlayCount; ++play) {
        const GridData& grid = results.grid(play);
        for (int r = 1; r <= grid.rows() - 2; ++r)
            if (grid.cellBackColorAt(r, 1) == Yellow)
                yellow.insert({play, r});
    }
    std::array<std::array<int, 3>, 2> counts{};
    for (const WinnerRow& row : stored.rows) {
        listed.insert({row.playMode, row.playSeq.toInt()});
        const std::size_t game = row.playMode == 0 ? 0 : 1;
        const std::size_t tier = row.prizeLabel == u"壹獎" ? 0 : row.prizeLabel == u"貳獎" ? 1 : 2;
        ++counts[game][tier];
    }
    EXPECT_EQ(yellow, listed);
    EXPECT_EQ(counts, now.counts);
    EXPECT_EQ(stored.rows.size(), static_cast<std::size_t>(now.total));
    EXPECT_EQ(stored.total, now.prize);
    EXPECT_EQ(WinnersTotalText(stored),
              QStringLiteral("中獎 ") % QString::number(now.total) % QStringLiteral(" 注，獎金合計 ") %
                  GroupedAmount(now.prize) % QStringLiteral(" 元"));
}

TEST(PrizeEraTest, RulesInForceFromTheFirstPeriodAndDayOf2024)
{
    struct Case {
        long long vouNo;
        const char16_t* date;
        PrizeEra era;
    };
    const Case cases[] = {
        {112000312, u"2023-12-30", PrizeEra::Before2024},
        {113000001, u"2024-01-02", PrizeEra::From2024},
        {113000001, u"2023-12-30", PrizeEra::Before2024},
        {112000312, u"2024-01-02", PrizeEra::Before2024},
        {113000001, u"", PrizeEra::From2024},
        {93001, u"", PrizeEra::Before2024},
        {113000001, u"2024-01-01", PrizeEra::From2024},
        {1130000010, u"2024-01-02", PrizeEra::Before2024},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrizeEraOf(c.vouNo, c.date), c.era) << c.vouNo << " " << QString::fromUtf16(c.date).toStdString();
}

// The tier table's edge cases, stored and checked.
TEST_P(WinnersEngineTest, TiersGoByTheRunOfMatchingDigitsFromTheRight)
{
    store(113000001, QStringLiteral("2024-01-02"), QStringLiteral("1234"), QStringLiteral("567"));
    struct Case {
        int mode;
        double amount;
        const char* digits;
        const char* expected; // "tier|prize", empty for none
    };
    const Case cases[] = {
        {0, 25, "1234", "壹獎|50,000"},
        {0, 50, "9234", "貳獎|10,000"},
        {0, 1250, "1934", "參獎|25,000"},
        {0, 25, "1235", ""},
        {0, 25, "1034", "參獎|500"},
        {0, 25, "1200", ""},
        {0, 25, "1999", ""}, // 仟 matches, 佰 not, and no run from 個
        {0, 50, "0034", "參獎|1,000"},
        {2, 25, "567", "壹獎|5,000"},
        {2, 50, "967", "貳獎|1,000"},
        {2, 1250, "997", "參獎|2,500"},
        {2, 25, "566", ""},
        {2, 25, "507", "參獎|50"},
        {2, 25, "123", ""}, // the 4星彩 digits mean nothing to 3星彩
    };
    QStringList expected;
    std::array<int, PlayCount> serial{};
    for (const Case& c : cases) {
        if (*c.expected)
            expected << QString::fromUtf8(c.digits) % u'|' % QString::fromUtf8(c.expected);
        const int seq = ++serial[static_cast<std::size_t>(c.mode)];
        bet(QStringLiteral("A"), QStringLiteral("20240102100000"), c.mode, c.amount, seq, c.digits);
    }
    QStringList got;
    for (const WinnerRow& row : check(113000001).rows)
        got << row.digits % u'|' % row.prizeLabel % u'|' % GroupedAmount(row.prize);
    got.sort();
    expected.sort();
    EXPECT_EQ(got, expected);
}

TEST_P(WinnersEngineTest, DrawsBefore2024AreCheckedByTheCustomerCheckTable)
{
    store(112000312, QStringLiteral("2023-12-30"), QStringLiteral("1234"), QStringLiteral("567"));
    store(113000001, QStringLiteral("2023-12-30"), QStringLiteral("1234"),
          QStringLiteral("567")); // a 2024 number on a 2023 day
    bet(QStringLiteral("A"), QStringLiteral("20231230100000"), 0, 25, 1, "1234");
    bet(QStringLiteral("A"), QStringLiteral("20231230100000"), 1, 25, 2, "1239");
    bet(QStringLiteral("A"), QStringLiteral("20231230100000"), 2, 25, 3, "234");
    bet(QStringLiteral("A"), QStringLiteral("20231230100000"), 3, 50, 4, "129");
    bet(QStringLiteral("A"), QStringLiteral("20231230100000"), 4, 25, 5, "349");
    bet(QStringLiteral("A"), QStringLiteral("20231230100000"), 0, 25, 6, "9234");
    const QStringList expected{QStringLiteral("A|2023/12/30-10:00:00|正彩|1234| 正彩中獎 |125,000"),
                               QStringLiteral("A|2023/12/30-10:00:00|前三|123| 前三彩中獎 |12,500"),
                               QStringLiteral("A|2023/12/30-10:00:00|後三|234| 後三彩中獎 |12,500"),
                               QStringLiteral("A|2023/12/30-10:00:00|前對|12| 前對彩中獎 |2,000"),
                               QStringLiteral("A|2023/12/30-10:00:00|後對|34| 後對彩中獎 |1,000")};
    for (const qint64 vouNo : {112000312, 113000001}) {
        const WinnersCheck result = check(vouNo);
        EXPECT_EQ(result.era, PrizeEra::Before2024);
        EXPECT_EQ(shown(result), expected);
        EXPECT_EQ(WinnersTotalText(result), QStringLiteral("中獎 5 注，獎金合計 153,000 元"));
        EXPECT_EQ(
            WinnersRulesText(result),
            QStringLiteral("2024 年以前規則：正彩 5000 倍、前三彩 500 倍、後三彩 500 倍、前對彩 40 倍、後對彩 40 倍"));
    }
}

TEST_P(WinnersEngineTest, PlaysNoLongerSoldAreCountedAndAMissingGameIsNamed)
{
    store(113000001, QStringLiteral("2024-01-02"), QStringLiteral("1234"));
    bet(QStringLiteral("A"), QStringLiteral("20240102100000"), 1, 25, 1, "1234");
    bet(QStringLiteral("A"), QStringLiteral("20240102100000"), 3, 25, 2, "123");
    bet(QStringLiteral("A"), QStringLiteral("20240102100000"), 2, 25, 3, "234");
    bet(QStringLiteral("A"), QStringLiteral("20240102100000"), 0, 25, 4, "0034");
    const WinnersCheck result = check(113000001);
    EXPECT_EQ(shown(result), QStringList{QStringLiteral("A|2024/01/02-10:00:00|四星彩|0034|參獎|500")});
    EXPECT_EQ(result.unsoldRows, 2);
    EXPECT_FALSE(result.star3Checked);
    EXPECT_EQ(WinnersRulesText(result),
              QStringLiteral("現行規則（2024 年起）：四星彩 壹獎 2000 倍、貳獎 200 倍、參獎 20 倍；"
                             "三星彩 壹獎 200 倍、貳獎 20 倍、參獎 2 倍\n"
                             "組彩、對彩 2 注：2024 年起停售，未對獎\n"
                             "本期沒有三星彩開獎號碼，三星彩未對獎"));
}

TEST_P(WinnersEngineTest, ThisDrawsPurchasesRunFromThePreviousDrawAtEightToThisDrawAtEight)
{
    store(113000001, QStringLiteral("2024-01-02"), QStringLiteral("1234"), QStringLiteral("567"));
    exec("INSERT INTO NUMERIC VALUES (113000002, 1, 2, 3, 4)"); // no date: skipped as the previous draw
    store(113000003, QStringLiteral("2024-01-04"), QStringLiteral("1234"), QStringLiteral("567"));
    bet(QStringLiteral("B"), QStringLiteral("20240102195959"), 0, 25, 1, "1234"); // draw 1
    bet(QStringLiteral("B"), QStringLiteral("20240102200000"), 0, 25, 1, "1234"); // draw 3 from here
    bet(QStringLiteral("A"), QStringLiteral("20240104195959"), 0, 25, 2, "1234");
    bet(QStringLiteral("A"), QStringLiteral("20240104195959"), 2, 25, 1, "567");
    bet(QStringLiteral("A"), QStringLiteral("20240104200000"), 0, 25, 1, "1234"); // the next draw
    EXPECT_EQ(shown(check(113000003, WinnersScope::ThisDraw)),
              (QStringList{QStringLiteral("A|2024/01/04-19:59:59|三星彩|567|壹獎|5,000"),
                           QStringLiteral("A|2024/01/04-19:59:59|四星彩|1234|壹獎|50,000"),
                           QStringLiteral("B|2024/01/02-20:00:00|四星彩|1234|壹獎|50,000")}));
    EXPECT_EQ(shown(check(113000003, WinnersScope::ThisDraw, QStringLiteral("B"))),
              QStringList{QStringLiteral("B|2024/01/02-20:00:00|四星彩|1234|壹獎|50,000")});
    // The oldest draw has no lower bound.
    EXPECT_EQ(shown(check(113000001, WinnersScope::ThisDraw)),
              QStringList{QStringLiteral("B|2024/01/02-19:59:59|四星彩|1234|壹獎|50,000")});
    EXPECT_EQ(check(113000001, WinnersScope::AllPurchases).rows.size(), 5u);
    // Without a date of its own there is no "this draw".
    const WinnersCheck undated = check(113000002, WinnersScope::ThisDraw);
    EXPECT_EQ(undated.refusal, QStringLiteral("本期沒有開獎日期,無法查詢本期購買 !!"));
    EXPECT_TRUE(undated.rows.empty());
}

TEST_P(WinnersEngineTest, DrawThatDoesNotFitOrAFailedStatementGivesNoWinners)
{
    exec("INSERT INTO DRAW_RESULT VALUES (113000001, 4, '2024-01-02', '12x4')");
    bet(QStringLiteral("A"), QStringLiteral("20240102100000"), 0, 25, 1, "1234");
    EXPECT_EQ(check(113000001).refusal, QStringLiteral("第 113000001 期的四星彩號碼有誤,\r\n請在開獎結果中修改 !!"));

    store(113000002, QStringLiteral("2024-01-03"), QStringLiteral("1234"), QStringLiteral("234"));
    exec("DROP TABLE CUSTOM_H");
    std::vector<StoredDraw> draws;
    ASSERT_EQ(ListDrawPeriods(db(), draws), RecordsError::None);
    const WinnersCheck failed = CheckWinners(db(), draws, 0, WinnersScope::AllPurchases, {});
    EXPECT_NE(failed.error, RecordsError::None);
    EXPECT_TRUE(failed.rows.empty());
}

TEST(InstantCheckNowTest, MarksAndListsTheWinnersByGameAndTier)
{
    ResultSet results;
    results.LayoutResultGrids(600);
    const auto add = [&](int play, std::initializer_list<int> digits) {
        results.appendBet(play, results.betCount(play) + 1, std::span<const int>(digits.begin(), digits.size()));
    };
    add(0, {1, 2, 3, 4});
    add(0, {5, 5, 5, 5});
    add(0, {9, 2, 3, 4});
    add(0, {0, 0, 3, 4});
    add(0, {1, 9, 3, 4});
    add(1, {1, 2, 3, 4});
    add(2, {9, 6, 7});
    add(2, {1, 2, 3});
    add(3, {1, 2, 3});
    results.resumeRedraw();
    results.grid(3).setCellBackColorAt(1, 1, Yellow); // unticked: left as it is

    const InstantCheckNowResult result =
        RunInstantCheckNow(results, {true, true, true, false, false},
                           {QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("1250"), QStringLiteral("25"),
                            QStringLiteral("25")},
                           {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                           {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
    EXPECT_EQ(
        result.lines,
        (QStringList{QStringLiteral("共中獎 5 注  獎金 81,000 元"), QString(48, u'-'),
                     QStringLiteral("四星彩壹獎   1 注  50,000 元"), QStringLiteral("四星彩貳獎   1 注  5,000 元"),
                     QStringLiteral("四星彩參獎   2 注  1,000 元"), QStringLiteral("三星彩貳獎   1 注  25,000 元"),
                     QStringLiteral("組彩、對彩 2024 年起停售，未對獎")}));
    const auto colours = [&](int play) {
        QString out;
        const GridData& grid = results.grid(play);
        for (int r = 1; r <= grid.rows() - 2; ++r)
            for (int c = 1; c < grid.cols(); ++c)
                out += grid.cellBackColorAt(r, c) == Yellow ? u'Y' : grid.cellBackColorAt(r, c) == White ? u'W' : u'-';
        return out;
    };
    EXPECT_EQ(colours(0), QStringLiteral("YYYYWWWWYYYYYYYYYYYY"));
    EXPECT_EQ(colours(1), QStringLiteral("WWWW"));
    EXPECT_EQ(colours(2), QStringLiteral("YYYWWW"));
    EXPECT_EQ(colours(3), QStringLiteral("Y--"));

    const InstantCheckNowResult none = RunInstantCheckNow(results, {}, {}, {}, {});
    EXPECT_EQ(none.lines, (QStringList{QStringLiteral("共中獎 0 注  獎金 0 元"), QString(48, u'-')}));
}

// One answer: random result sets checked at once in the main window and,
// saved, in the winners query give the same winners, tiers and totals.
TEST_P(WinnersEngineTest, InstantCheckAndStoredCheckAgreeOnRandomSets)
{
    QRandomGenerator random(20240102);
    const QString amounts[] = {QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("75"),
                               QStringLiteral("1250")};
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        clearRecords();
        const auto digit = [&] { return static_cast<int>(random.bounded(10)); };
        std::array<QString, 4> star4;
        std::array<QString, 3> star3;
        for (QString& d : star4)
            d = QString::number(digit());
        for (QString& d : star3)
            d = QString::number(digit());
        store(113000000 + round + 1, QStringLiteral("2024-03-01"), star4[0] + star4[1] + star4[2] + star4[3],
              star3[0] + star3[1] + star3[2]);

        ResultSet results;
        results.LayoutResultGrids(600);
        std::array<bool, PlayCount> ticked{};
        std::array<QString, PlayCount> stakes;
        for (int play = 0; play < PlayCount; ++play) {
            ticked[static_cast<std::size_t>(play)] = random.bounded(4) != 0;
            stakes[static_cast<std::size_t>(play)] = amounts[random.bounded(4)];
            const int count = static_cast<int>(random.bounded(300));
            const int n = play < 2 ? 4 : 3;
            for (int r = 1; r <= count; ++r) {
                // Near the draw, so that every tier turns up.
                std::array<int, 4> bet{};
                for (int k = 0; k < n; ++k) {
                    const QString& drawn =
                        n == 4 ? star4[static_cast<std::size_t>(k)] : star3[static_cast<std::size_t>(k)];
                    bet[static_cast<std::size_t>(k)] = random.bounded(3) ? drawn.toInt() : digit();
                }
                results.appendBet(play, r, std::span<const int>(bet).first(static_cast<std::size_t>(n)));
            }
        }
        results.resumeRedraw();
        const InstantCheckNowResult now = RunInstantCheckNow(results, ticked, stakes, star4, star3);
        expectSameWinners(
            results, now,
            saveAndCheck(results, ticked, stakes, QStringLiteral("20240301100000"), 113000000 + round + 1));
    }
}

// The tier table's edge cases, one bet each, checked at once and saved. From
// 2024 both checks agree and give the tier and prize the rules set; a draw
// before 2024, by its number or its day, is checked by the old table in the
// winners query (the instant check knows the rules in force only).
TEST_P(WinnersEngineTest, InstantCheckAndStoredCheckAgreeOnTheTierTablesEdgeCases)
{
    struct Case {
        qint64 vouNo;
        const char16_t* date;
        PrizeEra era;
        int mode;
        const char16_t* amount;
        const char* digits;
        const char16_t* expected; // the stored winner's "玩法|獎別|獎金", empty for none
    };
    constexpr PrizeEra now = PrizeEra::From2024, old = PrizeEra::Before2024;
    const Case cases[] = {
        // Against 1234: 壹獎 2000, 貳獎 200, 參獎 20 times the amount.
        {113000001, u"2024-01-02", now, 0, u"25", "1234", u"四星彩|壹獎|50,000"},
        {113000001, u"2024-01-02", now, 0, u"1250", "1234", u"四星彩|壹獎|2,500,000"},
        {113000001, u"2024-01-02", now, 0, u"50", "9234", u"四星彩|貳獎|10,000"},
        {113000001, u"2024-01-02", now, 0, u"1250", "9234", u"四星彩|貳獎|250,000"},
        {113000001, u"2024-01-02", now, 0, u"25", "1934", u"四星彩|參獎|500"}, // 仟 matches, 佰 not
        {113000001, u"2024-01-02", now, 0, u"1250", "0034", u"四星彩|參獎|25,000"},
        {113000001, u"2024-01-02", now, 0, u"25", "1235", u""},
        {113000001, u"2024-01-02", now, 0, u"50", "1204", u""}, // a run of one
        {113000001, u"2024-01-02", now, 0, u"25", "1299", u""}, // 仟 and 佰 match, 個 not
        // Against 567: 壹獎 200, 貳獎 20, 參獎 2 times the amount.
        {113000001, u"2024-01-02", now, 2, u"25", "567", u"三星彩|壹獎|5,000"},
        {113000001, u"2024-01-02", now, 2, u"1250", "567", u"三星彩|壹獎|250,000"},
        {113000001, u"2024-01-02", now, 2, u"50", "967", u"三星彩|貳獎|1,000"},
        {113000001, u"2024-01-02", now, 2, u"25", "597", u"三星彩|參獎|50"}, // 佰 matches, 拾 not
        {113000001, u"2024-01-02", now, 2, u"1250", "007", u"三星彩|參獎|2,500"},
        {113000001, u"2024-01-02", now, 2, u"25", "560", u""},
        {113000001, u"2024-01-02", now, 2, u"50", "234", u""}, // the 4星彩 digits
        // Before 2024: 正彩 all four ×5000, 後三 the 4星彩 draw's last three ×500.
        {112000312, u"2023-12-30", old, 0, u"25", "1234", u"正彩| 正彩中獎 |125,000"},
        {112000312, u"2023-12-30", old, 0, u"50", "9234", u""},
        {112000312, u"2023-12-30", old, 2, u"50", "234", u"後三| 後三彩中獎 |25,000"},
        {112000312, u"2023-12-30", old, 2, u"25", "567", u""},
        {113000001, u"2023-12-30", old, 0, u"1250", "1234", u"正彩| 正彩中獎 |6,250,000"},
        {113000001, u"2023-12-30", old, 0, u"25", "0034", u""},
        {112000312, u"2024-01-02", old, 0, u"50", "1234", u"正彩| 正彩中獎 |250,000"},
        {112000312, u"2024-01-02", old, 2, u"25", "234", u"後三| 後三彩中獎 |12,500"},
    };
    for (const Case& c : cases) {
        const QString date = QString::fromUtf16(c.date);
        SCOPED_TRACE(std::to_string(c.vouNo) + " " + date.toStdString() + " code " + std::to_string(c.mode) + " " +
                     c.digits);
        clearRecords();
        store(c.vouNo, date, QStringLiteral("1234"), QStringLiteral("567"));
        ResultSet results;
        results.LayoutResultGrids(600);
        std::vector<int> bet;
        for (const char* d = c.digits; *d; ++d)
            bet.push_back(*d - '0');
        results.appendBet(c.mode, 1, bet);
        results.resumeRedraw();
        std::array<bool, PlayCount> ticked{};
        std::array<QString, PlayCount> stakes;
        ticked[static_cast<std::size_t>(c.mode)] = true;
        stakes[static_cast<std::size_t>(c.mode)] = QString::fromUtf16(c.amount);

        const InstantCheckNowResult instant =
            RunInstantCheckNow(results, ticked, stakes,
                               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                               {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
        const WinnersCheck stored =
            saveAndCheck(results, ticked, stakes, QString(date).remove(u'-') + QStringLiteral("100000"), c.vouNo);
        EXPECT_EQ(stored.era, c.era);
        const QString expected = QString::fromUtf16(c.expected);
        QStringList got;
        for (const WinnerRow& row : stored.rows)
            got << row.play % u'|' % row.prizeLabel % u'|' % GroupedAmount(row.prize);
        EXPECT_EQ(got, expected.isEmpty() ? QStringList() : QStringList{expected});
        if (c.era != now)
            continue;
        expectSameWinners(results, instant, stored);
        QStringList lines{QStringLiteral("共中獎 0 注  獎金 0 元"), QString(48, u'-')};
        if (!expected.isEmpty()) {
            const QStringList cells = expected.split(u'|');
            lines =
                QStringList{QStringLiteral("共中獎 1 注  獎金 ") % cells[2] % QStringLiteral(" 元"), QString(48, u'-'),
                            cells[0] % cells[1] % QStringLiteral("   1 注  ") % cells[2] % QStringLiteral(" 元")};
        }
        EXPECT_EQ(instant.lines, lines);
    }
}

} // namespace
