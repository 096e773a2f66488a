#include "app/frmTavrin.h"
#include "support/MainWindowFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class MainWindowTest : public MainWindowFixture {
protected:
    // Clicks a visible check box on its indicator.
    void clickBox(QCheckBox* box)
    {
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
        clickIndicator(box);
    }

    QCheckBox* digitBox(int column, int digit)
    {
        return find<QCheckBox>(QStringLiteral("chkNum") + QString::number(column) + u'_' + QString::number(digit));
    }

    // Ticks digits by clicking: "12" in column 3 ticks digits 1 and 2.
    void tickDigits(int column, const char* digits)
    {
        for (const char* p = digits; *p; ++p)
            clickBox(digitBox(column, *p - '0'));
    }

    QCheckBox* playTick(int play) { return find<QCheckBox>(QStringLiteral("chkPlay_") + QString::number(play)); }

    QAbstractItemModel* grid(int play)
    {
        return find<QTableView>(QStringLiteral("mfgData_") + QString::number(play))->model();
    }

    QString cell(int play, int row, int col) { return grid(play)->index(row, col).data().toString(); }

    QStringList betsShown(int play)
    {
        QStringList bets;
        QAbstractItemModel* model = grid(play);
        for (int r = 1; r < model->rowCount() - 1; ++r) {
            EXPECT_EQ(cell(play, r, 0), QString::number(r));
            QString digits;
            for (int c = 1; c < model->columnCount(); ++c)
                digits += cell(play, r, c);
            bets << digits;
        }
        return bets;
    }

    QString totalsShown() { return find<QPlainTextEdit>(QStringLiteral("txtCombineMessage"))->toPlainText(); }

    // Own visibility of picBox1, picMenu1, picBox2, picMenu2, picMenu3, picCheck.
    std::vector<bool> pages()
    {
        std::vector<bool> shown;
        for (const char16_t* name : {u"picBox1", u"picMenu1", u"picBox2", u"picMenu2", u"picMenu3", u"picCheck"})
            shown.push_back(!find(QString::fromUtf16(name))->isHidden());
        return shown;
    }
};

struct Control {
    const char16_t* name;
    const char16_t* caption;
    bool shown;
};

TEST_F(MainWindowTest, ButtonGroupsHoldTheirButtonsInOrder)
{
    const std::vector<std::pair<const char16_t*, std::vector<Control>>> groups = {
        {u"picMenu1",
         {{u"cmdCombine", u"組合", true},
          {u"Command1", u"重覆選號碼組合", true},
          {u"cmdClear", u"清除", true},
          {u"Command2", u" 多柱碰", true},
          {u"cmdCustom", u"客戶資料維護", false},
          {u"cmdInput", u"輸入開獎號碼", false},
          {u"cmdDraws", u"開獎結果", false},
          {u"cmdWinners", u"中獎查詢", false},
          {u"cmdTrend", u"走勢圖", false},
          {u"cmdLedger", u"帳務", false},
          {u"cmdDaily", u"日報表", false},
          {u"cmdSetPrinter", u"投注單列印調整", true},
          {u"cmdPrintNote", u" 4星彩包牌便條紙列印", false},
          {u"cmdExit", u"結束", true}}},
        {u"picMenu2",
         {{u"cmdPrint", u"列  印", true},
          {u"cmdList", u"投注明細", true},
          {u"cmdPayoff", u"中獎分析", true},
          {u"cmdCsv", u"匯出 CSV", true},
          {u"cmdCheck", u"即時對獎", true},
          {u"cmdDelete", u"刪除法", true},
          {u"cmdSave", u"存  檔", false},
          {u"cmdBack", u"返回選號", true}}},
        {u"picMenu3",
         {{u"cmdDel1", u"純奇數", true},
          {u"cmdDel2", u"純偶數", true},
          {u"cmdDel3", u"四柱同號", true},
          {u"cmdDel4", u"三柱同號", true},
          {u"cmdDel5", u"二柱同號", true},
          {u"cmdDel6", u"同號刪除", true},
          {u"cmdFilter", u"條件刪除", true},
          {u"cmdUndo", u"復原", true},
          {u"cmdBack2", u"返回上層", true}}},
    };
    for (const auto& [groupName, buttons] : groups) {
        QWidget* group = find(QString::fromUtf16(groupName));
        ASSERT_NE(group, nullptr);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Control& expected = buttons[i];
            auto* button = qobject_cast<QPushButton*>(group->layout()->itemAt(static_cast<int>(i))->widget());
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->objectName(), QString::fromUtf16(expected.name));
            EXPECT_EQ(button->text(), QString::fromUtf16(expected.caption));
            EXPECT_EQ(!button->isHidden(), expected.shown) << button->objectName().toStdString();
        }
    }
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("注意 ! 刪除法只會對正彩及三彩做刪除"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label4"))->text(), QStringLiteral("Tavrin"));
    EXPECT_TRUE(window.windowTitle().startsWith(u"Tavrin"));
}

