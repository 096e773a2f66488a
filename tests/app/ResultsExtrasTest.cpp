#include "analysis/windows/frmPayoff.h"
#include "app/frmTavrin.h"
#include "combine/RememberedSelection.h"
#include "filter/ConditionSettings.h"
#include "filter/windows/frmFilter.h"
#include "print/windows/frmBetList.h"
#include "support/CsvReader.h"
#include "support/FindNamed.h"
#include "support/QtPrinters.h"
#include "support/RecordingServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The main window over its own program folder, its services recorded.
class ResultsExtrasTest : public testing::Test {
protected:
    QTemporaryDir dir;
    RecordingServices recorded{dir.path()};
    std::unique_ptr<frmTavrin> window;

    void SetUp() override { openWindow(); }

    void openWindow()
    {
        window = std::make_unique<frmTavrin>(recorded.services);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <class T = QWidget> T* find(const QString& name) { return FindNamed<T>(*window, name); }
    void press(const QString& name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    void tick(const QString& name)
    {
        auto* box = find<QCheckBox>(name);
        QStyleOptionButton option;
        option.initFrom(box);
        QTest::mouseClick(box, Qt::LeftButton, {},
                          box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
    }

    // 四星正彩 from 1 or 2, 3, 5, 7 or 8: 1357, 1358, 2357, 2358.
    void combine()
    {
        for (const char* name : {"chkNum1_1", "chkNum1_2", "chkNum2_3", "chkNum3_5", "chkNum4_7", "chkNum4_8"})
            tick(QString::fromLatin1(name));
        tick(QStringLiteral("chkPlay_0"));
        press(QStringLiteral("cmdCombine"));
    }

    // Every cell of the 四星正彩 grid and the totals text.
    QStringList shown()
    {
        QStringList out;
        QAbstractItemModel* m = find<QTableView>(QStringLiteral("mfgData_0"))->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString() + u':' +
                        m->index(r, c).data(Qt::BackgroundRole).value<QColor>().name();
            out << cells.join(u'|');
        }
        out << find<QPlainTextEdit>(QStringLiteral("txtCombineMessage"))->toPlainText();
        return out;
    }
};

TEST_F(ResultsExtrasTest, UndoTakesBackDeletionsThatRemovedBetsByButtonAndCtrlZ)
{
    combine();
    find<QComboBox>(QStringLiteral("cboCheck_0"))->setCurrentIndex(1);
    find<QComboBox>(QStringLiteral("cboCheck_1"))->setCurrentIndex(3);
    find<QComboBox>(QStringLiteral("cboCheck_2"))->setCurrentIndex(5);
    find<QComboBox>(QStringLiteral("cboCheck_3"))->setCurrentIndex(8);
    press(QStringLiteral("cmdCheck"));
    press(QStringLiteral("cmdCheck2")); // 1358 turns yellow
    const QStringList start = shown();
    press(QStringLiteral("cmdDelete"));
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("cmdUndo"))->isEnabled());
    press(QStringLiteral("cmdDel1")); // 1357 goes
    const QStringList afterOdd = shown();
    press(QStringLiteral("cmdDel5")); // nothing repeats a digit: nothing goes, and no step is kept
    EXPECT_EQ(recorded.messages.shown, (QStringList{QStringLiteral("刪除完畢 !"), QStringLiteral("刪除完畢 !")}));
    EXPECT_EQ(window->undoSteps(), 1);
    press(QStringLiteral("cmdUndo"));
    EXPECT_EQ(shown(), start);
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("cmdUndo"))->isEnabled());

    press(QStringLiteral("cmdDel1"));
    EXPECT_EQ(shown(), afterOdd);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(find<QTableView>(QStringLiteral("mfgData_0")), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), start) << "Ctrl+Z on the results page";
}

