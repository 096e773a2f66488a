#include "records/windows/RecordsWindows.h"
#include "records/windows/frmCustom.h"
#include "support/RecordsWindowFixture.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>

namespace {

class CustomerWindowTest : public RecordsWindowTest {
protected:
    std::unique_ptr<frmCustom> open()
    {
        auto window = std::make_unique<frmCustom>(recorded.in(programDir()));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    static void fill(QWidget& w, const QString& no, const QString& name, const QString& tel1, const QString& tel2,
                     const QString& memo)
    {
        type(w, QStringLiteral("txtCustom_No"), no);
        type(w, QStringLiteral("txtCustom_Name"), name);
        type(w, QStringLiteral("txtTEL1"), tel1);
        type(w, QStringLiteral("txtTEL2"), tel2);
        type(w, QStringLiteral("txtMemo1"), memo);
    }

    // Counts how often the notice panel is shown.
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            shows += event->type() == QEvent::Show;
            return false;
        }
    };

    static QString amount(QWidget& w, int tab)
    {
        return find<QLabel>(w, QStringLiteral("lblAmt_") + QString::number(tab))->text();
    }
};

using CustomerWindowEngineTest = OnBothEngines<CustomerWindowTest>;
TAVRIN_ON_BOTH_ENGINES(CustomerWindowEngineTest);

TEST_P(CustomerWindowEngineTest, ListsTheCustomersInNumberOrderBehindTheHeaders)
{
    addCustomer(QStringLiteral("B2"), QStringLiteral("李四"), QStringLiteral("02-1"), {}, QStringLiteral("m"));
    addCustomer(QStringLiteral("A1"), QStringLiteral("張三"));
    closeDb();
    auto w = open();
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgCustom_H")),
              (QStringList{QStringLiteral("A1|張三|||"), QStringLiteral("B2|李四|02-1||m")}));
    const QAbstractItemModel* model = find<QTableView>(*w, QStringLiteral("mfgCustom_H"))->model();
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(model->index(0, c).data().toString(),
                  (QStringList{QStringLiteral("客戶編號"), QStringLiteral("客戶姓名"), QStringLiteral("電話一"),
                               QStringLiteral("電話二"), QStringLiteral("備註")}[c]));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CustomerWindowEngineTest, AddStoresEveryTextExactlyAndAppendsTheRowAtTheEnd)
{
    addCustomer(QStringLiteral("M"), QStringLiteral("old"));
    auto w = open();
    const QString name = QStringLiteral("O'Brien \"老王\" 😀");
    fill(*w, QStringLiteral("A'1"), name, QStringLiteral(" 02-2345 "), QStringLiteral("--; DROP"),
         QStringLiteral("備註 '"));
    press(*w, QStringLiteral("cmdAdd"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u',').toStdString();
    const QString row = QStringLiteral("A'1|") + name + QStringLiteral("| 02-2345 |--; DROP|備註 '");
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgCustom_H")), (QStringList{QStringLiteral("M|old|||"), row}));
    EXPECT_EQ(storedCustomers(), (QStringList{row, QStringLiteral("M|old|||")}));

    // Read again by a new window, the texts come back the same.
    w.reset();
    EXPECT_EQ(gridRows(*open(), QStringLiteral("mfgCustom_H")), (QStringList{row, QStringLiteral("M|old|||")}));
}

TEST_P(CustomerWindowEngineTest, AddEditAndDeleteRefuseAWrongNumberAndChangeNothing)
{
    addCustomer(QStringLiteral("A1"), QStringLiteral("張三"));
    auto w = open();
    struct Case {
        QString number;
        const char* button;
        QString message;
    };
    const Case cases[] = {
        {QString(), "cmdAdd", QStringLiteral("請先輸入客戶編號 !!")},
        {QString(), "cmdEdit", QStringLiteral("請先輸入客戶編號 !!")},
        {QString(), "cmdDel", QStringLiteral("請先輸入客戶編號 !!")},
        {QStringLiteral("A1"), "cmdAdd", QStringLiteral("客戶編號已經存在,\r\n不可新增 !!")},
        {QStringLiteral("a1"), "cmdEdit", QStringLiteral("客戶編號不存在,\r\n不可修改 !!")},
        {QStringLiteral("A1 "), "cmdDel", QStringLiteral("客戶編號不存在,\r\n不可刪除 !!")},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        fill(*w, c.number, QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("X"));
        press(*w, QString::fromLatin1(c.button));
        EXPECT_EQ(messages.shown, QStringList{c.message}) << c.button << " " << c.number.toStdString();
    }
    EXPECT_TRUE(questions.asked.isEmpty());
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgCustom_H")), QStringList{QStringLiteral("A1|張三|||")});
    EXPECT_EQ(storedCustomers(), QStringList{QStringLiteral("A1|張三|||")});
}

TEST_P(CustomerWindowEngineTest, EditReplacesTheCustomerAndKeepsItsPurchases)
{
    addCustomer(QStringLiteral("A1"), QStringLiteral("張三"));
    addCustomer(QStringLiteral("B2"), QStringLiteral("李四"));
    addPurchase(QStringLiteral("A1"), QStringLiteral("20260101120000"), {{0, 25, 1, "1234"}});
    auto w = open();
    fill(*w, QStringLiteral("A1"), QStringLiteral("張三豐"), QStringLiteral("0912"), {}, QStringLiteral("'x'"));
    press(*w, QStringLiteral("cmdEdit"));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgCustom_H")),
              (QStringList{QStringLiteral("A1|張三豐|0912||'x'"), QStringLiteral("B2|李四|||")}));
    EXPECT_EQ(storedCustomers(), (QStringList{QStringLiteral("A1|張三豐|0912||'x'"), QStringLiteral("B2|李四|||")}));
    EXPECT_EQ(storedPurchases(QStringLiteral("A1")), QStringList{QStringLiteral("20260101120000 1")});
}