TEST_F(MainWindowTest, StartsOnTheSelectionPanelWithTwoPlayTicks)
{
    EXPECT_EQ(pages(), (std::vector<bool>{true, true, false, false, false, false}));
    const QStringList names{QStringLiteral("四星正彩"), QStringLiteral("四星組彩"), QStringLiteral("三星正彩"),
                            QStringLiteral("三星組彩"), QStringLiteral("三星對彩")};
    for (int i = 0; i < PlayCount; ++i) {
        const bool shown = i == FourStraight || i == ThreeStraight;
        auto* amounts = find<QComboBox>(QStringLiteral("cboPlay_") + QString::number(i));
        auto* multipliers = find<QComboBox>(QStringLiteral("cboPlay2_") + QString::number(i));
        EXPECT_EQ(playTick(i)->text(), names[i]);
        EXPECT_EQ(playTick(i)->isVisible(), shown) << i;
        EXPECT_FALSE(playTick(i)->isChecked());
        EXPECT_EQ(multipliers->isVisible(), shown) << i;
        EXPECT_FALSE(amounts->isVisible()) << i;
        EXPECT_TRUE(find(QStringLiteral("Frame1_") + QString::number(i))->isVisible());
        ASSERT_EQ(amounts->count(), 11);
        ASSERT_EQ(multipliers->count(), 11);
        EXPECT_EQ(amounts->currentText(), QStringLiteral("25"));
        EXPECT_EQ(multipliers->currentText(), QStringLiteral("x 1"));
        EXPECT_EQ(amounts->itemText(10), QStringLiteral("1250"));
        EXPECT_EQ(multipliers->itemText(7), QStringLiteral("x10"));
    }
    const QString titles = QStringLiteral("一二三四五六七八九十");
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(find<QLabel>(QStringLiteral("lblTitle_") + QString::number(n - 1))->text(), titles.mid(n - 1, 1));
        for (int d = 0; d <= 9; ++d) {
            EXPECT_EQ(digitBox(n, d)->text(), QString::number(d));
            EXPECT_EQ(digitBox(n, d)->isVisible(), n <= 4) << n << "/" << d;
        }
    }
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(find<QPushButton>(QStringLiteral("chkAll_X1_") + QString::number(d))->text(), QStringLiteral("○"));
        EXPECT_EQ(find<QPushButton>(QStringLiteral("chkAll_X2_") + QString::number(d))->text(), QStringLiteral("Ｘ"));
    }
    for (int k = 0; k < 4; ++k) {
        auto* draw = find<QComboBox>(QStringLiteral("cboCheck_") + QString::number(k));
        EXPECT_EQ(draw->count(), 10);
        EXPECT_EQ(draw->currentText(), QStringLiteral("0"));
        EXPECT_EQ(find<QLabel>(QStringLiteral("lblTitle2_") + QString::number(k))->text(),
                  QStringList({QStringLiteral("第一柱"), QStringLiteral("第二柱"), QStringLiteral("第三柱"),
                               QStringLiteral("第四柱")})[k]);
    }
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("chkAll_Y1_4")), nullptr);
    auto* tabs = find<QTabWidget>(QStringLiteral("SSTab1"));
    ASSERT_EQ(tabs->count(), 5);
    for (int i = 0; i < PlayCount; ++i) {
        EXPECT_EQ(tabs->tabText(i), names[i]);
        EXPECT_EQ(grid(i)->rowCount(), 2);
        EXPECT_EQ(grid(i)->columnCount(), i < 2 ? 5 : 4);
        EXPECT_EQ(cell(i, 0, 1), QStringLiteral("第一柱"));
    }
}

