#include "records/draws/DrawStore.h"
#include "records/import/windows/DrawImportAction.h"
#include "support/RecordsWindowFixture.h"
#include "support/ResultsFiles.h"

#include <QDir>
#include <QWidget>

using namespace results;

namespace {

// "匯入開獎檔" from a window: the file dialog answered by the test, the lists
// and messages recorded, the records file of the test's own.
class ImportActionTest : public RecordsWindowTest {
protected:
    QString path(const QString& name) const { return QDir(programDir()).filePath(name); }

    bool run(const QString& answer)
    {
        recorded.files.answers.push_back(answer);
        return RunDrawImport(&parent, db(), recorded.services);
    }

    QStringList stored()
    {
        std::vector<StoredDraw> draws;
        EXPECT_EQ(ListDrawPeriods(db(), draws), RecordsError::None);
        QStringList out;
        for (const StoredDraw& d : draws)
            out << d.vouNo + u' ' + d.date + u' ' + d.star4 + u' ' + d.star3;
        return out;
    }

    QWidget parent;
    RecordingLists& lists = recorded.lists;
};

using ImportActionEngineTest = OnBothEngines<ImportActionTest>;
TAVRIN_ON_BOTH_ENGINES(ImportActionEngineTest);

TEST_P(ImportActionEngineTest, TwoYearsChosenTogetherThenTheSameAgain)
{
    ASSERT_TRUE(writeYearsZip(path(QStringLiteral("2023.zip")), 112));
    ASSERT_TRUE(writeYearsZip(path(QStringLiteral("2024.zip")), 113));
    const QString both = path(QStringLiteral("2023.zip")) + u'\n' + path(QStringLiteral("2024.zip"));

    EXPECT_TRUE(run(both));
    EXPECT_EQ(recorded.files.asked, QStringList{QStringLiteral("open files|匯入開獎檔")});
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("匯入完成：新增 625 期，相同 0 期，不同 0 期，略過 209 列"));
    const QStringList first = stored();
    ASSERT_EQ(first.size(), 625);
    EXPECT_EQ(first.front(), QStringLiteral("113000313 2024-12-31 ") + drawDigits(113000313, 4) + u' '
                                 + drawDigits(113000313, 3));

    EXPECT_FALSE(run(both)) << "nothing changed";
    EXPECT_EQ(messages.shown[1].section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("匯入完成：新增 0 期，相同 625 期，不同 0 期，略過 209 列"));
    EXPECT_EQ(stored(), first);
    EXPECT_TRUE(lists.shown.empty());
}

TEST_P(ImportActionEngineTest, DifferencesAreAskedWithBothAnswers)
{
    const QDate day(2024, 8, 31);
    const auto file = [&](const QString& name, const QString& digits) {
        EXPECT_TRUE(writeBytes(path(name), utf8WithBom(csvText(Star4Header, {drawRow(QStringLiteral("四星彩"), 113000208, day, digits)}))));
        return path(name);
    };
    ASSERT_TRUE(run(file(QStringLiteral("a.csv"), QStringLiteral("0498"))));
    const QString changed = file(QStringLiteral("b.csv"), QStringLiteral("0499"));

    // Closing the list imports nothing; 保留現有 keeps; 以檔案為準 changes.
    for (const int answer : {-1, 1, 0}) {
        SCOPED_TRACE(answer);
        lists.answers.push_back(answer);
        EXPECT_EQ(run(changed), answer == 0);
        ASSERT_FALSE(lists.shown.empty());
        EXPECT_EQ(lists.shown.back().text, QStringLiteral("下列 1 期的開獎結果與現有的不同,要以哪一邊為準?"));
        EXPECT_EQ(lists.shown.back().lines,
                  QStringList{QStringLiteral("113000208  現有 2024-08-31 0498 / -  檔案 2024-08-31 0499 / -")});
        EXPECT_EQ(lists.shown.back().buttons, (QStringList{QStringLiteral("以檔案為準"), QStringLiteral("保留現有")}));
        EXPECT_EQ(stored(), QStringList{QStringLiteral("113000208 2024-08-31 ") + (answer == 0 ? QStringLiteral("0499") : QStringLiteral("0498")) + u' '});
    }
    EXPECT_EQ(messages.shown.mid(1),
              (QStringList{QStringLiteral("匯入已取消,資料未變更 !!"),
                           QStringLiteral("匯入完成：新增 0 期，相同 0 期，不同 1 期，略過 0 列\r\n不同的期別保留現有"),
                           QStringLiteral("匯入完成：新增 0 期，相同 0 期，不同 1 期，略過 0 列\r\n不同的期別已以檔案為準")}));
}

TEST_P(ImportActionEngineTest, UnreadableRowsAreListedAndNothingIsImported)
{
    ASSERT_TRUE(writeBytes(path(QStringLiteral("bad.csv")),
                           big5(csvText(Star4Header, {drawRow(QStringLiteral("四星彩"), 113000208, {2024, 8, 31}, QStringLiteral("0498")),
                                                      QStringLiteral("四星彩,113000209,113/09/31,0,0,0,1,2,3,4")}))));
    EXPECT_FALSE(run(path(QStringLiteral("bad.csv"))));
    ASSERT_EQ(lists.shown.size(), 1u);
    EXPECT_EQ(lists.shown[0].text, QStringLiteral("開獎檔有 1 列無法讀取,沒有匯入任何資料 !!"));
    EXPECT_EQ(lists.shown[0].lines, QStringList{QStringLiteral("bad.csv 第 3 行：四星彩：開獎日期「113/09/31」不存在")});
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(stored().isEmpty());

    // A file that cannot be used at all gets its message; cancelling the dialog, nothing.
    EXPECT_FALSE(run(path(QStringLiteral("missing.zip"))));
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("找不到檔案 missing.zip !!")});
    EXPECT_FALSE(run(QString()));
    EXPECT_EQ(messages.shown.size(), 1);
}

} // namespace
