#include "combine/ResultSet.h"
#include "records/windows/frmCustom.h"
#include "records/PurchaseBetList.h"
#include "records/windows/frmSave.h"
#include "support/RecordsWindowFixture.h"
#include "support/SelectionBuilder.h"

#include <QDir>
#include <QTimer>

#include <array>
#include <functional>

namespace {

class SaveWindowTest : public RecordsWindowTest {
protected:
    ResultSet results;
    Selection selection = makeSelection({}, {FourStraight, ThreePair});
    // The clock's probe runs while a save forms its rows.
    FixedClock& clock = recorded.clock;

    void SetUp() override
    {
        clock.time = QDateTime(QDate(2026, 12, 18), QTime(9, 5, 7));
        results.LayoutResultGrids(900);
        const std::array<int, 4> a{1, 2, 3, 4}, b{5, 6, 7, 8}, c{9, 0, 1, 2};
        results.appendBet(FourStraight, 1, a);
        results.appendBet(FourStraight, 2, b);
        results.appendBet(FourBox, 1, c); // not ticked: not saved
        results.appendBet(ThreePair, 1, std::span(c).first(3));
        selection.stakes[FourStraight] = 1; // 50
        selection.stakes[ThreePair] = 10; // 1250
    }

    std::unique_ptr<frmSave> open()
    {
        auto window = std::make_unique<frmSave>(results, selection, recorded.in(programDir()));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
};

using SaveWindowEngineTest = OnBothEngines<SaveWindowTest>;
TAVRIN_ON_BOTH_ENGINES(SaveWindowEngineTest);

TEST_P(SaveWindowEngineTest, SavesTheTickedGridsForTheLastCustomerWhenNoRowIsClicked)
{
    addCustomer(QStringLiteral("B2"), QStringLiteral("李四"));
    addCustomer(QStringLiteral("A1"), QStringLiteral("張三"));
    auto w = open();
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgCustom_H")),
              (QStringList{QStringLiteral("A1|張三"), QStringLiteral("B2|李四")}));

    questions.answers = {false};
    press(*w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("提示訊息|確定要將號碼組合資料存檔到 [B2] ?")});
    EXPECT_TRUE(storedPurchases(QStringLiteral("B2")).isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());

    questions.answers = {true};
    bool noticeWhileSaving = false;
    clock.probe = [&] {
        noticeWhileSaving = find<QWidget>(*w, QStringLiteral("picMsg"))->isVisible() && !w->isEnabled();
    };
    press(*w, QStringLiteral("cmdPrint"));
    EXPECT_TRUE(noticeWhileSaving);
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("存檔完畢 !")});
    EXPECT_EQ(
        storedRows(QStringLiteral("B2"), QStringLiteral("20261218090507")),
        (QStringList{QStringLiteral("0 50 1 1234"), QStringLiteral("0 50 2 5678"), QStringLiteral("4 1250 1 9010")}));
    EXPECT_FALSE(find<QWidget>(*w, QStringLiteral("picMsg"))->isVisible());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->isVisible());
    // The result set is left as it was.
    EXPECT_EQ(results.betCount(FourStraight), 2);
}

