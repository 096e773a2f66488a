#include "analysis/windows/frmTrend.h"
#include "records/draws/windows/frmDraws.h"
#include "support/CsvReader.h"
#include "support/RecordsWindowFixture.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace {

class TrendWindowTest : public RecordsWindowTest {
protected:
    // 120 periods from 113000001 on; 三星彩 missing in the first five.
    void storeDraws(int count = 120)
    {
        for (int i = 0; i < count; ++i) {
            const QString star4 = QString::number((i * 7919) % 10000).rightJustified(4, u'0');
            const QString star3 = i < 5 ? QString() : QString::number((i * 379) % 1000).rightJustified(3, u'0');
            const QString date = QDate(2024, 1, 2).addDays(i).toString(Qt::ISODate);
            ASSERT_EQ(StoreDrawPeriod(db(), {113000001 + i, date, star4, star3}), RecordsError::None);
        }
        closeDb();
    }
    std::unique_ptr<frmTrend> open()
    {
        auto window = std::make_unique<frmTrend>(recorded.in(programDir()));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    static const QAbstractItemModel& model(QWidget& w)
    {
        return *find<QTableView>(w, QStringLiteral("mfgTrend"))->model();
    }
};

using TrendWindowEngineTest = OnBothEngines<TrendWindowTest>;
TAVRIN_ON_BOTH_ENGINES(TrendWindowEngineTest);

TEST_P(TrendWindowEngineTest, OpensOnTheLastHundredDrawsWithTheNewestShown)
{
    storeDraws();
    auto window = open();
    EXPECT_EQ(window->windowTitle(), u"走勢圖");
    EXPECT_TRUE(messages.shown.isEmpty());
    auto* range = find<QComboBox>(*window, QStringLiteral("cboRange"));
    QStringList ranges;
    for (int i = 0; i < range->count(); ++i)
        ranges << range->itemText(i);
    EXPECT_EQ(ranges.join(u','), u"最近 30 期,最近 50 期,最近 100 期,最近 300 期,全部");
    EXPECT_EQ(range->currentText(), u"最近 100 期");
    EXPECT_TRUE(find<QRadioButton>(*window, QStringLiteral("optView_0"))->isChecked());

    const QAbstractItemModel& m = model(*window);
    ASSERT_EQ(m.rowCount(), 1 + 100 + 5 + 1);
    ASSERT_EQ(m.columnCount(), 3 + 40);
    EXPECT_EQ(m.index(1, 0).data().toString(), u"113000021");
    EXPECT_EQ(m.index(100, 0).data().toString(), u"113000120");
    // 113000120: 119 × 7919 mod 10000 = 2361; its drawn digits are coloured.
    EXPECT_EQ(m.index(100, 2).data().toString(), u"2361");
    EXPECT_EQ(m.index(100, 3 + 2).data().toString(), u"2");
    EXPECT_TRUE(m.index(100, 3 + 2).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(m.index(101, 0).data().toString(), u"出現次數");

    // The newest row is on screen, and the summary rows stay under the grid.
    auto* view = find<QTableView>(*window, QStringLiteral("mfgTrend"));
    QApplication::processEvents();
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(m.index(100, 3))));
    EXPECT_TRUE(view->isRowHidden(101));
    auto* summary = find<QTableView>(*window, QStringLiteral("mfgTrendSummary"));
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->model(), &m);
    EXPECT_TRUE(summary->viewport()->rect().intersects(summary->visualRect(m.index(101, 3))));
    EXPECT_TRUE(summary->viewport()->rect().intersects(summary->visualRect(m.index(105, 3))));
    EXPECT_FALSE(summary->viewport()->rect().intersects(summary->visualRect(m.index(100, 3))));

    EXPECT_TRUE(find<QLabel>(*window, QStringLiteral("lblDefinitions"))->text().contains(u"全部 120 期四星彩"));
    EXPECT_EQ(find<QLabel>(*window, QStringLiteral("lblNote"))->text(),
              u"每期開獎各自獨立：過去的號碼不會改變下一期任何號碼的機率。");
}

TEST_P(TrendWindowEngineTest, ChoicesChangeTheGameRangeAndView)
{
    storeDraws();
    auto window = open();
    find<QComboBox>(*window, QStringLiteral("cboGame"))->setCurrentIndex(1);
    find<QComboBox>(*window, QStringLiteral("cboRange"))->setCurrentIndex(4);
    const QAbstractItemModel& m = model(*window);
    EXPECT_EQ(m.rowCount(), 1 + 115 + 5 + 1);
    EXPECT_EQ(m.columnCount(), 3 + 30);
    EXPECT_EQ(m.index(0, 3).data().toString(), u"佰\n0");
    EXPECT_EQ(m.index(1, 0).data().toString(), u"113000006");
    EXPECT_EQ(window->stats().rows, 115);
    EXPECT_TRUE(find<QLabel>(*window, QStringLiteral("lblDefinitions"))->text().contains(u"5 期沒有三星彩號碼，不列入"));

    find<QRadioButton>(*window, QStringLiteral("optView_1"))->setChecked(true);
    const QAbstractItemModel& a = model(*window);
    EXPECT_EQ(a.columnCount(), 9);
    EXPECT_EQ(a.rowCount(), 1 + 115 + 1);
    QStringList headers;
    for (int c = 0; c < a.columnCount(); ++c)
        headers << a.index(0, c).data().toString();
    EXPECT_EQ(headers.join(u','), u"期別,開獎日期,號碼,和值,跨度,奇偶比,大小比,012路比,形態");
    EXPECT_FALSE(find<QTableView>(*window, QStringLiteral("mfgTrendSummary"))->isVisible());
}