TEST_P(CustomerWindowEngineTest, DeleteAsksFirstAndThenRemovesTheCustomerWithItsPurchases)
{
    addCustomer(QStringLiteral("A1"), QStringLiteral("張三"));
    addCustomer(QStringLiteral("B2"), QStringLiteral("李四"));
    addPurchase(QStringLiteral("A1"), QStringLiteral("20260101120000"), {{0, 25, 1, "1234"}, {2, 50, 1, "5670"}});
    addPurchase(QStringLiteral("A1"), QStringLiteral("20260102120000"), {{0, 25, 1, "1111"}});
    addPurchase(QStringLiteral("B2"), QStringLiteral("20260101120000"), {{0, 25, 1, "2222"}});
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    ASSERT_EQ(find<QLineEdit>(*w, QStringLiteral("txtCustom_No"))->text(), QStringLiteral("A1"));

    questions.answers = {false};
    press(*w, QStringLiteral("cmdDel"));
    const QString asked = QStringLiteral("提示訊息|注意 ! A1客戶所有資料將會被刪除\r\n確定要將A1客戶刪除 ?");
    EXPECT_EQ(questions.asked, QStringList{asked});
    EXPECT_EQ(storedCustomers().size(), 2);
    EXPECT_EQ(storedPurchases(QStringLiteral("A1")).size(), 2);

    questions.answers = {true};
    press(*w, QStringLiteral("cmdDel"));
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgCustom_H")), QStringList{QStringLiteral("B2|李四|||")});
    EXPECT_EQ(storedCustomers(), QStringList{QStringLiteral("B2|李四|||")});
    EXPECT_TRUE(storedPurchases(QStringLiteral("A1")).isEmpty());
    EXPECT_EQ(storedPurchases(QStringLiteral("B2")), QStringList{QStringLiteral("20260101120000 1")});
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CustomerWindowEngineTest, NothingOfADeletedCustomerStaysOnScreen)
{
    addCustomer(QStringLiteral("002"), QStringLiteral("李四"), QStringLiteral("02-1"));
    addPurchase(QStringLiteral("002"), QStringLiteral("20260101120000"), {{0, 25, 1, "1234"}});
    addPurchase(QStringLiteral("002"), QStringLiteral("20260102120000"), {{0, 25, 1, "1111"}});
    auto w = open();
    QStringList listed;
    BetListActions actions;
    actions.show = [&](QWidget*, const BetList& list) { listed << QStringLiteral("show ") + list.customerNo; };
    actions.exportCsv = [&](QWidget*, const BetList& list) { listed << QStringLiteral("csv ") + list.customerNo; };
    w->setBetListActions(actions);
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    pressEntry(*w, 0);
    ASSERT_FALSE(gridRows(*w, QStringLiteral("mfgData_0")).isEmpty());
    press(*w, QStringLiteral("cmdList"));
    EXPECT_EQ(listed, QStringList{QStringLiteral("show 002")});

    find<QLineEdit>(*w, QStringLiteral("txtLimit"))->setText(QStringLiteral("5000"));
    questions.answers = {true};
    press(*w, QStringLiteral("cmdDel"));
    for (const char* box : {"txtCustom_No", "txtCustom_Name", "txtTEL1", "txtTEL2", "txtMemo1", "txtLimit"})
        EXPECT_TRUE(find<QLineEdit>(*w, QString::fromLatin1(box))->text().isEmpty()) << box;
    EXPECT_TRUE(entries(*w).isEmpty());
    EXPECT_TRUE(gridRows(*w, QStringLiteral("mfgData_0")).isEmpty());

    // With no purchase chosen the bet list buttons say so and hand nothing on.
    press(*w, QStringLiteral("cmdList"));
    press(*w, QStringLiteral("cmdCsv"));
    const QString choose = QStringLiteral("請先選擇一筆購買記錄 !!");
    EXPECT_EQ(messages.shown, (QStringList{choose, choose}));
    EXPECT_EQ(listed.size(), 1);
}