TEST_F(MainWindowTest, MultiColumnButtonTogglesTheExtraDigitBoxesAndKeepsTheirTicks)
{
    press(QStringLiteral("Command2"));
    for (int n = 5; n <= 10; ++n)
        for (int d = 0; d <= 9; ++d)
            ASSERT_TRUE(digitBox(n, d)->isVisible());
    clickBox(digitBox(7, 3));
    press(QStringLiteral("Command2"));
    for (int n = 5; n <= 10; ++n) {
        EXPECT_TRUE(find<QLabel>(QStringLiteral("lblTitle_") + QString::number(n - 1))->isVisible());
        for (int d = 0; d <= 9; ++d)
            EXPECT_FALSE(digitBox(n, d)->isVisible());
    }
    EXPECT_TRUE(digitBox(7, 3)->isChecked());
}

TEST_F(MainWindowTest, RowAndColumnButtonsTickAndUntick)
{
    press(QStringLiteral("Command2"));
    press(QStringLiteral("chkAll_X1_7"));
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(digitBox(n, 7)->isChecked(), n <= 4) << n;
    EXPECT_FALSE(digitBox(1, 6)->isChecked());

    press(QStringLiteral("chkAll_Y1_2"));
    press(QStringLiteral("chkAll_Y1_1"));
    clickBox(digitBox(5, 4));
    press(QStringLiteral("chkAll_Y2_2"));
    for (int d = 0; d <= 9; ++d) {
        EXPECT_FALSE(digitBox(3, d)->isChecked());
        EXPECT_TRUE(digitBox(2, d)->isChecked());
    }
    EXPECT_TRUE(digitBox(1, 7)->isChecked());
    EXPECT_TRUE(digitBox(4, 7)->isChecked());
    EXPECT_TRUE(digitBox(5, 4)->isChecked());

    press(QStringLiteral("chkAll_X2_7"));
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(digitBox(n, 7)->isChecked()) << n;
    EXPECT_TRUE(digitBox(2, 6)->isChecked());
    EXPECT_TRUE(digitBox(5, 4)->isChecked()) << "columns 5 to 10 are not touched";
}

TEST_F(MainWindowTest, MultiplierChoosesTheAmountAtTheSamePosition)
{
    auto* multipliers = find<QComboBox>(QStringLiteral("cboPlay2_0"));
    multipliers->setCurrentIndex(multipliers->findText(QStringLiteral("x12")));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("cboPlay_0"))->currentText(), QStringLiteral("300"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("cboPlay_2"))->currentText(), QStringLiteral("25"));

    tickDigits(1, "1");
    tickDigits(2, "2");
    tickDigits(3, "3");
    tickDigits(4, "4");
    clickBox(playTick(FourStraight));
    press(QStringLiteral("cmdCombine"));
    EXPECT_EQ(totalsShown(),
              QStringLiteral("----- 共    1張 需     300元 -----\n四星正彩    1張 Ｘ300元 ＝     300元\n"));
}

