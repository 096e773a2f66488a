#include "analysis/DrawHistory.h"
#include "support/RecordsFixture.h"

namespace {

using DrawHistoryTest = OnBothEngines<RecordsTest>;
TAVRIN_ON_BOTH_ENGINES(DrawHistoryTest);

TEST_P(DrawHistoryTest, StoredDrawsAreReadOldestFirstAndValuesThatDoNotFitAreNeverUsed)
{
    ASSERT_EQ(StoreDrawPeriod(db(), {113000002, QStringLiteral("2024-01-03"), QStringLiteral("0498"), QStringLiteral("023")}),
              RecordsError::None);
    ASSERT_EQ(StoreDrawPeriod(db(), {113000001, QStringLiteral("2024-01-02"), QStringLiteral("5678"), {}}),
              RecordsError::None);
    exec("INSERT INTO NUMERIC VALUES (93001, 9, 8, 7, 6)"); // added in frmInput: no date, no 3星彩
    // Written by another program: a 3星彩 draw of two digits.
    exec("INSERT INTO DRAW_RESULT VALUES (113000003, 4, '2024-01-04', '1111'), (113000003, 3, '2024-01-04', '12')");

    DrawHistory history;
    ASSERT_EQ(ReadDrawHistory(db(), history), RecordsError::None);
    ASSERT_EQ(history.draws.size(), 4u);
    QStringList rows;
    for (const HistoryDraw& d : history.draws)
        rows << QStringList{d.vouNo, d.date, QString::number(d.star4), QString::number(d.star3)}.join(u'|');
    EXPECT_EQ(rows, (QStringList{QStringLiteral("93001||9876|-1"), QStringLiteral("113000001|2024-01-02|5678|-1"),
                                 QStringLiteral("113000002|2024-01-03|498|23"),
                                 QStringLiteral("113000003|2024-01-04|1111|-1")}));
    EXPECT_EQ(history.missingOf(Game::Star3), 2);
    EXPECT_EQ(history.unfitOf(Game::Star3), 1);
    EXPECT_EQ(history.missingOf(Game::Star4) + history.unfitOf(Game::Star4), 0);
}

} // namespace