TEST_P(CustomerWindowEngineTest, APurchaseDeletedElsewhereIsNoBetList)
{
    addCustomer(QStringLiteral("A1"));
    addPurchase(QStringLiteral("A1"), QStringLiteral("20260101120000"), {{0, 25, 1, "1234"}});
    auto w = open();
    bool handed = false;
    w->setBetListActions({[&](QWidget*, const BetList&) { handed = true; }, {}});
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    pressEntry(*w, 0);
    // Another counter deletes it while the list still shows it.
    ASSERT_EQ(DeletePurchase(db(), QStringLiteral("A1"), QStringLiteral("20260101120000")), RecordsError::None);
    press(*w, QStringLiteral("cmdList"));
    EXPECT_FALSE(handed);
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("請先選擇一筆購買記錄 !!")});
}

TEST_P(CustomerWindowEngineTest, AfterAnEditThePurchaseListShowsTheCustomersPurchases)
{
    addCustomer(QStringLiteral("A1"), QStringLiteral("張三"));
    addPurchase(QStringLiteral("A1"), QStringLiteral("20260101120000"), {{0, 25, 1, "1234"}});
    auto w = open();
    // The number typed over (which empties the list), then the name changed.
    fill(*w, QStringLiteral("A1"), QStringLiteral("張三豐"), {}, {}, {});
    ASSERT_TRUE(entries(*w).isEmpty());
    press(*w, QStringLiteral("cmdEdit"));
    EXPECT_EQ(entries(*w), QStringList{QStringLiteral("2026/01/01-12:00:00     1張")});

    // Clicked first, the list and its chosen entry stay as they were.
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    pressEntry(*w, 0);
    type(*w, QStringLiteral("txtCustom_Name"), QStringLiteral("張三"));
    press(*w, QStringLiteral("cmdEdit"));
    EXPECT_EQ(find<QListWidget>(*w, QStringLiteral("lstRecord"))->currentRow(), 0);
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgData_0")), QStringList{QStringLiteral("1|1|2|3|4")});
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CustomerWindowEngineTest, ClosingWithANewCustomerTypedAsksFirst)
{
    addCustomer(QStringLiteral("A1"), QStringLiteral("張三"));
    auto w = open();
    const QString asked = QStringLiteral("提示訊息|新增的客戶資料尚未存檔,確定要離開嗎?");
    // A customer of the grid shown in the boxes, or nothing typed: no question.
    press(*w, QStringLiteral("cmdExit"));
    EXPECT_TRUE(questions.asked.isEmpty());
    w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(questions.asked.isEmpty());
    EXPECT_FALSE(w->isVisible());

    for (const QString& number : {QStringLiteral("B2"), QString()}) {
        questions.asked.clear();
        w = open();
        fill(*w, number, QStringLiteral("王五"), {}, {}, {});
        questions.answers = {false};
        press(*w, QStringLiteral("cmdExit"));
        EXPECT_EQ(questions.asked, QStringList{asked}) << number.toStdString();
        EXPECT_TRUE(w->isVisible()) << "No stays";
        questions.answers = {true};
        w->close();
        EXPECT_EQ(questions.asked, (QStringList{asked, asked}));
        EXPECT_FALSE(w->isVisible());
    }

    // Once added it is in the grid: nothing to ask.
    questions.asked.clear();
    w = open();
    fill(*w, QStringLiteral("C3"), QStringLiteral("趙六"), {}, {}, {});
    press(*w, QStringLiteral("cmdAdd"));
    press(*w, QStringLiteral("cmdExit"));
    EXPECT_TRUE(questions.asked.isEmpty());
    EXPECT_FALSE(w->isVisible());
}