TEST_F(MainWindowTest, IncompleteSelectionsAreReportedAndNothingHappens)
{
    press(QStringLiteral("cmdCombine"));
    tickDigits(1, "1");
    tickDigits(2, "2");
    tickDigits(3, "3");
    clickBox(playTick(FourStraight));
    press(QStringLiteral("cmdCombine"));
    clickBox(playTick(FourStraight));
    clickBox(playTick(ThreeStraight));
    clickBox(digitBox(3, 3));
    tickDigits(4, "4");
    press(QStringLiteral("cmdCombine"));
    EXPECT_EQ(messages.shown,
              (QStringList{QStringLiteral("請先選擇彩券玩法"), QStringLiteral("選擇四星需要有四柱號碼"),
                           QStringLiteral("選擇三星玩法\r\n一 二 三排需要有號碼")}));
    EXPECT_EQ(pages(), (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_TRUE(totalsShown().isEmpty());
}

TEST_F(MainWindowTest, CombineFillsTheTickedGridsAndShowsTheResults)
{
    tickDigits(1, "1");
    tickDigits(2, "2");
    tickDigits(3, "3");
    tickDigits(4, "4");
    clickBox(playTick(FourStraight));
    clickBox(playTick(ThreeStraight));
    find<QComboBox>(QStringLiteral("cboPlay2_0"))->setCurrentIndex(1);
    press(QStringLiteral("cmdCombine"));

    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(pages(), (std::vector<bool>{false, false, true, true, false, false}));
    EXPECT_EQ(betsShown(FourStraight), QStringList{QStringLiteral("1234")});
    EXPECT_EQ(
        betsShown(ThreeStraight),
        (QStringList{QStringLiteral("123"), QStringLiteral("124"), QStringLiteral("134"), QStringLiteral("234")}));
    EXPECT_EQ(grid(ThreeStraight)->rowCount(), 6);
    auto* tabs = find<QTabWidget>(QStringLiteral("SSTab1"));
    EXPECT_EQ(tabs->currentIndex(), FourStraight);
    for (int i = 0; i < PlayCount; ++i)
        EXPECT_EQ(tabs->isTabEnabled(i), i == FourStraight || i == ThreeStraight) << i;
    EXPECT_EQ(totalsShown(),
              QStringLiteral("----- 共    5張 需     150元 -----\n"
                             "四星正彩    1張 Ｘ 50元 ＝      50元\n"
                             "三星正彩    4張 Ｘ 25元 ＝     100元\n"));
    EXPECT_EQ(window.results().totalsText(),
              QStringLiteral("----- 共    5張 需     150元 -----\r\n"
                             "四星正彩    1張 Ｘ 50元 ＝      50元\r\n"
                             "三星正彩    4張 Ｘ 25元 ＝     100元\r\n"));
}

TEST_F(MainWindowTest, FirstTickedPlayIsInFrontAndHiddenTicksTakePart)
{
    press(QStringLiteral("Command2"));
    tickDigits(1, "1");
    tickDigits(2, "2");
    tickDigits(3, "3");
    tickDigits(5, "5");
    press(QStringLiteral("Command2"));
    find<QCheckBox>(QStringLiteral("chkPlay_4"))->setChecked(true);
    press(QStringLiteral("cmdCombine"));
    auto* tabs = find<QTabWidget>(QStringLiteral("SSTab1"));
    EXPECT_EQ(tabs->currentIndex(), ThreePair);
    EXPECT_FALSE(tabs->isTabEnabled(FourStraight));
    EXPECT_EQ(
        betsShown(ThreePair),
        (QStringList{QStringLiteral("123"), QStringLiteral("125"), QStringLiteral("135"), QStringLiteral("235")}));
    EXPECT_TRUE(totalsShown().endsWith(u"三星對彩    4張 Ｘ 25元 ＝     100元"));
}

TEST_F(MainWindowTest, TenThousandBetsFromTheColumnButtons)
{
    for (int index = 0; index < 4; ++index)
        press(QStringLiteral("chkAll_Y1_") + QString::number(index));
    clickBox(playTick(FourStraight));
    press(QStringLiteral("cmdCombine"));
    ASSERT_EQ(grid(FourStraight)->rowCount(), 10002);
    EXPECT_EQ(cell(FourStraight, 10000, 0), QStringLiteral("10000"));
    EXPECT_EQ(cell(FourStraight, 10000, 1) + cell(FourStraight, 10000, 4), QStringLiteral("99"));
    EXPECT_EQ(cell(FourStraight, 10001, 0), QString());
    EXPECT_EQ(totalsShown(),
              QStringLiteral("----- 共10000張 需  250000元 -----\n四星正彩 10000張 Ｘ 25元 ＝  250000元\n"));
}

// Counts paint events of the wait window.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == u"frmMessage2")
            ++paints;
        return false;
    }
};

QWidget* visibleWaitWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"frmMessage2" && widget->isVisible())
            return widget;
    return nullptr;
}

