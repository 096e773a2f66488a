#include "records/draws/DrawStore.h"
#include "records/import/DrawImport.h"
#include "support/QtPrinters.h"
#include "support/RecordsFixture.h"
#include "support/ResultsFiles.h"

#include <gtest/gtest.h>

using namespace results;

namespace {

const QString Star4 = QStringLiteral("四星彩");
const QString Star3 = QStringLiteral("三星彩");

// One game's file of periods 113000201.. on consecutive days, digits as
// given: 四星彩 with western dates, 三星彩 with ROC dates.
QString gameFile(const QString& game, const QStringList& digits)
{
    const bool star4 = game == Star4;
    QStringList rows;
    for (int n = 0; n < digits.size(); ++n)
        rows << drawRow(game, 113000201 + n, QDate(2024, 8, 26).addDays(n), digits[n],
                        star4 ? DateForm::Slash : DateForm::Roc);
    return csvText(star4 ? Star4Header : Star3Header, rows);
}

QString star4File(const QStringList& digits)
{
    return gameFile(Star4, digits);
}

QString star3File(const QStringList& digits)
{
    return gameFile(Star3, digits);
}

class DrawImportTest : public RecordsTest {
protected:
    // Reads a ZIP of the two files (either may be empty: left out).
    ResultsReading readZip(const QString& star4, const QString& star3)
    {
        std::vector<std::pair<QString, QByteArray>> files;
        if (!star4.isEmpty())
            files.emplace_back(QStringLiteral("4星彩_2024.csv"), utf8WithBom(star4));
        if (!star3.isEmpty())
            files.emplace_back(QStringLiteral("3星彩_2024.csv"), big5(star3));
        files.emplace_back(QStringLiteral("大樂透_2024.csv"), utf8WithBom(csvText(LottoHeader, {lottoRow(113000090, {2024, 8, 27})})));
        const QString path = QDir(dir()).filePath(QStringLiteral("2024.zip"));
        EXPECT_TRUE(writeZip(path, files));
        ResultsReading reading = ReadResultsFile(path);
        EXPECT_EQ(reading.error, QString());
        EXPECT_FALSE(reading.hasBlockingProblem());
        return reading;
    }

    DrawImportOutcome import(const ResultsReading& reading, DifferenceAnswer answer = DifferenceAnswer::Cancel)
    {
        asked.clear();
        return ImportDraws(db(), reading.draws, [&](const std::vector<DrawDifference>& differences) {
            for (const DrawDifference& d : differences)
                asked << DifferenceLine(d);
            return answer;
        });
    }

    // Both tables, row by row.
    QString tables()
    {
        return queryRows(db(), "SELECT VOU_NO, GAME, DRAW_DATE, DIGITS FROM DRAW_RESULT ORDER BY VOU_NO, GAME", u':')
                   .join(u' ')
            + QStringLiteral(" | ") + storedNumericText(db());
    }

    // Changes whenever a row of the draw tables is written, even with the
    // values it had: the connection's count of changed rows in the file, the
    // rows' versions on the server.
    QString writes()
    {
        if (engine() == RecordsEngine::File)
            return db().queryText("SELECT total_changes()");
        return queryRows(db(), "SELECT xmin::text AS v FROM DRAW_RESULT UNION ALL SELECT xmin::text FROM NUMERIC"
                               " ORDER BY v")
            .join(u' ');
    }