TEST_P(CustomerWindowEngineTest, ARowClickFillsTheBoxesAndListsThePurchasesTypingEmptiesTheList)
{
    addCustomer(QStringLiteral("A1"), QStringLiteral("張三"), QStringLiteral("1"), QStringLiteral("2"),
                QStringLiteral("m"));
    addPurchase(QStringLiteral("A1"), QStringLiteral("20261218164405"),
                {{0, 25, 1, "1234"}, {0, 25, 2, "1235"}, {4, 50, 1, "1230"}});
    // Two saves within one second are one purchase.
    addPurchase(QStringLiteral("A1"), QStringLiteral("20261218164405"), {{1, 25, 1, "9999"}});
    addPurchase(QStringLiteral("A1"), QStringLiteral("20250101000000"), {{2, 25, 1, "1110"}});
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    QStringList boxes;
    for (const char* name : {"txtCustom_No", "txtCustom_Name", "txtTEL1", "txtTEL2", "txtMemo1"})
        boxes << find<QLineEdit>(*w, QString::fromLatin1(name))->text();
    EXPECT_EQ(boxes,
              (QStringList{QStringLiteral("A1"), QStringLiteral("張三"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("m")}));
    QStringList listed = entries(*w);
    listed.sort();
    EXPECT_EQ(
        listed,
        (QStringList{QStringLiteral("2025/01/01-00:00:00     1張"), QStringLiteral("2026/12/18-16:44:05     4張")}));

    QTest::keyClick(find<QLineEdit>(*w, QStringLiteral("txtCustom_No")), Qt::Key_End);
    EXPECT_TRUE(entries(*w).isEmpty());
    // With the list empty there is nothing to delete: no question.
    press(*w, QStringLiteral("cmdDelRecord"));
    EXPECT_TRUE(questions.asked.isEmpty());
    EXPECT_EQ(storedPurchases(QStringLiteral("A1")).size(), 2);
}

TEST_P(CustomerWindowEngineTest, ALeftPressShowsThePurchaseOnTheTabsOfItsCodes)
{
    addCustomer(QStringLiteral("A1"));
    addPurchase(QStringLiteral("A1"), QStringLiteral("20261218164405"),
                {{0, 25, 1, "1234"},
                 {0, 25, 2, "5678"},
                 {1, 50, 1, "4321"},
                 {2, 75, 1, "9870"},
                 {3, 100, 1, "1230"},
                 {4, 1250, 3, "4560"}});
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    ShowCounter notice;
    find<QWidget>(*w, QStringLiteral("picMsg"))->installEventFilter(&notice);
    pressEntry(*w, 0);
    EXPECT_EQ(notice.shows, 1);
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgData_0")),
              (QStringList{QStringLiteral("1|1|2|3|4"), QStringLiteral("2|5|6|7|8")}));
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgData_1")), QStringList{QStringLiteral("1|4|3|2")});
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgData_2")), QStringList{QStringLiteral("1|9|8|7")});
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgData_3")), QStringList{QStringLiteral("1|1|2")});
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgData_4")), QStringList{QStringLiteral("3|4|5")});
    EXPECT_EQ(amount(*w, 0), QStringLiteral(" 25\n元"));
    EXPECT_EQ(amount(*w, 1), QStringLiteral("50\n元"));
    EXPECT_EQ(amount(*w, 2), QStringLiteral("75\n元"));
    EXPECT_EQ(amount(*w, 4), QStringLiteral("1250\n元"));

    auto* tabs = find<QTabWidget>(*w, QStringLiteral("SSTab1"));
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("正彩"), QStringLiteral("前三"), QStringLiteral("後三"),
                           QStringLiteral("前對"), QStringLiteral("後對")}));
    EXPECT_FALSE(find<QWidget>(*w, QStringLiteral("picMsg"))->isVisible());
    EXPECT_TRUE(w->isEnabled());
}

