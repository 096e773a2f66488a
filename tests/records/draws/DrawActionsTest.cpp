#include "records/draws/DrawActions.h"
#include "base/GridData.h"
#include "records/draws/DrawStore.h"
#include "support/RecordsFixture.h"

#include <QStringList>

namespace {

// A table with three draws and a grid loaded from it, as the window holds them.
class DrawActionsTest : public RecordsTest {
protected:
    void SetUp() override
    {
        exec("INSERT INTO NUMERIC VALUES (93001, 1, 2, 3, 4), (93002, 5, 6, 7, 8), (93003, 9, 0, 1, 2)");
        load();
    }

    void load()
    {
        SetupDrawGrid(grid);
        std::vector<DrawRecord> draws;
        ASSERT_EQ(DrawList(db(), draws), RecordsError::None);
        FillDrawGrid(grid, draws);
    }

    QStringList table()
    {
        std::vector<DrawRecord> draws;
        EXPECT_EQ(DrawList(db(), draws), RecordsError::None);
        QStringList out;
        for (const DrawRecord& d : draws)
            out << QStringList{d.vouNo, d.digits[0], d.digits[1], d.digits[2], d.digits[3]}.join(u'|');
        return out;
    }

    QStringList shown() const { return gridRowsText(grid); }

    const QStringList initial{QStringLiteral("93001|1|2|3|4"), QStringLiteral("93002|5|6|7|8"),
                              QStringLiteral("93003|9|0|1|2")};
    const DrawDigitTexts digits{QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")};
    GridData grid{2, DrawGridColumns, 1, 0};
};

using DrawActionsEngineTest = OnBothEngines<DrawActionsTest>;
TAVRIN_ON_BOTH_ENGINES(DrawActionsEngineTest);

TEST_P(DrawActionsEngineTest, RefusalsShowTheirMessageAndChangeNeitherTableNorGrid)
{
    struct Case {
        QString number;
        int action; // 0 add, 1 edit, 2 delete
        QString message;
    };
    const QString thirty = QStringLiteral("123456789012345678901234567890");
    const Case cases[] = {
        {QString(), 0, QStringLiteral("請先輸入期數 !!")},
        {QString(), 1, QStringLiteral("請先輸入期數 !!")},
        {QString(), 2, QStringLiteral("請先輸入期數 !!")},
        {QStringLiteral("93002"), 0, QStringLiteral("開獎期數已經存在,不可新增 !!")},
        {QStringLiteral("0093002"), 0, QStringLiteral("開獎期數已經存在,不可新增 !!")},
        {QStringLiteral("93004"), 1, QStringLiteral("開獎期數不存在,不可修改 !!")},
        {QStringLiteral("93004"), 2, QStringLiteral("開獎期數不存在,不可刪除 !!")},
        {thirty, 0, QStringLiteral("開獎期數不可大於 2147483647 !!")},
        {thirty, 1, QStringLiteral("開獎期數不可大於 2147483647 !!")},
        {thirty, 2, QStringLiteral("開獎期數不可大於 2147483647 !!")},
        {QStringLiteral("4294967296"), 0, QStringLiteral("開獎期數不可大於 2147483647 !!")},
        {QStringLiteral("93 001"), 2, QStringLiteral("開獎期數只能輸入數字 !!")},
        {QStringLiteral("93001.0"), 1, QStringLiteral("開獎期數只能輸入數字 !!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.toStdString() + " action " + std::to_string(c.action));
        const QString message = c.action == 0 ? AddDrawResult(db(), grid, c.number, digits)
            : c.action == 1                   ? EditDrawResult(db(), grid, c.number, digits)
                                              : DeleteDrawResult(db(), grid, c.number);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(table(), initial);
        EXPECT_EQ(shown(), initial);
    }
}

TEST_P(DrawActionsEngineTest, AnAddIsStoredAndShownLastWithItsNumberAsStored)
{
    EXPECT_EQ(AddDrawResult(db(), grid, QStringLiteral("0093000"), digits), QString());
    EXPECT_EQ(AddDrawResult(db(), grid, QStringLiteral("2147483647"), digits), QString());
    EXPECT_EQ(shown(), (initial + QStringList{QStringLiteral("93000|4|3|2|1"), QStringLiteral("2147483647|4|3|2|1")}));
    EXPECT_EQ(
        table(),
        (QStringList{QStringLiteral("93000|4|3|2|1")} + initial + QStringList{QStringLiteral("2147483647|4|3|2|1")}));
    // Read anew, the grid is in number order.
    load();
    EXPECT_EQ(shown(), table());
}

TEST_P(DrawActionsEngineTest, ANumberTypedWithLeadingZerosEditsAndDeletesTheRowTheTableChanged)
{
    EXPECT_EQ(EditDrawResult(db(), grid, QStringLiteral("0093002"), digits), QString());
    const QStringList edited{QStringLiteral("93001|1|2|3|4"), QStringLiteral("93002|4|3|2|1"),
                             QStringLiteral("93003|9|0|1|2")};
    EXPECT_EQ(table(), edited);
    EXPECT_EQ(shown(), edited);

    EXPECT_EQ(DeleteDrawResult(db(), grid, QStringLiteral("000093001")), QString());
    EXPECT_EQ(table(), edited.mid(1));
    EXPECT_EQ(shown(), edited.mid(1));
}

TEST_P(DrawActionsEngineTest, ADeletedDrawIsGoneWithItsDateAndThreeStarDigits)
{
    ASSERT_EQ(StoreDrawPeriod(db(), {113000208, QStringLiteral("2024-08-31"), QStringLiteral("0498"),
                                     QStringLiteral("123")}),
              RecordsError::None);
    load();
    EXPECT_EQ(DeleteDrawResult(db(), grid, QStringLiteral("113000208")), QString());
    std::vector<StoredDraw> draws;
    ASSERT_EQ(ListDrawPeriods(db(), draws), RecordsError::None);
    QStringList left;
    for (const StoredDraw& d : draws)
        left << d.vouNo;
    EXPECT_EQ(left, (QStringList{QStringLiteral("93003"), QStringLiteral("93002"), QStringLiteral("93001")}));
}

TEST_P(DrawActionsEngineTest, AFailedEditLosesNoDraw)
{
    refuse("NUMERIC", "UPDATE");
    const QString message = EditDrawResult(db(), grid, QStringLiteral("93002"), digits);
    EXPECT_EQ(message, RecordsErrorMessage(RecordsError::StatementFailed));
    EXPECT_EQ(table(), initial);
    EXPECT_EQ(shown(), initial);
}

TEST_P(DrawActionsEngineTest, AFailedAddOrDeleteLeavesTheGridAsTheTable)
{
    refuse("NUMERIC", "INSERT");
    refuse("NUMERIC", "DELETE");
    EXPECT_FALSE(AddDrawResult(db(), grid, QStringLiteral("93009"), digits).isEmpty());
    EXPECT_FALSE(DeleteDrawResult(db(), grid, QStringLiteral("93001")).isEmpty());
    EXPECT_EQ(table(), initial);
    EXPECT_EQ(shown(), initial);
}

TEST_F(DrawActionsTest, RowsWrittenByAnotherProgramAreShownAsStoredAndEditable)
{
    exec("INSERT INTO NUMERIC VALUES (93004, NULL, 'x', 12, -1), (NULL, 1, 1, 1, 1), ('abc', 2, 2, 2, 2)");
    load();
    EXPECT_EQ(shown(),
              (QStringList{QStringLiteral("|1|1|1|1")} + initial +
               QStringList{QStringLiteral("93004||x|12|-1"), QStringLiteral("abc|2|2|2|2")}));
    EXPECT_EQ(EditDrawResult(db(), grid, QStringLiteral("93004"), digits), QString());
    EXPECT_EQ(shown()[4], QStringLiteral("93004|4|3|2|1"));
    EXPECT_EQ(table()[4], QStringLiteral("93004|4|3|2|1"));
}

} // namespace