TEST_P(SaveWindowEngineTest, AClickedRowChoosesTheCustomerAndEachSaveIsAPurchaseOfItsOwn)
{
    addCustomer(QStringLiteral("A1"), QStringLiteral("張三"));
    addCustomer(QStringLiteral("B2"), QStringLiteral("李四"));
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    // The second save is asked about twice (below); the third is no copy
    // of the purchase that the first two made together.
    questions.answers = {true, true, true, true};
    press(*w, QStringLiteral("cmdPrint"));
    // Within the same second both saves form one purchase.
    press(*w, QStringLiteral("cmdPrint"));
    clock.time = clock.time.addSecs(1);
    press(*w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(questions.asked.last(), QStringLiteral("提示訊息|確定要將號碼組合資料存檔到 [A1] ?"));
    QStringList purchases = storedPurchases(QStringLiteral("A1"));
    purchases.sort();
    EXPECT_EQ(purchases, (QStringList{QStringLiteral("20261218090507 6"), QStringLiteral("20261218090508 3")}));
    EXPECT_TRUE(storedPurchases(QStringLiteral("B2")).isEmpty());
}

TEST_P(SaveWindowEngineTest, SavingTheSameBetsAgainAsksFirstAndNoKeepsOnePurchase)
{
    addCustomer(QStringLiteral("A1"), QStringLiteral("張三"));
    addCustomer(QStringLiteral("B2"), QStringLiteral("李四"));
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    questions.answers = {true};
    press(*w, QStringLiteral("cmdPrint"));
    ASSERT_EQ(storedPurchases(QStringLiteral("A1")), QStringList{QStringLiteral("20261218090507 3")});

    const QString confirm = QStringLiteral("提示訊息|確定要將號碼組合資料存檔到 [A1] ?");
    const QString again = QStringLiteral("提示訊息|這組投注已經存給 A1 張三 (2026/12/18-09:05:07),要再存一次嗎?");
    clock.time = clock.time.addSecs(60);
    messages.shown.clear();
    questions.asked.clear();
    questions.answers = {true, false};
    press(*w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(questions.asked, (QStringList{confirm, again}));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(storedPurchases(QStringLiteral("A1")).size(), 1);

    // Yes stores the copy; another customer, another stake or a thinned set is no copy.
    questions.answers = {true, true};
    press(*w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(storedPurchases(QStringLiteral("A1")).size(), 2);
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("存檔完畢 !")});
    const auto savesWithoutAsking = [&](const QString& customer) {
        questions.asked.clear();
        questions.answers = {true};
        clock.time = clock.time.addSecs(1);
        press(*w, QStringLiteral("cmdPrint"));
        return questions.asked ==
            QStringList{QStringLiteral("提示訊息|確定要將號碼組合資料存檔到 [") + customer + QStringLiteral("] ?")};
    };
    clickRow(*w, QStringLiteral("mfgCustom_H"), 2);
    EXPECT_TRUE(savesWithoutAsking(QStringLiteral("B2")));
    w.reset();
    selection.stakes[FourStraight] = 2;
    w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    EXPECT_TRUE(savesWithoutAsking(QStringLiteral("A1")));
    results.grid(FourStraight).removeItem(2);
    EXPECT_TRUE(savesWithoutAsking(QStringLiteral("A1")));
    EXPECT_EQ(storedPurchases(QStringLiteral("A1")).size(), 4);
}

TEST_P(SaveWindowEngineTest, TheKeyboardMovesTheCurrentCustomerToo)
{
    addCustomer(QStringLiteral("A1"));
    addCustomer(QStringLiteral("B2"));
    addCustomer(QStringLiteral("C3"));
    auto w = open();
    auto* grid = find<QTableView>(*w, QStringLiteral("mfgCustom_H"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    questions.answers = {false};
    press(*w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("提示訊息|確定要將號碼組合資料存檔到 [B2] ?")});
}

TEST_P(SaveWindowEngineTest, WithNoCustomersSavingIsRefused)
{
    auto w = open();
    questions.answers = {true};
    press(*w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("請先新增客戶資料 !!")});
    EXPECT_TRUE(questions.asked.isEmpty());
    EXPECT_TRUE(storedPurchases(QStringLiteral("客戶編號")).isEmpty());
}

TEST_P(SaveWindowEngineTest, TheTrailingEmptyRowNamesNoCustomer)
{
    addCustomer(QStringLiteral("A1"));
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 2);
    questions.answers = {true};
    press(*w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("請先選擇客戶 !!")});
    EXPECT_TRUE(questions.asked.isEmpty());
    EXPECT_TRUE(storedPurchases(QString()).isEmpty());
}

TEST_F(SaveWindowTest, AFailedSaveWritesNothingAndSaysSo)
{
    addCustomer(QStringLiteral("A1"));
    auto w = open();
    questions.answers = {true};
    {
        Transaction lock(db());
        ASSERT_EQ(lock.beginError(), RecordsError::None);
        press(*w, QStringLiteral("cmdPrint"));
    }
    EXPECT_EQ(messages.shown, QStringList{RecordsErrorMessage(RecordsError::Busy)});
    EXPECT_TRUE(storedPurchases(QStringLiteral("A1")).isEmpty());
    EXPECT_TRUE(w->isEnabled());
}

TEST_P(SaveWindowEngineTest, ACustomerDeletedElsewhereMeanwhileGetsNoPurchase)
{
    addCustomer(QStringLiteral("A1"));
    addCustomer(QStringLiteral("B2"));
    auto w = open();
    // Another window deletes the listed customer after the grid was read.
    ASSERT_EQ(DeleteCustomerWithPurchases(db(), QStringLiteral("B2")), RecordsError::None);
    questions.answers = {true};
    press(*w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("客戶 [B2] 已被刪除,\r\n資料未存檔 !")});
    EXPECT_EQ(db().queryText("SELECT count(*) FROM CUSTOM_D"), QStringLiteral("0"));
    EXPECT_TRUE(w->isEnabled());
}

