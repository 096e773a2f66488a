#include "records/ledger/LedgerStore.h"
#include "records/ledger/windows/frmDaily.h"
#include "records/ledger/windows/frmLedger.h"
#include "records/windows/frmCustom.h"
#include "support/RecordsWindowFixture.h"

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

namespace {

class LedgerWindowTest : public RecordsWindowTest {
protected:
    void SetUp() override
    {
        recorded.clock.time = QDateTime(QDate(2024, 5, 6), QTime(10, 20, 30, 400));
        addCustomer(QStringLiteral("C1"), QStringLiteral("王小明"));
        addPurchase(QStringLiteral("C1"), QStringLiteral("20240505090000"), {{0, 50, 1, "1234"}, {2, 25, 2, "5670"}});
    }
    template <class Window, class... Args> std::unique_ptr<Window> open(Args&&... args)
    {
        auto window = std::make_unique<Window>(recorded.in(programDir()), std::forward<Args>(args)...);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    static QString balance(QWidget& w) { return find<QLabel>(w, QStringLiteral("lblBalance"))->text(); }
};

using LedgerWindowEngineTest = OnBothEngines<LedgerWindowTest>;
TAVRIN_ON_BOTH_ENGINES(LedgerWindowEngineTest);

// Opened for a customer, the account shows at once; 收款 adds a line and
// the balance, read afresh with what another counter wrote meanwhile.
TEST_P(LedgerWindowEngineTest, APaymentIsAddedToTheAccountShown)
{
    auto w = open<frmLedger>(QStringLiteral("C1"));
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgLedger")), QStringList{u"2024/05/05-09:00:00|購買|75|75|0|2 注"_qs});
    EXPECT_EQ(balance(*w), u"應收 75 元，應付獎金 0 元"_qs);

    ASSERT_EQ(WriteLedgerEntry(db(), {QStringLiteral("C1"), QStringLiteral("20240506080000000"), LedgerKind::Payment, 5,
                                      QStringLiteral("別的櫃台"), QStringLiteral("二號")}),
              RecordsError::None);
    type(*w, QStringLiteral("txtAmount"), QStringLiteral("50"));
    type(*w, QStringLiteral("txtNote"), QStringLiteral("現金"));
    press(*w, QStringLiteral("cmdPay"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u' ').toStdString();
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgLedger")),
              (QStringList{u"2024/05/05-09:00:00|購買|75|75|0|2 注"_qs, u"2024/05/06-08:00:00|收款|5|70|0|別的櫃台"_qs,
                           u"2024/05/06-10:20:30|收款|50|20|0|現金"_qs}));
    EXPECT_EQ(balance(*w), u"應收 20 元，應付獎金 0 元"_qs);
    EXPECT_TRUE(find<QLineEdit>(*w, QStringLiteral("txtAmount"))->text().isEmpty());

    // A payout beyond the prizes owed is asked about; No writes nothing.
    questions.answers = {false};
    type(*w, QStringLiteral("txtAmount"), QStringLiteral("1000"));
    press(*w, QStringLiteral("cmdPayout"));
    EXPECT_EQ(questions.asked, QStringList{u"提示訊息|派彩金額大於應付獎金,確定要派彩嗎?"_qs});
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgLedger")).size(), 3);
    // Letters never reach the amount; an empty amount is refused.
    type(*w, QStringLiteral("txtAmount"), QString());
    QTest::keyClicks(find<QLineEdit>(*w, QStringLiteral("txtAmount")), QStringLiteral("x-1"));
    EXPECT_EQ(find<QLineEdit>(*w, QStringLiteral("txtAmount"))->text(), u"1"_qs);
    type(*w, QStringLiteral("txtAmount"), QString());
    press(*w, QStringLiteral("cmdPay"));
    EXPECT_EQ(messages.shown, QStringList{u"金額要大於 0 !!"_qs});
    // Another number typed: nothing is shown, and nothing written, until 查詢.
    type(*w, QStringLiteral("txtCustom_No"), QStringLiteral("C2"));
    EXPECT_TRUE(gridRows(*w, QStringLiteral("mfgLedger")).isEmpty());
    EXPECT_TRUE(balance(*w).isEmpty());
    type(*w, QStringLiteral("txtAmount"), QStringLiteral("7"));
    press(*w, QStringLiteral("cmdPay"));
    EXPECT_EQ(messages.shown.last(), u"請先選擇客戶 !!"_qs);
    EXPECT_EQ(db().queryText("SELECT count(*) FROM LEDGER"), u"2"_qs);
}

// Without a customer nothing is written; a number that is not stored is
// said so; 匯出 CSV writes the grid as shown.
TEST_F(LedgerWindowTest, TheCustomerIsChosenFirstAndTheAccountExports)
{
    auto w = open<frmLedger>(QString());
    type(*w, QStringLiteral("txtAmount"), QStringLiteral("10"));
    press(*w, QStringLiteral("cmdPay"));
    type(*w, QStringLiteral("txtCustom_No"), QStringLiteral("無此人"));
    press(*w, QStringLiteral("cmdFind"));
    EXPECT_EQ(messages.shown, (QStringList{u"請先選擇客戶 !!"_qs, u"客戶編號不存在 !!"_qs}));
    EXPECT_EQ(db().queryText("SELECT count(*) FROM LEDGER"), u"0"_qs);

    type(*w, QStringLiteral("txtCustom_No"), QStringLiteral("C1"));
    press(*w, QStringLiteral("cmdFind"));
    EXPECT_EQ(find<QLabel>(*w, QStringLiteral("lblName"))->text(), u"王小明"_qs);
    const QString path = QDir(programDir()).filePath(QStringLiteral("account.csv"));
    recorded.files.answers = {path};
    press(*w, QStringLiteral("cmdCsv"));
    EXPECT_TRUE(fileBytes(path).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(fileBytes(path)),
              u"日期,項目,金額,應收餘額,應付獎金,備註\r\n2024/05/05-09:00:00,購買,75,75,0,2 注\r\n"_qs);
}

// 帳務 of 客戶資料維護 opens for the customer chosen; 每日上限 is stored with
// the customer and shown again when its row is clicked.
TEST_F(LedgerWindowTest, CustomerMaintenanceOpensTheAccountAndKeepsTheLimit)
{
    auto w = open<frmCustom>();
    type(*w, QStringLiteral("txtCustom_No"), QStringLiteral("C2"));
    type(*w, QStringLiteral("txtLimit"), QStringLiteral("3000"));
    press(*w, QStringLiteral("cmdAdd"));
    EXPECT_EQ(db().queryText("SELECT DAY_LIMIT FROM CUSTOM_H WHERE CUSTOM_NO = 'C2'"), u"3000"_qs);
    clickRow(*w, QStringLiteral("mfgCustom_H"), 1); // C1: no limit
    EXPECT_TRUE(find<QLineEdit>(*w, QStringLiteral("txtLimit"))->text().isEmpty());
    clickRow(*w, QStringLiteral("mfgCustom_H"), 2);
    EXPECT_EQ(find<QLineEdit>(*w, QStringLiteral("txtLimit"))->text(), u"3000"_qs);

    clickRow(*w, QStringLiteral("mfgCustom_H"), 1);
    QString shown;
    QTimer::singleShot(0, w.get(), [&] {
        auto* ledger = qobject_cast<frmLedger*>(QApplication::activeModalWidget());
        ASSERT_NE(ledger, nullptr);
        shown = ledger->shownCustomer();
        EXPECT_EQ(gridRows(*ledger, QStringLiteral("mfgLedger")).size(), 1);
        press(*ledger, QStringLiteral("cmdExit"));
    });
    press(*w, QStringLiteral("cmdLedger"));
    EXPECT_EQ(shown, u"C1"_qs);
}

// 日報表 opens on today, reads the range once and regroups it; the PDF is an
// A4 page and the CSV the grid.
TEST_F(LedgerWindowTest, TheDailyReportRegroupsAndSaves)
{
    addPurchase(QStringLiteral("C1"), QStringLiteral("20240506093000"), {{0, 50, 1, "1234"}});
    auto w = open<frmDaily>();
    EXPECT_EQ(find<QLineEdit>(*w, QStringLiteral("txtFrom"))->text(), u"2024-05-06"_qs);
    EXPECT_EQ(find<QLineEdit>(*w, QStringLiteral("txtTo"))->text(), u"2024-05-06"_qs);
    press(*w, QStringLiteral("cmdPdf"));
    EXPECT_EQ(messages.shown, QStringList{u"請先查詢 !!"_qs});
    press(*w, QStringLiteral("cmdFind"));
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgDaily")), (QStringList{u"2024-05-06|1|50|0|0|0|0"_qs, u"合計|1|50|0|0|0|0"_qs}));
    find<QLineEdit>(*w, QStringLiteral("txtFrom"))->setText(QStringLiteral("2024-05-05"));
    press(*w, QStringLiteral("cmdFind"));
    find<QRadioButton>(*w, QStringLiteral("optBy_1"))->click();
    EXPECT_EQ(gridRows(*w, QStringLiteral("mfgDaily")), (QStringList{u"C1|2|100|1|25|0|0"_qs, u"合計|2|100|1|25|0|0"_qs}));

    const QString pdf = QDir(programDir()).filePath(QStringLiteral("daily"));
    const QString csv = QDir(programDir()).filePath(QStringLiteral("daily.csv"));
    recorded.files.answers = {pdf, csv};
    press(*w, QStringLiteral("cmdPdf"));
    press(*w, QStringLiteral("cmdCsv"));
    EXPECT_EQ(messages.shown.size(), 1) << messages.shown.join(u' ').toStdString();
    EXPECT_TRUE(fileBytes(pdf + QStringLiteral(".pdf")).startsWith("%PDF"));
    EXPECT_TRUE(QString::fromUtf8(fileBytes(csv)).startsWith(u"客戶,四星彩注數,"_qs));

    find<QLineEdit>(*w, QStringLiteral("txtTo"))->setText(QStringLiteral("2024-05-04"));
    press(*w, QStringLiteral("cmdFind"));
    EXPECT_EQ(messages.shown.last(), u"起始日期不可晚於結束日期 !!"_qs);
}

} // namespace