TEST_F(MainWindowTest, WaitNoticeIsPaintedBeforeTheFirstBetAndClosedAfterTheRun)
{
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    bool checked = false;
    QObject::connect(grid(ThreeStraight), &QAbstractItemModel::rowsAboutToBeInserted, &window, [&] {
        if (checked)
            return;
        checked = true;
        EXPECT_NE(visibleWaitWindow(), nullptr);
        EXPECT_GT(counter.paints, 0);
        EXPECT_TRUE(find(QStringLiteral("picBox2"))->isVisible()) << "pages switch before the wait notice";
    });
    tickDigits(1, "1");
    tickDigits(2, "2");
    tickDigits(3, "3");
    clickBox(playTick(ThreeStraight));
    press(QStringLiteral("cmdCombine"));
    qApp->removeEventFilter(&counter);
    EXPECT_TRUE(checked);
    EXPECT_EQ(visibleWaitWindow(), nullptr);
}

TEST_F(MainWindowTest, PageAndButtonGroupSwitching)
{
    tickDigits(1, "1");
    tickDigits(2, "2");
    tickDigits(3, "3");
    clickBox(playTick(ThreeStraight));
    press(QStringLiteral("cmdCombine"));
    EXPECT_EQ(pages(), (std::vector<bool>{false, false, true, true, false, false}));

    auto* check = find<QPushButton>(QStringLiteral("cmdCheck"));
    press(QStringLiteral("cmdCheck"));
    EXPECT_EQ(pages(), (std::vector<bool>{false, false, true, true, false, true}));
    EXPECT_EQ(check->text(), QStringLiteral("投注資料"));
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("cmdCheck2"))->isVisible());
    EXPECT_EQ(find<QPushButton>(QStringLiteral("cmdCheck2"))->text(), QStringLiteral("對獎"));
    EXPECT_TRUE(find<QListWidget>(QStringLiteral("lstCheck"))->isVisible());

    press(QStringLiteral("cmdDelete"));
    EXPECT_EQ(pages(), (std::vector<bool>{false, false, true, false, true, true}));
    press(QStringLiteral("cmdBack2"));
    EXPECT_EQ(pages(), (std::vector<bool>{false, false, true, true, false, true}));

    press(QStringLiteral("cmdCheck"));
    EXPECT_EQ(pages(), (std::vector<bool>{false, false, true, true, false, false}));
    EXPECT_EQ(check->text(), QStringLiteral("即時對獎"));

    press(QStringLiteral("cmdCheck"));
    press(QStringLiteral("cmdBack"));
    EXPECT_EQ(pages(), (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(check->text(), QStringLiteral("即時對獎"));

    press(QStringLiteral("cmdCombine"));
    EXPECT_EQ(pages(), (std::vector<bool>{false, false, true, true, false, false}));
    EXPECT_EQ(check->text(), QStringLiteral("即時對獎"));
}

TEST_F(MainWindowTest, CheckByTheRulesInForceBesideTheCheckOfThePart)
{
    tickDigits(1, "1");
    tickDigits(2, "2");
    tickDigits(3, "3");
    tickDigits(4, "34");
    clickBox(playTick(FourStraight));
    clickBox(playTick(ThreeStraight));
    press(QStringLiteral("cmdCombine"));
    press(QStringLiteral("cmdCheck"));
    const auto choose = [&](const QString& list, const char* digits) {
        for (int k = 0; digits[k]; ++k)
            find<QComboBox>(list + QString::number(k))->setCurrentIndex(digits[k] - '0');
    };
    choose(QStringLiteral("cboCheck_"), "1234");
    choose(QStringLiteral("cboStar3_"), "923");
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblStar3"))->text(), QStringLiteral("三星彩"));
    const auto lines = [&] {
        QStringList out;
        auto* list = find<QListWidget>(QStringLiteral("lstCheck"));
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    };

    press(QStringLiteral("cmdCheckNow"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("cmdCheckNow"))->text(), QStringLiteral("現行規則對獎"));
    // 三星正彩 holds 123, 124, 133, 134, 233 and 234 (the column triples of 1 to 4).
    EXPECT_EQ(lines(),
              (QStringList{QStringLiteral("共中獎 4 注  獎金 50,600 元"), QString(48, u'-'),
                           QStringLiteral("四星彩壹獎   1 注  50,000 元"), QStringLiteral("三星彩貳獎   1 注  500 元"),
                           QStringLiteral("三星彩參獎   2 注  100 元")}));
    // The 3星彩 bet 123 wins by its own draw 923 (run 23), not by 123 of the 4星彩 draw.
    EXPECT_EQ(grid(ThreeStraight)->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));

    press(QStringLiteral("cmdCheck2"));
    EXPECT_EQ(lines(),
              (QStringList{QStringLiteral("共中獎 2張"), QString(48, u'-'), QStringLiteral("四星正彩    1 張"),
                           QStringLiteral("三星正彩    1 張"), QStringLiteral("依 2023 年以前的舊制規則對獎")}));
}

