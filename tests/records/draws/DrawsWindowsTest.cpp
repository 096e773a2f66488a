#include "records/draws/DrawStore.h"
#include "records/draws/windows/frmDraws.h"
#include "records/draws/windows/frmWinners.h"
#include "support/CsvReader.h"
#include "support/RecordsWindowFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <tuple>
#include <utility>

namespace {

class DrawsWindowTest : public RecordsWindowTest {
protected:
    void SetUp() override
    {
        store({113000208, QStringLiteral("2024-08-31"), QStringLiteral("0498"), QStringLiteral("123")});
        exec("INSERT INTO NUMERIC VALUES (93001, 1, 2, 3, 4)"); // added in frmInput
        store({113000207, QStringLiteral("2024-08-30"), QStringLiteral("5678"), {}});
        closeDb();
    }
    void store(const DrawPeriod& period) { ASSERT_EQ(StoreDrawPeriod(db(), period), RecordsError::None); }
    void exec(const char* sql) { ASSERT_EQ(db().exec(sql), RecordsError::None) << sql; }

    template <class W> std::unique_ptr<W> open()
    {
        auto window = std::make_unique<W>(recorded.in(programDir()));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    QStringList stored()
    {
        std::vector<StoredDraw> draws;
        EXPECT_EQ(ListDrawPeriods(db(), draws), RecordsError::None);
        QStringList out;
        for (const StoredDraw& d : draws)
            out << QStringList{d.vouNo, d.date, d.star4, d.star3}.join(u'|');
        out << storedNumericText(db());
        closeDb();
        return out;
    }

    static void enter(QWidget& w, const QString& vouNo, const QString& date, const QString& star4, const QString& star3)
    {
        type(w, QStringLiteral("txtVou_No"), vouNo);
        type(w, QStringLiteral("txtDate"), date);
        type(w, QStringLiteral("txtStar4"), star4);
        type(w, QStringLiteral("txtStar3"), star3);
    }
    static QString text(QWidget& w, const QString& name) { return find<QLineEdit>(w, name)->text(); }
};

using DrawsWindowEngineTest = OnBothEngines<DrawsWindowTest>;
TAVRIN_ON_BOTH_ENGINES(DrawsWindowEngineTest);

TEST_P(DrawsWindowEngineTest, ListsBothGamesNewestFirstAndARowFillsTheFields)
{
    auto window = open<frmDraws>();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("開獎結果"));
    const QAbstractItemModel* model = find<QTableView>(*window, QStringLiteral("mfgDraws"))->model();
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->index(0, c).data().toString();
    EXPECT_EQ(headers,
              (QStringList{QStringLiteral("期別"), QStringLiteral("開獎日期"), QStringLiteral("四星彩"),
                           QStringLiteral("三星彩")}));
    EXPECT_EQ(gridRows(*window, QStringLiteral("mfgDraws")),
              (QStringList{QStringLiteral("113000208|2024-08-31|0498|123"),
                           QStringLiteral("113000207|2024-08-30|5678|"), QStringLiteral("93001||1234|")}));
    clickRow(*window, QStringLiteral("mfgDraws"), 1);
    EXPECT_EQ(text(*window, QStringLiteral("txtVou_No")), QStringLiteral("113000208"));
    EXPECT_EQ(text(*window, QStringLiteral("txtDate")), QStringLiteral("2024-08-31"));
    EXPECT_EQ(text(*window, QStringLiteral("txtStar4")), QStringLiteral("0498"));
    EXPECT_EQ(text(*window, QStringLiteral("txtStar3")), QStringLiteral("123"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(DrawsWindowEngineTest, AddEditAndDeleteWriteBothGamesAndNumeric)
{
    auto window = open<frmDraws>();
    enter(*window, QStringLiteral("113000209"), QStringLiteral("2024-09-02"), QStringLiteral("0012"),
          QStringLiteral("789"));
    press(*window, QStringLiteral("cmdAdd"));
    EXPECT_EQ(gridRows(*window, QStringLiteral("mfgDraws")).first(), QStringLiteral("113000209|2024-09-02|0012|789"));

    // The draw known only to frmInput gets its date and 3星彩 digits.
    enter(*window, QStringLiteral("93001"), QStringLiteral("2004-01-05"), QStringLiteral("4321"),
          QStringLiteral("432"));
    press(*window, QStringLiteral("cmdEdit"));
    type(*window, QStringLiteral("txtVou_No"), QStringLiteral("113000207"));
    press(*window, QStringLiteral("cmdDel"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u' ').toStdString();
    EXPECT_EQ(
        gridRows(*window, QStringLiteral("mfgDraws")),
        (QStringList{QStringLiteral("113000209|2024-09-02|0012|789"), QStringLiteral("113000208|2024-08-31|0498|123"),
                     QStringLiteral("93001|2004-01-05|4321|432")}));
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("113000209|2024-09-02|0012|789"),
                           QStringLiteral("113000208|2024-08-31|0498|123"), QStringLiteral("93001|2004-01-05|4321|432"),
                           QStringLiteral("93001:4321 113000208:0498 113000209:0012")}));
}

TEST_P(DrawsWindowEngineTest, RefusalsShowTheirMessageAndChangeNothing)
{
    struct Case {
        const char* button;
        const char16_t* vouNo;
        const char16_t* date;
        const char16_t* star4;
        const char16_t* star3;
        const char16_t* message;
    };
    const Case cases[] = {
        {"cmdAdd", u"", u"2024-09-02", u"1234", u"123", u"請先輸入期數 !!"},
        {"cmdEdit", u"", u"2024-09-02", u"1234", u"123", u"請先輸入期數 !!"},
        {"cmdDel", u"", u"", u"", u"", u"請先輸入期數 !!"},
        {"cmdAdd", u"113000208", u"2024-09-02", u"1234", u"123", u"開獎期數已經存在,不可新增 !!"},
        {"cmdEdit", u"113000300", u"2024-09-02", u"1234", u"123", u"開獎期數不存在,不可修改 !!"},
        {"cmdDel", u"113000300", u"", u"", u"", u"開獎期數不存在,不可刪除 !!"},
        {"cmdAdd", u"113000209", u"2024.09.02", u"1234", u"123", u"開獎日期有誤 !!"},
        {"cmdAdd", u"113000209", u"", u"1234", u"123", u"開獎日期有誤 !!"},
        {"cmdEdit", u"113000208", u"2024-02-30", u"1234", u"123", u"開獎日期有誤 !!"},
        {"cmdAdd", u"113000209", u"2024-09-02", u"123", u"123", u"四星彩號碼要 4 位數字 !!"},
        {"cmdEdit", u"113000208", u"2024-09-02", u"", u"123", u"四星彩號碼要 4 位數字 !!"},
        {"cmdAdd", u"113000209", u"2024-09-02", u"1234", u"12", u"三星彩號碼要 3 位數字 !!"},
    };
    const QStringList before = stored();
    auto window = open<frmDraws>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + QString::fromUtf16(c.vouNo).toStdString());
        messages.shown.clear();
        enter(*window, QString::fromUtf16(c.vouNo), QString::fromUtf16(c.date), QString::fromUtf16(c.star4),
              QString::fromUtf16(c.star3));
        press(*window, QString::fromLatin1(c.button));
        EXPECT_EQ(messages.shown, QStringList{QString::fromUtf16(c.message)});
    }
    EXPECT_EQ(stored(), before);
}

