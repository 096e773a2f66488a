#include "../FilterFixtures.h"
#include "filter/DeletionUndo.h"
#include "filter/windows/frmFilter.h"
#include "support/FindNamed.h"
#include "support/RecordingMessages.h"
#include "support/SelectionBuilder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList L(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// frmFilter over 四星正彩 and 三星正彩 ticked; 四星組彩 holds bets unticked.
class FilterWindowTest : public testing::Test {
protected:
    ResultSet results;
    Selection selection = makeSelection({}, {FourStraight, ThreeStraight});
    DeletionUndo undo;
    RecordingMessages messages;
    std::unique_ptr<frmFilter> window;

    void SetUp() override
    {
        results.LayoutResultGrids(1500);
        setBets(results, FourStraight, L({"1234", "7777", "0019", "5678"}));
        setBets(results, FourBox, L({"1111"}));
        setBets(results, ThreeStraight, L({"123", "789", "555"}));
        results.RecountTotals(selection);
        open(FilterConditions{});
    }

    void open(const FilterConditions& start)
    {
        window = std::make_unique<frmFilter>(results, selection, undo, start, messages);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <class T = QWidget> T* find(const QString& name) { return FindNamed<T>(*window, name); }
    QLineEdit* field(const char* name) { return find<QLineEdit>(QString::fromLatin1(name)); }
    void type(const char* name, const char* text) { QTest::keyClicks(field(name), QString::fromUtf8(text)); }
    QString count() { return find<QLabel>(QStringLiteral("lblCount"))->text(); }
    void press(const char* name) { QTest::mouseClick(find<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton); }
};

TEST_F(FilterWindowTest, StartsWithEveryBoxTickedAndNothingRemoved)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("frmFilter"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("條件刪除"));
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("fraStar4"))->title(), QStringLiteral("四星"));
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("fraStar3"))->title(), QStringLiteral("三星"));
    EXPECT_EQ(count(), QStringLiteral("保留 7 注，刪除 0 注")) << "the unticked 四星組彩 is not counted";
    const QStringList forms4 = L({"組24", "組12", "組6", "組4", "豹子"});
    const QStringList forms3 = L({"組六", "組三", "豹子"});
    for (int i = 0; i <= 4; ++i) {
        for (const char* array : {"chkOdd4_", "chkBig4_", "chkForm4_"})
            EXPECT_TRUE(find<QCheckBox>(QString::fromLatin1(array) + QString::number(i))->isChecked());
        EXPECT_EQ(find<QCheckBox>(QStringLiteral("chkForm4_%1").arg(i))->text(), forms4[i]);
        EXPECT_EQ(find<QCheckBox>(QStringLiteral("chkOdd4_%1").arg(i))->text(), QString::number(i));
    }
    for (int i = 0; i <= 3; ++i)
        EXPECT_TRUE(find<QCheckBox>(QStringLiteral("chkBig3_%1").arg(i))->isChecked());
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(find<QCheckBox>(QStringLiteral("chkForm3_%1").arg(i))->text(), forms3[i]);
    EXPECT_EQ(window->findChild<QCheckBox*>(QStringLiteral("chkOdd3_4")), nullptr);
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("txtKill3_3")), nullptr);
    for (int g = 0; g <= 1; ++g) {
        EXPECT_TRUE(find<QRadioButton>(QStringLiteral("optMustAny_%1").arg(g))->isChecked());
        EXPECT_EQ(find<QRadioButton>(QStringLiteral("optMustAll_%1").arg(g))->text(), QStringLiteral("全含"));
        EXPECT_EQ(find<QCheckBox>(QStringLiteral("chkNoRun_%1").arg(g))->text(), QStringLiteral("不要連號"));
        EXPECT_FALSE(find<QCheckBox>(QStringLiteral("chkNoRun_%1").arg(g))->isChecked());
    }
    EXPECT_EQ(window->conditions(), FilterConditions{});
    EXPECT_EQ(find<QPushButton>(QStringLiteral("cmdApply"))->text(), QStringLiteral("刪除"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("cmdClear"))->text(), QStringLiteral("清除條件"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("cmdCancel"))->text(), QStringLiteral("取消"));
}

