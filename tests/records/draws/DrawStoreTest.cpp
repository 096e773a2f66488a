#include "records/draws/DrawStore.h"
#include "support/RecordsFixture.h"

#include <QStringList>

namespace {

class DrawStoreTest : public RecordsTest {
protected:
    // The stored periods as "number|date|star4|star3|faults".
    QStringList listed()
    {
        std::vector<StoredDraw> draws;
        EXPECT_EQ(ListDrawPeriods(db(), draws), RecordsError::None);
        QStringList out;
        for (const StoredDraw& d : draws)
            out << QStringList{d.vouNo, d.date, d.star4, d.star3, QString::number(d.faults)}.join(u'|');
        return out;
    }
    QString numeric() { return storedNumericText(db()); }
};

using DrawStoreEngineTest = OnBothEngines<DrawStoreTest>;
TAVRIN_ON_BOTH_ENGINES(DrawStoreEngineTest);

TEST_P(DrawStoreEngineTest, PeriodsOfBothGamesAreListedNewestFirstWithNumericInStep)
{
    ASSERT_EQ(
        StoreDrawPeriod(db(), {113000002, QStringLiteral("2024-01-03"), QStringLiteral("0498"), QStringLiteral("123")}),
        RecordsError::None);
    ASSERT_EQ(StoreDrawPeriod(db(), {113000001, QStringLiteral("2024-01-02"), QStringLiteral("5678"), {}}),
              RecordsError::None);
    exec("INSERT INTO NUMERIC VALUES (93001, 9, 8, 7, 6)"); // added in frmInput
    EXPECT_EQ(listed(),
              (QStringList{QStringLiteral("113000002|2024-01-03|0498|123|0"),
                           QStringLiteral("113000001|2024-01-02|5678||0"), QStringLiteral("93001||9876||0")}));
    EXPECT_EQ(numeric(), u"93001:9876 113000001:5678 113000002:0498");

    // An edit replaces both games and the NUMERIC row.
    ASSERT_EQ(
        StoreDrawPeriod(db(), {113000001, QStringLiteral("2024-01-02"), QStringLiteral("1111"), QStringLiteral("222")}),
        RecordsError::None);
    ASSERT_EQ(
        StoreDrawPeriod(db(), {93001, QStringLiteral("2004-01-02"), QStringLiteral("9876"), QStringLiteral("987")}),
        RecordsError::None);
    EXPECT_EQ(listed(),
              (QStringList{QStringLiteral("113000002|2024-01-03|0498|123|0"),
                           QStringLiteral("113000001|2024-01-02|1111|222|0"),
                           QStringLiteral("93001|2004-01-02|9876|987|0")}));
    EXPECT_EQ(numeric(), u"93001:9876 113000001:1111 113000002:0498");

    ASSERT_EQ(DeleteDrawPeriod(db(), 113000001), RecordsError::None);
    EXPECT_EQ(count("DRAW_RESULT"), u"4");
    EXPECT_EQ(numeric(), u"93001:9876 113000002:0498");

    std::optional<StoredDraw> found;
    ASSERT_EQ(FindDrawPeriod(db(), 93001, found), RecordsError::None);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->star3, u"987");
    ASSERT_EQ(FindDrawPeriod(db(), 113000001, found), RecordsError::None);
    EXPECT_FALSE(found.has_value());
}

TEST_P(DrawStoreEngineTest, NumericDigitsWinOverTheDrawTableForFourStar)
{
    // frmInput edits NUMERIC alone; what it holds is what the checks see.
    ASSERT_EQ(
        StoreDrawPeriod(db(), {113000001, QStringLiteral("2024-01-02"), QStringLiteral("5678"), QStringLiteral("567")}),
        RecordsError::None);
    exec("UPDATE NUMERIC SET NO1 = 0");
    EXPECT_EQ(listed(), QStringList{QStringLiteral("113000001|2024-01-02|0678|567|0")});
}