TEST_P(DrawsWindowEngineTest, TheDateTakesTheImportsFormsAndTheDigitFieldsOnlyDigits)
{
    auto window = open<frmDraws>();
    for (const auto& [typed, vouNo] : {std::pair{u"2027/01/05", u"116000004"}, std::pair{u"2027/1/6", u"116000005"},
                                       std::pair{u"116/01/07", u"116000006"}}) {
        enter(*window, QString::fromUtf16(vouNo), QString::fromUtf16(typed), QStringLiteral("1234"),
              QStringLiteral("123"));
        press(*window, QStringLiteral("cmdAdd"));
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u' ').toStdString();
    EXPECT_EQ(gridRows(*window, QStringLiteral("mfgDraws")).mid(0, 3),
              (QStringList{QStringLiteral("116000006|2027-01-07|1234|123"), QStringLiteral("116000005|2027-01-06|1234|123"),
                           QStringLiteral("116000004|2027-01-05|1234|123")}));

    // Letters typed into the digit fields are dropped as they are typed.
    for (const auto& [name, typed, kept] :
         {std::tuple{u"txtStar4", u"1a2-b3 4", u"1234"}, std::tuple{u"txtStar3", u"x9y8z7w6", u"987"}}) {
        auto* field = find<QLineEdit>(*window, QString::fromUtf16(name));
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromUtf16(typed));
        EXPECT_EQ(field->text(), QString::fromUtf16(kept)) << QString::fromUtf16(name).toStdString();
    }
}