    QStringList asked;
};

using DrawImportEngineTest = OnBothEngines<DrawImportTest>;
TAVRIN_ON_BOTH_ENGINES(DrawImportEngineTest);

TEST_P(DrawImportEngineTest, NewPeriodsAreAddedWithTheirDigitsInNumeric)
{
    const ResultsReading reading = readZip(star4File({QStringLiteral("0498"), QStringLiteral("1204")}),
                                           star3File({QStringLiteral("498"), QStringLiteral("930")}));
    const DrawImportOutcome outcome = import(reading);
    EXPECT_EQ(outcome.error, RecordsError::None);
    EXPECT_EQ(ImportDoneMessage(outcome, reading),
              QStringLiteral("匯入完成：新增 2 期，相同 0 期，不同 0 期，略過 1 列\r\n略過：其他遊戲 1 列"));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(tables(),
              QStringLiteral("113000201:3:2024-08-26:498 113000201:4:2024-08-26:0498 113000202:3:2024-08-27:930"
                             " 113000202:4:2024-08-27:1204 | 113000201:0498 113000202:1204"));
}

TEST_P(DrawImportEngineTest, TheSameFileAgainChangesNothing)
{
    const ResultsReading reading = readZip(star4File({QStringLiteral("0498"), QStringLiteral("1204")}),
                                           star3File({QStringLiteral("498"), QStringLiteral("930")}));
    ASSERT_EQ(import(reading).error, RecordsError::None);
    const QString before = tables();
    const QString writesBefore = writes();

    const DrawImportOutcome again = import(reading);
    EXPECT_EQ(again.error, RecordsError::None);
    EXPECT_EQ(ImportDoneMessage(again, reading).section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("匯入完成：新增 0 期，相同 2 期，不同 0 期，略過 1 列"));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(writes(), writesBefore) << "nothing rewritten";
}

TEST_P(DrawImportEngineTest, DifferencesAreListedAndChangedOnlyWhenTheFileIsTaken)
{
    ASSERT_EQ(import(readZip(star4File({QStringLiteral("0498"), QStringLiteral("1204")}),
                             star3File({QStringLiteral("498"), QStringLiteral("930")})))
                  .error,
              RecordsError::None);
    const QString stored = tables();
    // Period 2's 3星彩 differs, and a third period is new.
    const ResultsReading changed
        = readZip(star4File({QStringLiteral("0498"), QStringLiteral("1204"), QStringLiteral("5555")}),
                  star3File({QStringLiteral("498"), QStringLiteral("931"), QStringLiteral("555")}));

    const DrawImportOutcome cancelled = import(changed, DifferenceAnswer::Cancel);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(asked, QStringList{QStringLiteral("113000202  現有 2024-08-27 1204 / 930  檔案 2024-08-27 1204 / 931")});
    EXPECT_EQ(tables(), stored) << "a cancelled import writes nothing, not even the new period";

    const DrawImportOutcome kept = import(changed, DifferenceAnswer::KeepStored);
    EXPECT_EQ(kept.error, RecordsError::None);
    EXPECT_EQ(ImportDoneMessage(kept, changed),
              QStringLiteral("匯入完成：新增 1 期，相同 1 期，不同 1 期，略過 1 列\r\n不同的期別保留現有\r\n略過：其他遊戲 1 列"));
    EXPECT_TRUE(tables().contains(QStringLiteral("113000202:3:2024-08-27:930")));
    EXPECT_TRUE(tables().contains(QStringLiteral("113000203:4:2024-08-28:5555")));

    const DrawImportOutcome taken = import(changed, DifferenceAnswer::TakeFile);
    EXPECT_EQ(taken.error, RecordsError::None);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(ImportDoneMessage(taken, changed).section(QStringLiteral("\r\n"), 0, 1),
              QStringLiteral("匯入完成：新增 0 期，相同 2 期，不同 1 期，略過 1 列\r\n不同的期別已以檔案為準"));
    EXPECT_TRUE(tables().contains(QStringLiteral("113000202:3:2024-08-27:931")));
    EXPECT_TRUE(tables().contains(QStringLiteral("113000202:4:2024-08-27:1204")));
}

TEST_P(DrawImportEngineTest, WhatTheFileLacksIsKeptAndWhatTheStoreLacksIsFilledIn)
{
    // Typed in frmInput: only in NUMERIC, no date and no 3星彩.
    ASSERT_EQ(InsertDraw(db(), 113000201, {0, 4, 9, 8}), RecordsError::None);
    ASSERT_EQ(InsertDraw(db(), 113000202, {9, 9, 9, 9}), RecordsError::None);
    // Stored with both games; the file has only 四星彩 for it.
    ASSERT_EQ(StoreDrawPeriod(db(), {113000203, QStringLiteral("2024-08-28"), QStringLiteral("5555"), QStringLiteral("555")}),
              RecordsError::None);

    const ResultsReading reading
        = readZip(star4File({QStringLiteral("0498"), QStringLiteral("1204"), QStringLiteral("5555")}), QString());
    const DrawImportOutcome outcome = import(reading, DifferenceAnswer::TakeFile);
    EXPECT_EQ(outcome.error, RecordsError::None);
    EXPECT_EQ(outcome.added, 1); // 113000201 gets its date
    EXPECT_EQ(outcome.same, 1); // 113000203: its 3星彩 is not compared
    EXPECT_EQ(outcome.different, 1); // 113000202: other digits
    EXPECT_EQ(asked, QStringList{QStringLiteral("113000202  現有 - 9999 / -  檔案 2024-08-27 1204 / -")});
    EXPECT_EQ(tables(),
              QStringLiteral("113000201:4:2024-08-26:0498 113000202:4:2024-08-27:1204 113000203:3:2024-08-28:555"
                             " 113000203:4:2024-08-28:5555 | 113000201:0498 113000202:1204 113000203:5555"));
}

TEST_P(DrawImportEngineTest, AFailingWriteLeavesEveryTableAsItWas)
{
    ASSERT_EQ(import(readZip(star4File({QStringLiteral("0498")}), QString())).error, RecordsError::None);
    const QString before = tables();
    refuse("DRAW_RESULT", "INSERT", "NEW.VOU_NO = 113000203");
    const DrawImportOutcome outcome = import(
        readZip(star4File({QStringLiteral("0499"), QStringLiteral("1204"), QStringLiteral("5555")}), QString()),
        DifferenceAnswer::TakeFile);
    EXPECT_EQ(outcome.error, RecordsError::StatementFailed);
    EXPECT_EQ(tables(), before);
}

} // namespace
