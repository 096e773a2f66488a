#include "analysis/PayoffTexts.h"
#include "analysis/windows/frmPayoff.h"
#include "combine/BetList.h"
#include "support/CsvReader.h"
#include "support/RecordsWindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class PayoffWindowTest : public RecordsWindowTest {
protected:
    // 1234 of 四星正彩 and 234 of 三星正彩 at 25 元, two 三星對彩 bets.
    static PayoffBets twoBets()
    {
        BetList list;
        list.plays.push_back({0, 25, {1}, {QStringLiteral("1234")}});
        list.plays.push_back({2, 25, {1}, {QStringLiteral("234")}});
        list.plays.push_back({4, 25, {1, 2}, {QStringLiteral("111"), QStringLiteral("222")}});
        return PayoffBetsOf(list);
    }
    std::unique_ptr<frmPayoff> open()
    {
        auto window = std::make_unique<frmPayoff>(recorded.in(programDir()), twoBets());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    static QString text(QWidget& w, const QString& name) { return find<QLabel>(w, name)->text(); }
    static QTabWidget* tabs(QWidget& w) { return find<QTabWidget>(w, QStringLiteral("tabsPayoff")); }
};

using PayoffWindowEngineTest = OnBothEngines<PayoffWindowTest>;
TAVRIN_ON_BOTH_ENGINES(PayoffWindowEngineTest);

TEST_P(PayoffWindowEngineTest, DistributionTabAndBacktestOverTheStoredDraws)
{
    // 150 periods; the newest three checked by hand below.
    for (int i = 0; i < 147; ++i)
        ASSERT_EQ(StoreDrawPeriod(db(), {113000001 + i, {}, QStringLiteral("5678"), QStringLiteral("567")}),
                  RecordsError::None);
    ASSERT_EQ(StoreDrawPeriod(db(), {113000148, {}, QStringLiteral("1234"), QStringLiteral("234")}), RecordsError::None);
    ASSERT_EQ(StoreDrawPeriod(db(), {113000149, {}, QStringLiteral("9999"), {}}), RecordsError::None);
    ASSERT_EQ(StoreDrawPeriod(db(), {113000150, {}, QStringLiteral("0034"), QStringLiteral("567")}), RecordsError::None);
    closeDb();
    auto window = open();
    EXPECT_EQ(window->windowTitle(), u"中獎分析");
    auto* tabs = find<QTabWidget>(*window, QStringLiteral("tabsPayoff"));
    EXPECT_EQ(tabs->tabText(0), u"每期分布");
    EXPECT_EQ(tabs->tabText(1), u"歷史回測");
    EXPECT_EQ(text(*window, QStringLiteral("lblCost")), u"投注金額 50 元");
    EXPECT_EQ(text(*window, QStringLiteral("lblExpected")), u"期望獎金 28 元，為投注金額的 56%");
    EXPECT_EQ(text(*window, QStringLiteral("lblUnsold")), u"三星對彩 2024 年起停售：2 注不列入分析");
    EXPECT_EQ(window->payoffGrid().textAt(1, 0), u"55,000");
    EXPECT_EQ(window->payoffGrid().textAt(window->payoffGrid().rows() - 2, 0), u"0");

    find<QRadioButton>(*window, QStringLiteral("optGame_2"))->setChecked(true);
    EXPECT_EQ(text(*window, QStringLiteral("lblCost")), u"投注金額 25 元");
    EXPECT_TRUE(text(*window, QStringLiteral("lblChance")).startsWith(u"中獎機率 10%"));
    EXPECT_EQ(window->payoffGrid().rows(), 1 + 4 + 1); // 5,000, 500, 50, 0

    // The backtest: the last 100 periods at opening.
    auto* range = find<QComboBox>(*window, QStringLiteral("cboRange"));
    EXPECT_EQ(range->currentText(), u"最近 100 期");
    EXPECT_EQ(window->backtest().rows.size(), 100u);
    range->setCurrentIndex(0);
    range->setCurrentIndex(1);
    ASSERT_EQ(window->backtestGrid().rows(), 102);
    QStringList last;
    for (int c = 0; c < BacktestColumns; ++c)
        last << window->backtestGrid().textAt(100, c);
    // 97 periods of 5678/567: 參獎 of 三星彩 never (567 against 234: no), so 50 元 each lost.
    EXPECT_EQ(last.join(u'|'), u"113000150||0034|567|1|500|50,525");
    EXPECT_EQ(text(*window, QStringLiteral("lblBacktestTotal")),
              QStringLiteral("100 期共投注 4,975 元，獎金 55,500 元，損益 50,525 元"));
    EXPECT_TRUE(text(*window, QStringLiteral("lblBaseline")).startsWith(u"依機率期望損益 -2,189 元；九成的情況介於 "));
    EXPECT_TRUE(text(*window, QStringLiteral("lblBacktestRules")).contains(u"1 期沒有三星彩號碼"));
    EXPECT_EQ(text(*window, QStringLiteral("lblNote")), u"期望回收由規則算出；過去的結果不代表未來，每期開獎各自獨立。");

    // CSV of the tab shown.
    tabs->setCurrentIndex(1);
    const QString csv = dir.filePath(QStringLiteral("backtest.csv"));
    recorded.files.answers.push_back(csv);
    press(*window, QStringLiteral("cmdCsv"));
    bool ok = false;
    const std::vector<QStringList> rows = ReadCsv(fileBytes(csv).mid(3), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_EQ(rows[0].join(u','), u"期別,開獎日期,四星彩,三星彩,中獎注數,獎金,累計損益");
    EXPECT_EQ(rows[100][0], u"113000150");
}

TEST_F(PayoffWindowTest, WithoutStoredDrawsTheBacktestSaysSoAndThePdfIsWritten)
{
    auto window = open();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(text(*window, QStringLiteral("lblBacktestTotal")), u"沒有開獎資料,請先匯入開獎檔 !!");
    EXPECT_EQ(window->backtestGrid().rows(), 2);

    const QString pdf = dir.filePath(QStringLiteral("payoff.pdf"));
    recorded.files.answers.push_back(pdf);
    press(*window, QStringLiteral("cmdPdf"));
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
    // Typed without ".pdf", the file there is not replaced without asking.
    const QByteArray before = fileBytes(pdf);
    recorded.files.answers.push_back(dir.filePath(QStringLiteral("payoff")));
    tabs(*window)->setCurrentIndex(1);
    press(*window, QStringLiteral("cmdPdf"));
    EXPECT_EQ(questions.asked.size(), 1);
    EXPECT_EQ(fileBytes(pdf), before);
}

} // namespace