TEST_P(DrawsWindowEngineTest, StoredValuesThatDoNotFitAreShownWithAMessageAndFailuresChangeNothing)
{
    exec("INSERT INTO DRAW_RESULT VALUES (113000100, 4, '2024-13-01', '1234')");
    closeDb();
    auto window = open<frmDraws>();
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("第 113000100 期的開獎日期有誤,\r\n請在開獎結果中修改 !!")});
    EXPECT_EQ(gridRows(*window, QStringLiteral("mfgDraws")).at(2), QStringLiteral("113000100|2024-13-01|1234|"));

    const QStringList before = stored();
    // The edit's second table refuses: the first keeps its digits too.
    refuse("DRAW_RESULT", "UPDATE");
    closeDb();
    messages.shown.clear();
    enter(*window, QStringLiteral("113000208"), QStringLiteral("2024-08-31"), QStringLiteral("9999"),
          QStringLiteral("999"));
    press(*window, QStringLiteral("cmdEdit"));
    EXPECT_EQ(messages.shown, QStringList{RecordsErrorMessage(RecordsError::StatementFailed)});
    EXPECT_EQ(stored(), before);
}

class WinnersWindowTest : public DrawsWindowTest {
protected:
    void SetUp() override
    {
        DrawsWindowTest::SetUp();
        addCustomer(QStringLiteral("C1"), QStringLiteral("王小明"));
        addPurchase(QStringLiteral("C2"), QStringLiteral("20240831100000"), {{0, 25, 1, "9498"}, {2, 50, 2, "9230"}});
        addPurchase(QStringLiteral("C1"), QStringLiteral("20240831193000"), {{0, 50, 3, "0498"}, {1, 25, 1, "0498"}});
        addPurchase(QStringLiteral("C1"), QStringLiteral("20240830100000"), {{0, 1250, 1, "0098"}});
        closeDb();
    }
};

using WinnersWindowEngineTest = OnBothEngines<WinnersWindowTest>;
TAVRIN_ON_BOTH_ENGINES(WinnersWindowEngineTest);

