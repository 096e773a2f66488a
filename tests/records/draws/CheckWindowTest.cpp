#include "records/draws/PrizeCheck.h"
#include "records/draws/windows/frmCustom_CHK.h"
#include "support/RecordsWindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

class CheckWindowTest : public RecordsWindowTest {
protected:
    void SetUp() override
    {
        addCustomer(QStringLiteral("B2"), QStringLiteral("李四"), QStringLiteral("02-1"), {}, QStringLiteral("m"));
        addCustomer(QStringLiteral("A1"), QStringLiteral("張三"));
        addPurchase(QStringLiteral("A1"), QStringLiteral("20240101093000"),
                    {{0, 25, 1, "1234"}, {2, 50, 1, "2340"}, {4, 25, 1, "3400"}});
        addPurchase(QStringLiteral("A1"), QStringLiteral("20240202120000"), {{0, 100, 1, "1234"}, {3, 25, 1, "9900"}});
        addPurchase(QStringLiteral("B2"), QStringLiteral("20240303000000"), {{1, 25, 1, "1230"}, {3, 75, 1, "1200"}});
        closeDb();
    }

    std::unique_ptr<frmCustom_CHK> open()
    {
        auto window = std::make_unique<frmCustom_CHK>(recorded.in(programDir()));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    static void pick(QWidget& w, int list, int digit)
    {
        find<QComboBox>(w, QStringLiteral("cboCheck_") + QString::number(list))->setCurrentIndex(digit);
    }
    static void drawDigits(QWidget& w, const char* digits)
    {
        for (int k = 0; k < 4; ++k)
            pick(w, k, digits[k] - '0');
    }
    static void scope(QWidget& w, int option)
    {
        auto* button = find<QRadioButton>(w, QStringLiteral("Option1_") + QString::number(option));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        ASSERT_TRUE(button->isChecked());
    }
    // Every line of lstCheck.
    static QStringList listed(QWidget& w)
    {
        QStringList out;
        auto* list = find<QListWidget>(w, QStringLiteral("lstCheck"));
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // The winners' lines: what is listed before the lines on the rules.
    static QStringList results(QWidget& w)
    {
        QStringList out = listed(w);
        while (!out.isEmpty() && (out.last() == QString::fromUtf16(OldRulesLine) ||
                                  out.last() == QString::fromUtf16(CurrentRulesPointer)))
            out.removeLast();
        return out;
    }

    RecordingInfoBoxes& infoBoxes = recorded.infoBoxes;
};

using CheckWindowEngineTest = OnBothEngines<CheckWindowTest>;
TAVRIN_ON_BOTH_ENGINES(CheckWindowEngineTest);

TEST_P(CheckWindowEngineTest, OpensWithTheCustomersTheScopesAndTheDigitListsAtZero)
{
    auto w = open();
    EXPECT_TRUE(w->isConnected());
    EXPECT_EQ(w->objectName(), QStringLiteral("frmCustom_CHK"));
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgCustom_H")),
              (QStringList{QStringLiteral("A1|張三|||"), QStringLiteral("B2|李四|02-1||m")}));
    const QAbstractItemModel* model = find<QTableView>(*w, QStringLiteral("mfgCustom_H"))->model();
    const QStringList headers{QStringLiteral("客戶編號"), QStringLiteral("客戶姓名"), QStringLiteral("電話一"),
                              QStringLiteral("電話二"), QStringLiteral("備註")};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(model->index(0, c).data().toString(), headers[c]);

    const QStringList options{QStringLiteral("單一客戶指定記錄"), QStringLiteral("單一客戶所有記錄"),
                              QStringLiteral("所有客戶")};
    for (int i = 0; i < 3; ++i) {
        auto* option = find<QRadioButton>(*w, QStringLiteral("Option1_") + QString::number(i));
        EXPECT_EQ(option->text(), options[i]);
        EXPECT_EQ(option->isChecked(), i == 0);
    }
    // Top to bottom in that order.
    EXPECT_LT(find<QWidget>(*w, QStringLiteral("Option1_0"))->y(), find<QWidget>(*w, QStringLiteral("Option1_1"))->y());
    EXPECT_LT(find<QWidget>(*w, QStringLiteral("Option1_1"))->y(), find<QWidget>(*w, QStringLiteral("Option1_2"))->y());

    const QStringList titles{QStringLiteral("第一柱"), QStringLiteral("第二柱"), QStringLiteral("第三柱"),
                             QStringLiteral("第四柱")};
    for (int k = 0; k < 4; ++k) {
        auto* list = find<QComboBox>(*w, QStringLiteral("cboCheck_") + QString::number(k));
        EXPECT_FALSE(list->isEditable());
        ASSERT_EQ(list->count(), 10);
        for (int d = 0; d < 10; ++d)
            EXPECT_EQ(list->itemText(d), QString::number(d));
        EXPECT_EQ(list->currentText(), QStringLiteral("0"));
        EXPECT_EQ(find<QLabel>(*w, QStringLiteral("lblTitle2_") + QString::number(k))->text(), titles[k]);
    }
    EXPECT_EQ(find<QPushButton>(*w, QStringLiteral("cmdCheck2"))->text(), QStringLiteral("比對"));
    EXPECT_EQ(find<QPushButton>(*w, QStringLiteral("cmdExit"))->text(), QStringLiteral("離開"));
    EXPECT_TRUE(find<QListWidget>(*w, QStringLiteral("lstCheck"))->count() == 0);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CheckWindowEngineTest, ACustomerClickedFillsTheNumberAndThePurchaseList)
{
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 2);
    EXPECT_EQ(find<QLineEdit>(*w, QStringLiteral("txtCustom_No"))->text(), QStringLiteral("B2"));
    EXPECT_EQ(entries(*w), (QStringList{QStringLiteral("2024/03/03-00:00:00     2張")}));
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    EXPECT_EQ(
        entries(*w),
        (QStringList{QStringLiteral("2024/01/01-09:30:00     3張"), QStringLiteral("2024/02/02-12:00:00     2張")}));
    // The trailing empty row chooses nobody.
    clickRow(*w, QStringLiteral("mfgCustom_H"), 3);
    EXPECT_TRUE(find<QLineEdit>(*w, QStringLiteral("txtCustom_No"))->text().isEmpty());
    EXPECT_TRUE(entries(*w).isEmpty());
}