TEST_P(CustomerWindowEngineTest, ARightPressChangesNothing)
{
    addCustomer(QStringLiteral("A1"));
    addPurchase(QStringLiteral("A1"), QStringLiteral("20261218164405"), {{0, 25, 1, "1234"}});
    addPurchase(QStringLiteral("A1"), QStringLiteral("20261218164406"), {{3, 25, 1, "5500"}});
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    pressEntry(*w, 0);
    const QStringList shown = gridRows(*w, QStringLiteral("mfgData_0")) + gridRows(*w, QStringLiteral("mfgData_3"));
    ShowCounter notice;
    find<QWidget>(*w, QStringLiteral("picMsg"))->installEventFilter(&notice);
    pressEntry(*w, 1, Qt::RightButton);
    EXPECT_EQ(notice.shows, 1);
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgData_0")) + gridRows(*w, QStringLiteral("mfgData_3")), shown);
    EXPECT_EQ(find<QListWidget>(*w, QStringLiteral("lstRecord"))->currentRow(), 0);
    EXPECT_FALSE(find<QWidget>(*w, QStringLiteral("picMsg"))->isVisible());
    EXPECT_TRUE(w->isEnabled());
}

TEST_P(CustomerWindowEngineTest, DeletingAPurchaseAsksAndRemovesOnlyThatPurchase)
{
    addCustomer(QStringLiteral("A1"));
    addPurchase(QStringLiteral("A1"), QStringLiteral("20261218164405"), {{0, 25, 1, "1234"}, {4, 25, 1, "1230"}});
    addPurchase(QStringLiteral("A1"), QStringLiteral("20261218164406"), {{0, 25, 1, "5555"}});
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    const QStringList before = entries(*w);
    ASSERT_EQ(before.size(), 2);
    pressEntry(*w, 0);
    const QString entry = before[0];
    const QString salDate = entry.left(19).remove(u'/').remove(u'-').remove(u':');

    questions.answers = {false};
    press(*w, QStringLiteral("cmdDelRecord"));
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("提示訊息|要將 ") + entry + QStringLiteral(" 資料移除 ?")});
    EXPECT_EQ(entries(*w), before);
    EXPECT_FALSE(gridRows(*w, QStringLiteral("mfgData_0")).isEmpty());
    EXPECT_EQ(storedPurchases(QStringLiteral("A1")).size(), 2);

    questions.answers = {true};
    press(*w, QStringLiteral("cmdDelRecord"));
    EXPECT_EQ(entries(*w), QStringList{before[1]});
    EXPECT_TRUE(gridRows(*w, QStringLiteral("mfgData_0")).isEmpty());
    EXPECT_TRUE(gridRows(*w, QStringLiteral("mfgData_4")).isEmpty());
    EXPECT_TRUE(storedRows(QStringLiteral("A1"), salDate).isEmpty());
    EXPECT_EQ(storedPurchases(QStringLiteral("A1")).size(), 1);
    EXPECT_TRUE(messages.shown.isEmpty());
    // No entry is selected any more: a second press does nothing.
    press(*w, QStringLiteral("cmdDelRecord"));
    EXPECT_EQ(questions.asked.size(), 2);
    EXPECT_EQ(storedPurchases(QStringLiteral("A1")).size(), 1);
}

TEST_P(CustomerWindowEngineTest, ThePurchaseListFollowsItsTagNotTheNumberBox)
{
    addCustomer(QStringLiteral("A1"));
    addCustomer(QStringLiteral("B2"));
    addPurchase(QStringLiteral("A1"), QStringLiteral("20261218164405"), {{0, 25, 1, "1234"}});
    addPurchase(QStringLiteral("B2"), QStringLiteral("20261218164405"), {{0, 25, 1, "9999"}});
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    // Changed without typing, the box no longer names the listed customer.
    find<QLineEdit>(*w, QStringLiteral("txtCustom_No"))->setText(QStringLiteral("B2"));
    pressEntry(*w, 0);
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgData_0")), QStringList{QStringLiteral("1|1|2|3|4")});
    questions.answers = {true};
    press(*w, QStringLiteral("cmdDelRecord"));
    EXPECT_TRUE(storedPurchases(QStringLiteral("A1")).isEmpty());
    EXPECT_EQ(storedPurchases(QStringLiteral("B2")).size(), 1);
}