TEST_P(WinnersWindowEngineTest, ChecksTheChosenDrawAndShowsWinnersTotalsAndRules)
{
    auto window = open<frmWinners>();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("中獎查詢"));
    auto* draws = find<QComboBox>(*window, QStringLiteral("cboVou"));
    QStringList entries;
    for (int i = 0; i < draws->count(); ++i)
        entries << draws->itemText(i);
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("113000208  2024-08-31"), QStringLiteral("113000207  2024-08-30"),
                           QStringLiteral("93001")}));
    EXPECT_TRUE(find<QRadioButton>(*window, QStringLiteral("optScope_0"))->isChecked());
    EXPECT_EQ(find<QRadioButton>(*window, QStringLiteral("optScope_1"))->text(), QStringLiteral("所有購買記錄"));

    press(*window, QStringLiteral("cmdCheck"));
    EXPECT_EQ(gridRows(*window, QStringLiteral("mfgWinners")),
              (QStringList{QStringLiteral("C1|王小明|2024/08/31-19:30:00|四星彩|0498|壹獎|100,000"),
                           QStringLiteral("C2||2024/08/31-10:00:00|四星彩|9498|貳獎|5,000"),
                           QStringLiteral("C2||2024/08/31-10:00:00|三星彩|923|貳獎|1,000")}));
    EXPECT_EQ(find<QLabel>(*window, QStringLiteral("lblTotal"))->text(),
              QStringLiteral("中獎 3 注，獎金合計 106,000 元"));
    EXPECT_TRUE(find<QLabel>(*window, QStringLiteral("lblRules"))->text().contains(QStringLiteral("組彩、對彩 1 注")));
    EXPECT_EQ(window->lastCheck().rows.size(), 3u);

    // One customer, all purchases.
    find<QRadioButton>(*window, QStringLiteral("optScope_1"))->setChecked(true);
    type(*window, QStringLiteral("txtCustom_No"), QStringLiteral("C1"));
    press(*window, QStringLiteral("cmdCheck"));
    EXPECT_EQ(gridRows(*window, QStringLiteral("mfgWinners")),
              (QStringList{QStringLiteral("C1|王小明|2024/08/30-10:00:00|四星彩|0098|參獎|25,000"),
                           QStringLiteral("C1|王小明|2024/08/31-19:30:00|四星彩|0498|壹獎|100,000")}));

    // Another draw chosen: the winners of the last one are no longer shown.
    draws->setCurrentIndex(2);
    EXPECT_EQ(gridRows(*window, QStringLiteral("mfgWinners")), QStringList{});
    EXPECT_EQ(find<QLabel>(*window, QStringLiteral("lblTotal"))->text(), QString());
    EXPECT_FALSE(find<QPushButton>(*window, QStringLiteral("cmdCsv"))->isEnabled());
    // A draw before 2024 by the customer check's table.
    EXPECT_TRUE(
        find<QLabel>(*window, QStringLiteral("lblRules"))->text().startsWith(QStringLiteral("2024 年以前規則")));
    find<QRadioButton>(*window, QStringLiteral("optScope_0"))->setChecked(true);
    press(*window, QStringLiteral("cmdCheck"));
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("本期沒有開獎日期,無法查詢本期購買 !!")});
}

TEST_P(WinnersWindowEngineTest, ExportsTheWinnersShownWithThePrizeAsAPlainNumber)
{
    // A name that needs quoting, with a line break and an emoji.
    const QString name = QStringLiteral("陳,\"阿\"\n明😀");
    addCustomer(QStringLiteral("C2"), name);
    closeDb();
    auto window = open<frmWinners>();
    auto* csv = find<QPushButton>(*window, QStringLiteral("cmdCsv"));
    EXPECT_EQ(csv->text(), QStringLiteral("匯出 CSV"));
    EXPECT_FALSE(csv->isEnabled()) << "nothing to export before a check";

    press(*window, QStringLiteral("cmdCheck"));
    ASSERT_TRUE(csv->isEnabled());
    QTemporaryDir out;
    recorded.files.answers = {out.filePath(QStringLiteral("winners"))};
    press(*window, QStringLiteral("cmdCsv"));
    EXPECT_TRUE(recorded.files.asked.value(0).endsWith(QStringLiteral("中獎查詢-113000208.csv")));
    QFile file(out.filePath(QStringLiteral("winners.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    bool ok = false;
    const std::vector<QStringList> rows = ReadCsv(bytes, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(rows, (std::vector<QStringList>{
                        {QStringLiteral("客戶編號"), QStringLiteral("客戶姓名"), QStringLiteral("購買時間"),
                         QStringLiteral("玩法"), QStringLiteral("號碼"), QStringLiteral("獎別"), QStringLiteral("獎金")},
                        QStringLiteral("C1|王小明|2024/08/31-19:30:00|四星彩|0498|壹獎|100000").split(u'|'),
                        QStringList{QStringLiteral("C2"), name, QStringLiteral("2024/08/31-10:00:00"),
                                    QStringLiteral("四星彩"), QStringLiteral("9498"), QStringLiteral("貳獎"),
                                    QStringLiteral("5000")},
                        QStringList{QStringLiteral("C2"), name, QStringLiteral("2024/08/31-10:00:00"),
                                    QStringLiteral("三星彩"), QStringLiteral("923"), QStringLiteral("貳獎"),
                                    QStringLiteral("1000")}}));
    EXPECT_EQ(rows.size() - 1, static_cast<std::size_t>(gridRows(*window, QStringLiteral("mfgWinners")).size()));
}

} // namespace