TEST_P(CheckWindowEngineTest, EachScopeListsItsWinnersForTheChosenDigits)
{
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    pressEntry(*w, 0);
    drawDigits(*w, "1234");
    press(*w, QStringLiteral("cmdCheck2"));
    const QStringList firstPurchase{QStringLiteral("A1 正彩中獎 125000 元 !!"),
                                    QStringLiteral("A1 後三彩中獎 25000 元 !!"),
                                    QStringLiteral("A1 後對彩中獎 1000 元 !!")};
    EXPECT_EQ(results(*w), firstPurchase);

    scope(*w, 1);
    press(*w, QStringLiteral("cmdCheck2"));
    EXPECT_EQ(results(*w),
              (QStringList{QStringLiteral("A1 正彩中獎 125000 元 !!"), QStringLiteral("A1 正彩中獎 500000 元 !!"),
                           QStringLiteral("A1 後三彩中獎 25000 元 !!"), QStringLiteral("A1 後對彩中獎 1000 元 !!")}));

    scope(*w, 2);
    press(*w, QStringLiteral("cmdCheck2"));
    EXPECT_EQ(results(*w),
              (QStringList{QStringLiteral("A1 正彩中獎 125000 元 !!"), QStringLiteral("A1 正彩中獎 500000 元 !!"),
                           QStringLiteral("B2 前三彩中獎 12500 元 !!"), QStringLiteral("A1 後三彩中獎 25000 元 !!"),
                           QStringLiteral("B2 前對彩中獎 3000 元 !!"), QStringLiteral("A1 後對彩中獎 1000 元 !!")}));

    // The rules come after the winners: these purchases are of 2024.
    const QStringList rules{QStringLiteral("依 2023 年以前的舊制規則對獎"),
                            QStringLiteral("本期適用現行規則，請以「中獎查詢」為準")};
    EXPECT_EQ(listed(*w).mid(6), rules);

    // A draw nobody wins lists only them.
    drawDigits(*w, "5555");
    press(*w, QStringLiteral("cmdCheck2"));
    EXPECT_EQ(listed(*w), rules);
    EXPECT_TRUE(infoBoxes.shown.isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CheckWindowEngineTest, AllCustomersNeedsNoCustomerChosen)
{
    auto w = open();
    scope(*w, 2);
    drawDigits(*w, "9900");
    press(*w, QStringLiteral("cmdCheck2"));
    EXPECT_EQ(results(*w), (QStringList{QStringLiteral("A1 前對彩中獎 1000 元 !!")}));
}

TEST_P(CheckWindowEngineTest, TheNumberTypedOverTheChosenCustomerIsTheOneChecked)
{
    auto w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    type(*w, QStringLiteral("txtCustom_No"), QStringLiteral("B2"));
    // Typing does not empty the purchase list in this window.
    EXPECT_EQ(entries(*w).size(), 2);
    scope(*w, 1);
    drawDigits(*w, "1234");
    press(*w, QStringLiteral("cmdCheck2"));
    EXPECT_EQ(results(*w),
              (QStringList{QStringLiteral("B2 前三彩中獎 12500 元 !!"), QStringLiteral("B2 前對彩中獎 3000 元 !!")}));
}

TEST_P(CheckWindowEngineTest, ANarrowScopeWithoutItsChoiceIsToldInAnInformationBoxAfterEmptyingTheList)
{
    auto w = open();
    scope(*w, 2);
    drawDigits(*w, "1234");
    press(*w, QStringLiteral("cmdCheck2"));
    ASSERT_FALSE(results(*w).isEmpty());

    scope(*w, 0);
    press(*w, QStringLiteral("cmdCheck2"));
    EXPECT_TRUE(listed(*w).isEmpty());
    EXPECT_EQ(infoBoxes.shown, (QStringList{QStringLiteral("提示訊息|請先選擇購買記錄 !")}));

    scope(*w, 1);
    type(*w, QStringLiteral("txtCustom_No"), QStringLiteral("A1")); // typed, no purchase list loaded
    press(*w, QStringLiteral("cmdCheck2"));
    EXPECT_EQ(infoBoxes.shown.last(), QStringLiteral("提示訊息|此客戶無購買記錄 !"));

    // A customer without purchases.
    addCustomer(QStringLiteral("C3"));
    closeDb();
    w.reset();
    w = open();
    clickRow(*w, QStringLiteral("mfgCustom_H"), 3);
    scope(*w, 1);
    press(*w, QStringLiteral("cmdCheck2"));
    EXPECT_EQ(infoBoxes.shown.size(), 3);
    EXPECT_EQ(infoBoxes.shown.last(), QStringLiteral("提示訊息|此客戶無購買記錄 !"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CheckWindowEngineTest, AFailingCheckIsReportedAndListsNoWinner)
{
    auto w = open();
    scope(*w, 2);
    drawDigits(*w, "1234");
    press(*w, QStringLiteral("cmdCheck2"));
    ASSERT_FALSE(results(*w).isEmpty());
    ASSERT_EQ(db().exec("DROP TABLE CUSTOM_D"), RecordsError::None);
    closeDb();
    press(*w, QStringLiteral("cmdCheck2"));
    EXPECT_TRUE(listed(*w).isEmpty());
    EXPECT_EQ(messages.shown, QStringList{RecordsErrorMessage(RecordsError::StatementFailed)});
}

TEST_F(CheckWindowTest, ADatabaseThatCannotBeOpenedIsReportedAndTheWindowNotUsed)
{
    QFile file(RecordsFilePath(programDir()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(8192, 'x'));
    file.close();
    auto w = std::make_unique<frmCustom_CHK>(recorded.in(programDir()));
    EXPECT_FALSE(w->isConnected());
    EXPECT_EQ(messages.shown, QStringList{RecordsErrorMessage(RecordsError::WrongPasswordOrDamaged)});
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgCustom_H")), QStringList{});
}

} // namespace