TEST_P(TrendWindowEngineTest, NoDrawsOfTheGameSaysSoAndShowsAnEmptyGrid)
{
    ASSERT_EQ(StoreDrawPeriod(db(), {113000001, QStringLiteral("2024-01-02"), QStringLiteral("1234"), {}}),
              RecordsError::None);
    closeDb();
    auto window = open();
    EXPECT_TRUE(messages.shown.isEmpty());
    find<QComboBox>(*window, QStringLiteral("cboGame"))->setCurrentIndex(1);
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("沒有開獎資料,請先匯入開獎檔 !!")});
    EXPECT_EQ(window->trendGrid().rows(), 1 + 5 + 1);
}

TEST_F(TrendWindowTest, AWiderRangeShowsEveryDrawRowTheNarrowerOneHidAsSummary)
{
    storeDraws();
    auto window = open();
    auto* view = find<QTableView>(*window, QStringLiteral("mfgTrend"));
    auto* range = find<QComboBox>(*window, QStringLiteral("cboRange"));
    range->setCurrentIndex(0); // 30 draws: rows 31 to 35 are the summary
    ASSERT_TRUE(view->isRowHidden(31));
    range->setCurrentIndex(2); // 100 draws: rows 31 to 35 are draws again
    QStringList hidden;
    for (int r = 1; r <= 100; ++r)
        if (view->isRowHidden(r))
            hidden << QString::number(r);
    EXPECT_EQ(hidden, QStringList());
    find<QRadioButton>(*window, QStringLiteral("optView_1"))->setChecked(true);
    for (int r = 1; r < view->model()->rowCount() - 1; ++r)
        EXPECT_FALSE(view->isRowHidden(r)) << r << " of the attributes view";
}

TEST_F(TrendWindowTest, EmptyRecordsSayItAtOpening)
{
    auto window = open();
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("沒有開獎資料,請先匯入開獎檔 !!")});
}

TEST_F(TrendWindowTest, DrawsThatCannotBeReadAreReportedAsSuchNotAsMissing)
{
    storeDraws(10);
    ASSERT_EQ(db().exec("DROP TABLE DRAW_RESULT"), RecordsError::None);
    closeDb();
    auto window = open();
    find<QComboBox>(*window, QStringLiteral("cboGame"))->setCurrentIndex(1);
    EXPECT_EQ(messages.shown, QStringList{RecordsErrorMessage(RecordsError::StatementFailed)});
    EXPECT_EQ(window->trendGrid().rows(), 1 + 5 + 1);
}

TEST_F(TrendWindowTest, CsvIsTheGridAsShownAndPdfAsksBeforeReplacing)
{
    storeDraws(40);
    auto window = open();
    find<QComboBox>(*window, QStringLiteral("cboRange"))->setCurrentIndex(0);
    const QString csv = dir.filePath(QStringLiteral("trend.csv"));
    recorded.files.answers.push_back(csv);
    press(*window, QStringLiteral("cmdCsv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    bool ok = false;
    const std::vector<QStringList> rows = ReadCsv(file.readAll().mid(3), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(rows.size(), 1u + 30 + 5);
    EXPECT_EQ(rows[0].mid(0, 4).join(u','), u"期別,開獎日期,號碼,仟0");
    EXPECT_EQ(rows[30][0], u"113000040");
    EXPECT_EQ(rows[35][0], u"目前遺漏");

    const QString pdf = dir.filePath(QStringLiteral("trend.pdf"));
    recorded.files.answers.push_back(dir.filePath(QStringLiteral("trend")));
    press(*window, QStringLiteral("cmdPdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
    EXPECT_TRUE(questions.asked.isEmpty());
    // A second time the file is there: asked, and No keeps it.
    const QByteArray before = fileBytes(pdf);
    recorded.files.answers.push_back(dir.filePath(QStringLiteral("trend")));
    find<QComboBox>(*window, QStringLiteral("cboRange"))->setCurrentIndex(4);
    press(*window, QStringLiteral("cmdPdf"));
    EXPECT_EQ(questions.asked.size(), 1);
    EXPECT_EQ(fileBytes(pdf), before);
}

TEST_F(TrendWindowTest, DrawsWindowOpensIt)
{
    storeDraws(3);
    frmDraws draws(recorded.in(programDir()));
    draws.show();
    QString opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &draws) {
            opened = modal->objectName();
            modal->close();
        }
    });
    closer.start(20);
    press(draws, QStringLiteral("cmdTrend"));
    EXPECT_EQ(opened, u"frmTrend");
}

} // namespace