TEST_F(CustomerWindowTest, FailedChangesAreReportedAndTheWindowShowsOnlyWhatIsStored)
{
    addCustomer(QStringLiteral("A1"), QStringLiteral("張三"));
    addCustomer(QStringLiteral("B2"), QStringLiteral("李四"));
    addPurchase(QStringLiteral("A1"), QStringLiteral("20261218164405"), {{0, 25, 1, "1234"}});
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    pressEntry(*w, 0);
    questions.answers = {true, true};
    {
        // Another connection holds the write lock.
        Transaction lock(db());
        ASSERT_EQ(lock.beginError(), RecordsError::None);
        type(*w, QStringLiteral("txtCustom_Name"), QStringLiteral("new"));
        press(*w, QStringLiteral("cmdEdit"));
        press(*w, QStringLiteral("cmdDelRecord"));
        press(*w, QStringLiteral("cmdDel"));
    }
    const QString busy = RecordsErrorMessage(RecordsError::Busy);
    EXPECT_EQ(messages.shown, (QStringList{busy, busy, busy}));
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgCustom_H")),
              (QStringList{QStringLiteral("A1|張三|||"), QStringLiteral("B2|李四|||")}));
    EXPECT_EQ(entries(*w), QStringList{QStringLiteral("2026/12/18-16:44:05     1張")});
    EXPECT_EQ(storedCustomers(), (QStringList{QStringLiteral("A1|張三|||"), QStringLiteral("B2|李四|||")}));
    EXPECT_EQ(storedPurchases(QStringLiteral("A1")), QStringList{QStringLiteral("20261218164405 1")});
}

TEST_P(CustomerWindowEngineTest, PrizeCheckButtonOpensWhatItWasGiven)
{
    auto w = open();
    press(*w, QStringLiteral("Command1"));
    QWidget* opened = nullptr;
    w->setPrizeCheck([&](QWidget* parent) { opened = parent; });
    press(*w, QStringLiteral("Command1"));
    EXPECT_EQ(opened, w.get());
}

// Files that exist but cannot be used: the window says so and never writes.
struct BadFile {
    const char* what;
    QByteArray bytes;
    QByteArray iniText;
    friend void PrintTo(const BadFile& file, std::ostream* os) { *os << file.what; }
};

class UnreadableDatabaseTest : public RecordsWindowTest, public testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableDatabaseTest, IsReportedAndLeftUntouched)
{
    const BadFile& bad = GetParam();
    QByteArray bytes = bad.bytes;
    if (bytes.isEmpty() && !bad.iniText.isEmpty()) {
        // A real database under another password.
        addCustomer(QStringLiteral("A1"));
        closeDb();
        QFile file(RecordsFilePath(programDir()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    } else {
        QFile file(RecordsFilePath(programDir()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    if (!bad.iniText.isEmpty()) {
        QFile ini(programDir() + QStringLiteral("/Tavrin.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(bad.iniText);
    }

    OpenCustomerWindow(nullptr, recorded.in(programDir()));
    frmCustom window(recorded.in(programDir()));
    EXPECT_FALSE(window.isConnected());
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_FALSE(messages.shown[0].isEmpty());
    EXPECT_EQ(messages.shown[0], messages.shown[1]);
    EXPECT_FALSE(messages.shown[0].contains(QStringLiteral("mowtik")));

    QFile file(RecordsFilePath(programDir()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableDatabaseTest,
                         testing::Values(BadFile{"NotADatabase", QByteArray(4096, '\x5a'), {}},
                                         BadFile{"Empty", QByteArray(), {}},
                                         BadFile{"WrongPassword", QByteArray(), "[DATABASE]\r\nPASSWORD=other\r\n"}),
                         [](const testing::TestParamInfo<BadFile>& test) { return test.param.what; });

} // namespace