TEST_F(ResultsExtrasTest, ANewRunKeepsAThinnedSetForUndoWithItsPlaysAndStakes)
{
    combine();
    press(QStringLiteral("cmdDelete"));
    press(QStringLiteral("cmdDel1")); // 1357 goes
    const QStringList thinned = shown();
    press(QStringLiteral("cmdBack2"));
    press(QStringLiteral("cmdBack"));
    // Another play and stake for the next run.
    tick(QStringLiteral("chkPlay_0"));
    tick(QStringLiteral("chkPlay_2"));
    find<QComboBox>(QStringLiteral("cboPlay2_2"))->setCurrentIndex(3);
    press(QStringLiteral("cmdCombine"));
    EXPECT_EQ(window->undoSteps(), 2);
    auto* tabs = find<QTabWidget>(QStringLiteral("SSTab1"));
    EXPECT_EQ(tabs->currentIndex(), 2);

    // A run over a set that no deletion changed keeps nothing more.
    press(QStringLiteral("cmdBack"));
    press(QStringLiteral("cmdCombine"));
    EXPECT_EQ(window->undoSteps(), 2);

    press(QStringLiteral("cmdDelete"));
    press(QStringLiteral("cmdUndo"));
    EXPECT_EQ(shown(), thinned);
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("chkPlay_0"))->isChecked());
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("chkPlay_2"))->isChecked());
    EXPECT_EQ(find<QComboBox>(QStringLiteral("cboPlay2_2"))->currentIndex(), 0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(tabs->isTabEnabled(0));
    EXPECT_FALSE(tabs->isTabEnabled(2));
    // Then the deletion before it, back to the set as its run made it.
    press(QStringLiteral("cmdUndo"));
    EXPECT_EQ(shown().size(), 7) << "header, four bets, the empty row and the totals";
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("cmdUndo"))->isEnabled());
}