TEST_P(SaveWindowEngineTest, ASavedPurchaseIsShownInCustomerMaintenance)
{
    addCustomer(QStringLiteral("A1"));
    {
        auto w = open();
        questions.answers = {true};
        press(*w, QStringLiteral("cmdPrint"));
    }
    frmCustom custom(recorded.in(programDir()));
    custom.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&custom));
    clickRow(custom, QStringLiteral("mfgCustom_H"), 1);
    EXPECT_EQ(entries(custom), QStringList{QStringLiteral("2026/12/18-09:05:07     3張")});
    pressEntry(custom, 0);
    EXPECT_EQ(gridRows(custom, QStringLiteral("mfgData_0")),
              (QStringList{QStringLiteral("1|1|2|3|4"), QStringLiteral("2|5|6|7|8")}));
    // Code 4 is shown on "後對" with two digits.
    EXPECT_EQ(gridRows(custom, QStringLiteral("mfgData_4")), QStringList{QStringLiteral("1|9|0")});
}

TEST_P(SaveWindowEngineTest, CustomerMaintenanceOpensOverItAndTheCustomersAreReadAgain)
{
    addCustomer(QStringLiteral("B2"), QStringLiteral("李四"));
    auto w = open();
    bool sawMaintenance = false;
    QTimer::singleShot(0, w.get(), [&] {
        auto* custom = qobject_cast<frmCustom*>(QApplication::activeModalWidget());
        ASSERT_NE(custom, nullptr);
        sawMaintenance = true;
        type(*custom, QStringLiteral("txtCustom_No"), QStringLiteral("C3"));
        type(*custom, QStringLiteral("txtCustom_Name"), QStringLiteral("王五"));
        press(*custom, QStringLiteral("cmdAdd"));
        press(*custom, QStringLiteral("cmdExit"));
    });
    press(*w, QStringLiteral("cmdCustom"));
    ASSERT_TRUE(sawMaintenance);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgCustom_H")),
              (QStringList{QStringLiteral("B2|李四"), QStringLiteral("C3|王五")}));
    // The new customer is the current row and can be saved for at once.
    questions.answers = {true};
    press(*w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("提示訊息|確定要將號碼組合資料存檔到 [C3] ?")});
    EXPECT_EQ(storedPurchases(QStringLiteral("C3")), QStringList{QStringLiteral("20261218090507 3")});
}

// A customer with a daily limit is asked about a save that takes the day's
// purchases past it, after the confirmation; No saves nothing. What is
// saved carries the counter's name.
TEST_P(SaveWindowEngineTest, ASaveBeyondTheDailyLimitIsAskedAboutAndCarriesTheCounter)
{
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("B2"), {}, {}, {}, {}, QStringLiteral("2000")}), RecordsError::None);
    const QString ini = QDir(programDir()).filePath(QStringLiteral("Tavrin.ini"));
    writeFile(ini, fileBytes(ini) + QByteArray("\r\n[SHOP]\r\nCOUNTER = 二號\r\n"));
    auto w = open();
    // 50 + 50 + 1250 元: the first save stays within 2000, the second does not.
    questions.answers = {true};
    press(*w, QStringLiteral("cmdPrint"));
    clock.time = clock.time.addSecs(60);
    questions.answers = {true, true, false}; // the second save of the same bets is asked about too
    press(*w, QStringLiteral("cmdPrint"));
    ASSERT_EQ(questions.asked.size(), 4);
    EXPECT_EQ(questions.asked.first(), u"提示訊息|確定要將號碼組合資料存檔到 [B2] ?"_qs);
    EXPECT_EQ(questions.asked.last(), u"提示訊息|本日購買將超過上限 2000 元,仍要存檔嗎?"_qs);
    EXPECT_EQ(storedPurchases(QStringLiteral("B2")), QStringList{u"20261218090507 3"_qs});
    EXPECT_EQ(db().queryText("SELECT DISTINCT COUNTER FROM CUSTOM_D"), u"二號"_qs);
}