TEST_F(DrawStoreTest, ValuesThatDoNotFitAreShownAndFlagged)
{
    exec("INSERT INTO NUMERIC VALUES (93001, 1, 12, 3, 4), (93002, 1, 2, 3, NULL), (93003, 1.0, 2, 3, 4)");
    exec("INSERT INTO DRAW_RESULT VALUES (113000001, 4, '2024/01/02', '1234'), (113000001, 3, '2024/01/02', '12'),"
         " (113000002, 4, '2024-02-30', '12a4'), (113000003, 4, '2024-01-04', '1234'),"
         " (113000003, 3, '2024-01-05', '123'), ('x', 4, '', '1234')");
    EXPECT_EQ(listed(),
              (QStringList{
                  QStringLiteral("113000003|2024-01-04|1234|123|2"), QStringLiteral("113000002|2024-02-30|12a4||6"),
                  QStringLiteral("113000001|2024/01/02|1234|12|10"), QStringLiteral("93003||1234||0"),
                  QStringLiteral("93002||123?||4"), QStringLiteral("93001||11234||4"), QStringLiteral("x||1234||1")}));
    std::vector<StoredDraw> draws;
    ASSERT_EQ(ListDrawPeriods(db(), draws), RecordsError::None);
    EXPECT_EQ(DrawFaultMessage(draws[2]),
              QStringLiteral("第 113000001 期的開獎日期、三星彩號碼有誤,\r\n請在開獎結果中修改 !!"));
    EXPECT_EQ(DrawFaultMessage(draws[3]), QString());
}

TEST_P(DrawStoreEngineTest, PeriodsThatDoNotFitAreNeverWritten)
{
    const DrawPeriod refused[] = {
        {0, {}, QStringLiteral("1234"), {}},
        {113000001, QStringLiteral("2024-1-2"), QStringLiteral("1234"), {}},
        {113000001, QStringLiteral("2023-02-29"), QStringLiteral("1234"), {}},
        {113000001, {}, QStringLiteral("123"), {}},
        {113000001, {}, QStringLiteral("１２３４"), {}}, // full-width digits
        {113000001, {}, QStringLiteral("1234"), QStringLiteral("1234")},
        {113000001, QStringLiteral("2024-01-02"), {}, {}},
    };
    for (const DrawPeriod& p : refused) {
        SCOPED_TRACE(p.date.toStdString() + " " + p.star4.toStdString() + " " + p.star3.toStdString());
        EXPECT_NE(CheckDrawPeriod(p), DrawPeriodProblem::None);
        EXPECT_EQ(StoreDrawPeriod(db(), p), RecordsError::StatementFailed);
    }
    EXPECT_EQ(count("DRAW_RESULT"), u"0");
    EXPECT_EQ(count("NUMERIC"), u"0");
    EXPECT_EQ(CheckDrawPeriod({113000001, {}, {}, QStringLiteral("123")}), DrawPeriodProblem::None);
}

TEST_P(DrawStoreEngineTest, ManyChangesInTheCallersTransactionCommitOrVanishTogether)
{
    ASSERT_EQ(
        StoreDrawPeriod(db(), {113000001, QStringLiteral("2024-01-02"), QStringLiteral("1234"), QStringLiteral("123")}),
        RecordsError::None);
    {
        Transaction transaction(db());
        ASSERT_EQ(
            WriteDrawPeriod(transaction,
                            {113000002, QStringLiteral("2024-01-03"), QStringLiteral("2222"), QStringLiteral("222")}),
            RecordsError::None);
        ASSERT_EQ(EraseDrawPeriod(transaction, 113000001), RecordsError::None);
        // Not committed: rolled back.
    }
    EXPECT_EQ(listed(), QStringList{QStringLiteral("113000001|2024-01-02|1234|123|0")});
    {
        Transaction transaction(db());
        ASSERT_EQ(
            WriteDrawPeriod(transaction,
                            {113000002, QStringLiteral("2024-01-03"), QStringLiteral("2222"), QStringLiteral("222")}),
            RecordsError::None);
        ASSERT_EQ(EraseDrawPeriod(transaction, 113000001), RecordsError::None);
        ASSERT_EQ(transaction.commit(), RecordsError::None);
    }
    EXPECT_EQ(listed(), QStringList{QStringLiteral("113000002|2024-01-03|2222|222|0")});
}

TEST_P(DrawStoreEngineTest, FailureHalfwayLeavesBothTablesAsTheyWere)
{
    ASSERT_EQ(
        StoreDrawPeriod(db(), {113000001, QStringLiteral("2024-01-02"), QStringLiteral("1234"), QStringLiteral("123")}),
        RecordsError::None);
    refuse("NUMERIC", "INSERT");
    EXPECT_NE(
        StoreDrawPeriod(db(), {113000001, QStringLiteral("2024-01-02"), QStringLiteral("9999"), QStringLiteral("999")}),
        RecordsError::None);
    allowAll();
    refuse("NUMERIC", "DELETE");
    EXPECT_NE(DeleteDrawPeriod(db(), 113000001), RecordsError::None);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("113000001|2024-01-02|1234|123|0")});
    EXPECT_EQ(count("DRAW_RESULT"), u"2");
}

} // namespace