TEST_F(MainWindowTest, ClearUnticksEverythingAndLeavesTheResults)
{
    tickDigits(1, "1");
    tickDigits(2, "2");
    tickDigits(3, "3");
    clickBox(playTick(ThreeStraight));
    digitBox(9, 9)->setChecked(true);
    find<QCheckBox>(QStringLiteral("chkPlay_3"))->setChecked(true);
    find<QComboBox>(QStringLiteral("cboPlay2_2"))->setCurrentIndex(4);
    press(QStringLiteral("cmdCombine"));
    const QString totals = totalsShown();
    press(QStringLiteral("cmdBack"));
    press(QStringLiteral("cmdClear"));
    for (int i = 0; i < PlayCount; ++i)
        EXPECT_FALSE(playTick(i)->isChecked());
    for (int n = 1; n <= 10; ++n)
        for (int d = 0; d <= 9; ++d)
            EXPECT_FALSE(digitBox(n, d)->isChecked());
    EXPECT_EQ(find<QComboBox>(QStringLiteral("cboPlay_2"))->currentText(), QStringLiteral("125"));
    EXPECT_EQ(totalsShown(), totals);
    EXPECT_EQ(
        betsShown(ThreeStraight),
        (QStringList{QStringLiteral("123"), QStringLiteral("129"), QStringLiteral("139"), QStringLiteral("239")}));

    tickDigits(1, "4");
    tickDigits(2, "5");
    tickDigits(3, "6");
    clickBox(playTick(ThreeStraight));
    press(QStringLiteral("cmdCombine"));
    EXPECT_EQ(betsShown(ThreeStraight), QStringList{QStringLiteral("456")});
    EXPECT_EQ(grid(ThreeBox)->rowCount(), 2);
}

TEST_F(MainWindowTest, PanelStaysCentredAndScrollsInASmallWindow)
{
    QWidget* panel = find(QStringLiteral("picMain"));
    for (const QSize size : {QSize(1600, 1000), QSize(1281, 801)}) {
        window.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(panel->mapTo(&window, QPoint(0, 0)),
                  QPoint((window.width() - panel->width()) / 2, (window.height() - panel->height()) / 2));
    }
    auto* scroll = find<QScrollArea>(QStringLiteral("scrollMain"));
    for (const QSize size : {QSize(800, 600), QSize(1366, 640)}) {
        window.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), size.width() < panel->width()) << size.width();
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible()) << size.height();
        for (const QString& name : {QStringLiteral("cmdCombine"), QStringLiteral("cmdExit")}) {
            auto* button = find<QPushButton>(name);
            scroll->ensureWidgetVisible(button);
            QApplication::processEvents();
            const QRect shown(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << name.toStdString();
        }
    }
    // Reachable means usable: a click on 結束 after scrolling closes the window.
    auto* exit = find<QPushButton>(QStringLiteral("cmdExit"));
    scroll->ensureWidgetVisible(exit);
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, ButtonGroupsAndPagesKeepTheirPlaceWhenTheySwitch)
{
    const auto place = [this](const char16_t* name) {
        QWidget* w = find(QString::fromUtf16(name));
        return QRect(w->mapTo(find(QStringLiteral("picMain")), QPoint(0, 0)), w->size());
    };
    const QRect menu1 = place(u"picMenu1");
    const QRect box1 = place(u"picBox1");
    tickDigits(1, "1");
    tickDigits(2, "2");
    tickDigits(3, "3");
    tickDigits(4, "4");
    clickBox(playTick(FourStraight));
    press(QStringLiteral("cmdCombine"));
    EXPECT_EQ(place(u"picMenu2").topLeft(), menu1.topLeft());
    EXPECT_EQ(place(u"picBox2"), box1);
    press(QStringLiteral("cmdDelete"));
    EXPECT_EQ(place(u"picMenu3").topLeft(), menu1.topLeft());
    press(QStringLiteral("cmdBack2"));
    press(QStringLiteral("cmdBack"));
    EXPECT_EQ(place(u"picMenu1"), menu1);
    EXPECT_EQ(place(u"picBox1"), box1);
}