TEST_F(ResultsExtrasTest, ConditionFilterIsOneUndoStepAndItsConditionsComeBack)
{
    combine();
    press(QStringLiteral("cmdDelete"));
    const QStringList start = shown();
    // In the window: 殺號 8 at the fourth position, then "刪除".
    QString counted;
    QTimer::singleShot(0, [&] {
        auto* filter = qobject_cast<frmFilter*>(QApplication::activeModalWidget());
        ASSERT_NE(filter, nullptr);
        QTest::keyClicks(filter->findChild<QLineEdit*>(QStringLiteral("txtKill4_3")), QStringLiteral("8"));
        counted = filter->findChild<QLabel*>(QStringLiteral("lblCount"))->text();
        QTest::mouseClick(filter->findChild<QPushButton*>(QStringLiteral("cmdApply")), Qt::LeftButton);
    });
    press(QStringLiteral("cmdFilter"));
    EXPECT_EQ(counted, QStringLiteral("保留 2 注，刪除 2 注"));
    EXPECT_EQ(recorded.messages.shown, QStringList{QStringLiteral("刪除完畢 !")});
    EXPECT_EQ(window->undoSteps(), 1);
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("cmdUndo"))->isEnabled());
    QAbstractItemModel* grid = find<QTableView>(QStringLiteral("mfgData_0"))->model();
    ASSERT_EQ(grid->rowCount(), 4);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(grid->index(r, 0).data().toString(), QString::number(r));
        EXPECT_EQ(grid->index(r, 4).data().toString(), QStringLiteral("7"));
    }
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(find<QTableView>(QStringLiteral("mfgData_0")), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), start);

    // "取消" keeps the result set and the conditions last applied.
    FilterConditions opened;
    QTimer::singleShot(0, [&] {
        auto* filter = qobject_cast<frmFilter*>(QApplication::activeModalWidget());
        ASSERT_NE(filter, nullptr);
        opened = filter->conditions();
        filter->findChild<QLineEdit*>(QStringLiteral("txtSumMin_0"))->setText(QStringLiteral("30"));
        QTest::mouseClick(filter->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    press(QStringLiteral("cmdFilter"));
    EXPECT_EQ(opened.groups[0].kill[3], QStringLiteral("8"));
    EXPECT_EQ(shown(), start);

    window->close();
    window.reset();
    EXPECT_EQ(ReadConditionSettings(dir.path()), opened) << "kept for the next start";
    openWindow();
    EXPECT_TRUE(find(QStringLiteral("picBox2"))->isVisible()) << "the selection's section is kept beside it";
    FilterConditions reopened;
    QTimer::singleShot(0, [&] {
        auto* filter = qobject_cast<frmFilter*>(QApplication::activeModalWidget());
        ASSERT_NE(filter, nullptr);
        reopened = filter->conditions();
        filter->reject();
    });
    press(QStringLiteral("cmdDelete"));
    press(QStringLiteral("cmdFilter"));
    EXPECT_EQ(reopened, opened);
}

TEST_F(ResultsExtrasTest, CsvAndBetListOfTheResultsPage)
{
    combine();
    recorded.clock.time = QDateTime(QDate(2026, 12, 18), QTime(22, 1, 2));
    const QString path = dir.filePath(QStringLiteral("結果.csv"));
    recorded.files.answers = {dir.filePath(QStringLiteral("結果"))};
    press(QStringLiteral("cmdCsv"));
    EXPECT_TRUE(recorded.files.asked.value(0).endsWith(QStringLiteral("投注明細-20261218-220102.csv")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    bool ok = false;
    const std::vector<QStringList> rows = ReadCsv(bytes, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[1], (QStringList{{}, {}, QStringLiteral("四星正彩"), QStringLiteral("1"), QStringLiteral("1357"), QStringLiteral("25")}));
    EXPECT_EQ(rows[4], (QStringList{{}, {}, QStringLiteral("四星正彩"), QStringLiteral("4"), QStringLiteral("2358"), QStringLiteral("25")}));

    // Replacing it asks first; No keeps the file.
    recorded.files.answers = {dir.filePath(QStringLiteral("結果"))};
    recorded.questions.answers = {false};
    press(QStringLiteral("cmdCsv"));
    EXPECT_EQ(recorded.questions.asked, QStringList{QStringLiteral("匯出 CSV|檔案 結果.csv 已經存在，要取代它嗎 ?")});

    // "投注明細" opens the bet list of the result set.
    int pages = 0;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* list = qobject_cast<frmBetList*>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        pages = list->pageCount();
        title = list->windowTitle();
        list->reject();
    });
    press(QStringLiteral("cmdList"));
    EXPECT_EQ(title, QStringLiteral("投注明細"));
    EXPECT_EQ(pages, 1);
}

TEST_F(ResultsExtrasTest, PayoffAnalysesTheTickedStraightBets)
{
    combine();
    // Four bets of 25 元, none sharing its last two digits with another: 4 %.
    QString chance;
    QTimer::singleShot(0, [&] {
        auto* payoff = qobject_cast<frmPayoff*>(QApplication::activeModalWidget());
        ASSERT_NE(payoff, nullptr);
        chance = payoff->findChild<QLabel*>(QStringLiteral("lblChance"))->text();
        EXPECT_EQ(payoff->findChild<QLabel*>(QStringLiteral("lblCost"))->text(), QStringLiteral("投注金額 100 元"));
        payoff->reject();
    });
    press(QStringLiteral("cmdPayoff"));
    EXPECT_TRUE(chance.startsWith(QStringLiteral("中獎機率 2%"))) << chance.toStdString(); // 57 and 58: two endings
    EXPECT_TRUE(recorded.messages.shown.isEmpty());

    // Nothing of 四星正彩 or 三星正彩 ticked: nothing to analyse.
    press(QStringLiteral("cmdBack"));
    tick(QStringLiteral("chkPlay_0"));
    press(QStringLiteral("cmdCombine"));
    recorded.messages.shown.clear();
    press(QStringLiteral("cmdPayoff"));
    EXPECT_EQ(recorded.messages.shown, QStringList{QStringLiteral("沒有可分析的投注 !!")});
}

TEST_F(ResultsExtrasTest, TheSelectionComesBackAtTheNextStart)
{
    combine();
    press(QStringLiteral("cmdBack"));
    press(QStringLiteral("Command2"));
    tick(QStringLiteral("chkNum7_4"));
    find<QComboBox>(QStringLiteral("cboPlay2_0"))->setCurrentIndex(8); // x12: 300
    window->close();

    const std::optional<RememberedSelection> kept = ReadRememberedSelection(dir.path());
    ASSERT_TRUE(kept);
    openWindow();
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("chkNum1_2"))->isChecked());
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("chkNum7_4"))->isChecked());
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("chkNum7_4"))->isVisible()) << "columns 5 to 10 shown as left";
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("chkNum1_0"))->isChecked());
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("chkPlay_0"))->isChecked());
    EXPECT_EQ(find<QComboBox>(QStringLiteral("cboPlay2_0"))->currentText(), QStringLiteral("x12"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("cboPlay_0"))->currentText(), QStringLiteral("300"));
    EXPECT_TRUE(find(QStringLiteral("picBox1"))->isVisible());

    // Closed on the results page, it starts there; a damaged file gives the usual start.
    press(QStringLiteral("cmdCombine"));
    window->close();
    openWindow();
    EXPECT_TRUE(find(QStringLiteral("picBox2"))->isVisible());
    EXPECT_TRUE(find(QStringLiteral("picMenu2"))->isVisible());
    window.reset();
    QFile damaged(dir.filePath(RememberedSelectionFile.toString()));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("[LAST SELECTION]\r\nPLAYS = 1\r\n");
    damaged.close();
    openWindow();
    EXPECT_TRUE(find(QStringLiteral("picBox1"))->isVisible());
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("chkPlay_0"))->isChecked());
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("chkNum5_0"))->isVisible());
    EXPECT_EQ(find<QComboBox>(QStringLiteral("cboPlay_0"))->currentText(), QStringLiteral("25"));
}

} // namespace
