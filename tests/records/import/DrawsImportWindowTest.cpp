#include "records/draws/DrawStore.h"
#include "records/draws/windows/frmDraws.h"
#include "support/RecordsWindowFixture.h"
#include "support/ResultsFiles.h"

#include <QDir>

using namespace results;

namespace {

// 匯入開獎檔 in the real window: the file dialog answered by the test, the
// grid read again after the import.
class DrawsImportWindowTest : public RecordsWindowTest {
protected:
    std::unique_ptr<frmDraws> open()
    {
        auto window = std::make_unique<frmDraws>(recorded.in(programDir()));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
};

using DrawsImportWindowEngineTest = OnBothEngines<DrawsImportWindowTest>;
TAVRIN_ON_BOTH_ENGINES(DrawsImportWindowEngineTest);

TEST_P(DrawsImportWindowEngineTest, ImportFillsTheGridAndAReimportChangesNothing)
{
    // Typed in before: one period with the file's digits, one with others.
    ASSERT_EQ(StoreDrawPeriod(db(), {113000002, QStringLiteral("2024-01-03"), drawDigits(113000002, 4), {}}),
              RecordsError::None);
    ASSERT_EQ(StoreDrawPeriod(db(), {113000003, QStringLiteral("2024-01-04"), QStringLiteral("0000"), QStringLiteral("000")}),
              RecordsError::None);
    closeDb();
    const QString zip = QDir(programDir()).filePath(QStringLiteral("2024.zip"));
    ASSERT_TRUE(writeYearsZip(zip, 113));

    auto window = open();
    QPushButton* import = find<QPushButton>(*window, QStringLiteral("cmdImport"));
    EXPECT_EQ(import->text(), QStringLiteral("匯入開獎檔"));
    recorded.files.answers.push_back(zip);
    recorded.lists.answers.push_back(0); // 以檔案為準
    QTest::mouseClick(import, Qt::LeftButton);

    EXPECT_EQ(recorded.files.asked, QStringList{QStringLiteral("open files|匯入開獎檔")});
    ASSERT_EQ(recorded.lists.shown.size(), 1u);
    EXPECT_EQ(recorded.lists.shown[0].lines.size(), 1);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].section(QStringLiteral("\r\n"), 0, 1),
              QStringLiteral("匯入完成：新增 312 期，相同 0 期，不同 1 期，略過 105 列\r\n不同的期別已以檔案為準"));
    const QStringList rows = gridRows(*window, QStringLiteral("mfgDraws"));
    ASSERT_EQ(rows.size(), 313);
    EXPECT_EQ(rows.front(), QStringLiteral("113000313|2024-12-31|") + drawDigits(113000313, 4) + u'|'
                                + drawDigits(113000313, 3));
    EXPECT_EQ(rows.back(), QStringLiteral("113000001|2024-01-02|") + drawDigits(113000001, 4) + u'|'
                               + drawDigits(113000001, 3));

    recorded.files.answers.push_back(zip);
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_EQ(messages.shown.last(), QStringLiteral("匯入完成：新增 0 期，相同 313 期，不同 0 期，略過 105 列\r\n略過：其他遊戲 105 列"));
    EXPECT_EQ(gridRows(*window, QStringLiteral("mfgDraws")), rows);
}

} // namespace