TEST_F(MainWindowTest, InputMadeDuringARunIsDiscarded)
{
    tickDigits(1, "1");
    tickDigits(2, "2");
    tickDigits(3, "3");
    tickDigits(4, "4");
    clickBox(playTick(FourStraight));
    // A second click on 組合 and a click on 即時對獎, queued while the run is busy.
    auto* combine = find<QPushButton>(QStringLiteral("cmdCombine"));
    auto* check = find<QPushButton>(QStringLiteral("cmdCheck"));
    for (QWidget* target : {static_cast<QWidget*>(combine), static_cast<QWidget*>(check)}) {
        const QPointF at = QRectF(target->rect()).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                target,
                new QMouseEvent(type, at, target->mapToGlobal(at), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }
    QCoreApplication::postEvent(check,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    press(QStringLiteral("cmdCombine"));
    QApplication::processEvents();
    EXPECT_EQ(pages(), (std::vector<bool>{false, false, true, true, false, false})) << "the check panel stays shut";
    EXPECT_EQ(check->text(), QStringLiteral("即時對獎"));
    EXPECT_TRUE(messages.shown.isEmpty());
    // Input after the run is delivered as usual.
    press(QStringLiteral("cmdCheck"));
    EXPECT_FALSE(find(QStringLiteral("picCheck"))->isHidden());
}

TEST_F(MainWindowTest, RepeatedNumberButtonValidatesAndFillsTheStraightGrids)
{
    press(QStringLiteral("Command1"));
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("請先選擇彩券玩法")});
    clickBox(playTick(ThreeStraight));
    tickDigits(1, "1");
    tickDigits(2, "2");
    press(QStringLiteral("Command1"));
    EXPECT_EQ(messages.shown.last(), QStringLiteral("選擇三星玩法\r\n一 二 三排需要有號碼"));
    EXPECT_FALSE(find(QStringLiteral("picBox1"))->isHidden()) << "a refused run leaves the selection in front";

    tickDigits(3, "3");
    tickDigits(4, "1");
    clickBox(playTick(FourStraight));
    press(QStringLiteral("Command1"));
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(pages(), (std::vector<bool>{false, false, true, true, false, false}));
    EXPECT_EQ(betsShown(FourStraight).size(), 12) << "1, 2, 3, 1 has twelve orderings";
    EXPECT_EQ(betsShown(FourStraight).first(), QStringLiteral("1231"));
    EXPECT_EQ(
        betsShown(ThreeStraight),
        (QStringList{QStringLiteral("123"), QStringLiteral("132"), QStringLiteral("312"), QStringLiteral("321"),
                     QStringLiteral("231"), QStringLiteral("213"), QStringLiteral("231"), QStringLiteral("213"),
                     QStringLiteral("123"), QStringLiteral("132"), QStringLiteral("312"), QStringLiteral("321")}));
    auto* tabs = find<QTabWidget>(QStringLiteral("SSTab1"));
    EXPECT_EQ(tabs->currentIndex(), FourStraight);
    EXPECT_FALSE(tabs->isTabEnabled(FourBox));
    EXPECT_TRUE(tabs->isTabEnabled(ThreeStraight));
    EXPECT_TRUE(totalsShown().startsWith(u"----- 共   24張 需     600元 -----"));
}

TEST(MainWindow, ClosingItEndsTheProgramWithItsOtherWindows)
{
    RecordingServices recorded;
    QTemporaryDir programDir;
    frmTavrin window(recorded.in(programDir.path()));
    QWidget other;
    window.show();
    other.show();
    QTimer::singleShot(0, &window, [&] {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdExit")), Qt::LeftButton);
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(other.isVisible());
}

} // namespace