TEST_F(FilterWindowTest, TheCountFollowsTheControlsAndNamesAFault)
{
    type("txtSumMax_0", "2x0"); // 1234 (10), 0019 (10) stay
    EXPECT_EQ(field("txtSumMax_0")->text(), QStringLiteral("20")) << "letters kept out";
    EXPECT_EQ(count(), QStringLiteral("保留 5 注，刪除 2 注"));
    QTest::mouseClick(find<QCheckBox>(QStringLiteral("chkForm3_2")), Qt::LeftButton, {}, QPoint(6, 6)); // 555
    EXPECT_EQ(count(), QStringLiteral("保留 4 注，刪除 3 注"));
    type("txtKill3_0", "7a"); // 789
    EXPECT_EQ(field("txtKill3_0")->text(), QStringLiteral("7"));
    EXPECT_EQ(count(), QStringLiteral("保留 3 注，刪除 4 注"));

    type("txtRoads_1", "1:1:b1,");
    EXPECT_EQ(field("txtRoads_1")->text(), QStringLiteral("1:1:1,"));
    EXPECT_EQ(count(), QStringLiteral("012路比例格式有誤 !!"));
    field("txtRoads_1")->clear();
    type("txtMust_0", "77");
    EXPECT_EQ(count(), QStringLiteral("膽碼不可重複 !!"));
    field("txtMust_0")->setText(QStringLiteral("9"));
    find<QRadioButton>(QStringLiteral("optMustAll_0"))->setChecked(true); // 0019 stays
    EXPECT_EQ(count(), QStringLiteral("保留 2 注，刪除 5 注"));
}

TEST_F(FilterWindowTest, DeleteRemovesAsOneUndoStepAndCloses)
{
    type("txtSpanMin_0", "1"); // 7777 goes
    type("txtSumMin_1", "10"); // 123 goes
    press("cmdApply");
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("刪除完畢 !")});
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(bets(results, FourStraight), L({"1234", "0019", "5678"}));
    EXPECT_EQ(bets(results, ThreeStraight), L({"789", "555"}));
    EXPECT_EQ(bets(results, FourBox), L({"1111"}));
    EXPECT_TRUE(results.totalsText().startsWith(QStringLiteral("----- 共    6張")));
    ASSERT_EQ(undo.steps(), 1);
    undo.undo(results);
    EXPECT_EQ(bets(results, FourStraight), L({"1234", "7777", "0019", "5678"}));
    EXPECT_EQ(bets(results, ThreeStraight), L({"123", "789", "555"}));
}

TEST_F(FilterWindowTest, DeleteThatRemovesNothingAddsNoUndoStep)
{
    type("txtSumMax_0", "36"); // every four-digit bet passes
    press("cmdApply");
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("刪除完畢 !")});
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(bets(results, FourStraight).size(), 4);
    EXPECT_EQ(undo.steps(), 0);
    EXPECT_FALSE(undo.thinned()) << "the set still holds all its run made";
}

TEST_F(FilterWindowTest, AFaultRemovesNothingAndKeepsTheWindowOpen)
{
    const std::vector<std::pair<const char*, const char*>> faults = {
        {"txtSumMax_0", "37"}, {"txtSumMin_1", "28"}, {"txtSpanMin_1", "9"}, {"txtRoads_0", "1:1:1"}};
    const QStringList expected = L({"和值範圍有誤 !!", "和值範圍有誤 !!", "跨度範圍有誤 !!", "012路比例格式有誤 !!"});
    field("txtSpanMax_1")->setText(QStringLiteral("8"));
    for (const auto& [name, text] : faults) {
        field(name)->setText(QString::fromLatin1(text));
        press("cmdApply");
        field(name)->clear();
    }
    EXPECT_EQ(messages.shown, expected);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(undo.steps(), 0);
    EXPECT_EQ(bets(results, FourStraight).size(), 4);
}

TEST_F(FilterWindowTest, ClearGoesBackToTheStartAndCancelChangesNothing)
{
    FilterConditions set;
    set.groups[0].sumMin = QStringLiteral("30");
    set.groups[0].forms[1] = false;
    set.groups[1].must = QStringLiteral("58");
    set.groups[1].mustAll = true;
    set.groups[1].kill[2] = QStringLiteral("3");
    set.groups[1].noRun = true;
    open(set);
    EXPECT_EQ(window->conditions(), set) << "the conditions given are shown";
    EXPECT_EQ(count(), QStringLiteral("保留 0 注，刪除 7 注"));
    press("cmdClear");
    EXPECT_EQ(window->conditions(), FilterConditions{});
    EXPECT_EQ(count(), QStringLiteral("保留 7 注，刪除 0 注"));

    type("txtSumMin_0", "30");
    press("cmdCancel");
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(undo.steps(), 0);
    EXPECT_EQ(bets(results, FourStraight).size(), 4);
}

} // namespace