TEST_F(SaveWindowTest, AnUnreadableDatabaseIsReportedAndLeftUntouched)
{
    const QByteArray bytes(2048, '\x33');
    {
        QFile file(RecordsFilePath(programDir()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    frmSave window(results, selection, recorded.in(programDir()));
    EXPECT_FALSE(window.isConnected());
    EXPECT_EQ(messages.shown, QStringList{RecordsErrorMessage(RecordsError::WrongPasswordOrDamaged)});
    QFile file(RecordsFilePath(programDir()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

// The server goes away (its process for this window ends) just before the
// save: the window says so and nothing is written.
TEST_F(SaveWindowTest, ASaveWhenTheServerWentAwaySaysSoAndWritesNothing)
{
    useServer();
    if (IsSkipped() || HasFatalFailure())
        return;
    addCustomer(QStringLiteral("A1"));
    closeDb();
    auto w = open();
    questions.answers = {true};
    clock.probe = [&] {
        clock.probe = nullptr;
        DisconnectOthers(*serverDatabase());
    };
    press(*w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(messages.shown, QStringList{RecordsErrorMessage(RecordsError::ServerGone)});
    EXPECT_TRUE(storedPurchases(QStringLiteral("A1")).isEmpty());
    EXPECT_TRUE(w->isEnabled());
}

} // namespace

namespace {

// What the bet-list buttons hand over.
struct BetListsHandedOver {
    std::vector<BetList> shown;
    std::vector<BetList> exported;
    BetListActions actions()
    {
        return {[this](QWidget*, const BetList& list) { shown.push_back(list); },
                [this](QWidget*, const BetList& list) { exported.push_back(list); }};
    }
};

QStringList describe(const BetList& list)
{
    QStringList out{list.customerNo + u'|' + list.customerName + u'|' + list.time.toString(QStringLiteral("yyyyMMddHHmmss"))};
    for (const BetListPlay& play : list.plays)
        out << QString::number(play.play) + u' ' + QString::number(play.amount) + u' ' + play.bets.join(u',');
    return out;
}

TEST_F(SaveWindowTest, AfterASaveTheBetListAndItsCsvAreThePurchaseJustSaved)
{
    addCustomer(QStringLiteral("A1"), QStringLiteral("張, \"三\""));
    auto w = open();
    BetListsHandedOver handed;
    w->setBetListActions(handed.actions());
    EXPECT_FALSE(find<QPushButton>(*w, QStringLiteral("cmdList"))->isEnabled());
    EXPECT_FALSE(find<QPushButton>(*w, QStringLiteral("cmdCsv"))->isEnabled());

    questions.answers = {true};
    press(*w, QStringLiteral("cmdPrint"));
    ASSERT_EQ(messages.shown, QStringList{QStringLiteral("存檔完畢 !")});
    press(*w, QStringLiteral("cmdList"));
    press(*w, QStringLiteral("cmdCsv"));
    ASSERT_EQ(handed.shown.size(), 1U);
    ASSERT_EQ(handed.exported.size(), 1U);
    const QStringList expected = {QStringLiteral("A1|張, \"三\"|20261218090507"), QStringLiteral("0 50 1234,5678"), QStringLiteral("4 1250 901")};
    EXPECT_EQ(describe(handed.shown.front()), expected);
    EXPECT_EQ(describe(handed.exported.front()), expected);
    // The same as the stored purchase read back.
    std::vector<StoredBet> rows;
    ASSERT_EQ(PurchaseRows(db(), QStringLiteral("A1"), QStringLiteral("20261218090507"), rows), RecordsError::None);
    EXPECT_EQ(describe(BetListFromStoredBets(rows, QStringLiteral("A1"), QStringLiteral("張, \"三\""), QStringLiteral("20261218090507"))), expected);
}

class CustomerBetListTest : public RecordsWindowTest {};

TEST_F(CustomerBetListTest, TheSelectedPurchaseGoesToTheBetListAndCsv)
{
    addCustomer(QStringLiteral("A1"), QStringLiteral("王小明"));
    addPurchase(QStringLiteral("A1"), QStringLiteral("20261218164405"), {{0, 25, 1, "1234"}, {2, 50, 1, "9870"}});
    addPurchase(QStringLiteral("A1"), QStringLiteral("20261218164406"), {{0, 100, 1, "5555"}});
    frmCustom w(recorded.in(programDir()));
    BetListsHandedOver handed;
    w.setBetListActions(handed.actions());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    clickRow(w, QStringLiteral("mfgCustom_H"), 1);
    // Nothing selected: nothing handed over.
    press(w, QStringLiteral("cmdList"));
    EXPECT_TRUE(handed.shown.empty());

    auto* list = find<QListWidget>(w, QStringLiteral("lstRecord"));
    const int row = list->item(0)->text().startsWith(QStringLiteral("2026/12/18-16:44:05")) ? 0 : 1;
    list->setCurrentRow(row);
    press(w, QStringLiteral("cmdList"));
    press(w, QStringLiteral("cmdCsv"));
    ASSERT_EQ(handed.shown.size(), 1U);
    const QStringList expected = {QStringLiteral("A1|王小明|20261218164405"), QStringLiteral("0 25 1234"), QStringLiteral("2 50 987")};
    EXPECT_EQ(describe(handed.shown.front()), expected);
    ASSERT_EQ(handed.exported.size(), 1U);
    EXPECT_EQ(describe(handed.exported.front()), expected);
}

} // namespace
