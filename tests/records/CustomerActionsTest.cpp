#include "records/CustomerActions.h"
#include "base/GridData.h"
#include "support/RecordsFixture.h"

#include <QStringList>

namespace {

// Two stored customers, one with a purchase, and the grid loaded from them
// as customer maintenance holds it.
class CustomerActionsTest : public RecordsTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("C1"), QStringLiteral("王"), QStringLiteral("02"), {}, {}}),
                  RecordsError::None);
        ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("C3"), QStringLiteral("林"), {}, {}, QStringLiteral("x")}),
                  RecordsError::None);
        ASSERT_EQ(SavePurchase(db(), makePurchase(QStringLiteral("C3"), QStringLiteral("20240102030405"), 2)),
                  RecordsError::None);
        grid.setRows(2);
        std::vector<CustomerRecord> list;
        ASSERT_EQ(CustomerList(db(), list), RecordsError::None);
        AppendCustomerRows(grid, list);
    }

    QStringList table() { return storedCustomerTexts(db()); }
    QStringList shown() const { return gridRowsText(grid); }

    const QStringList initial{QStringLiteral("C1|王|02||"), QStringLiteral("C3|林|||x")};
    GridData grid{2, 5, 1, 0};
    int asked = 0;
    QString question;
    ConfirmQuestion answer(bool yes)
    {
        return [this, yes](const QString& text) {
            ++asked;
            question = text;
            return yes;
        };
    }
};

using CustomerActionsEngineTest = OnBothEngines<CustomerActionsTest>;
TAVRIN_ON_BOTH_ENGINES(CustomerActionsEngineTest);

TEST_P(CustomerActionsEngineTest, RefusalsShowTheirMessageAndChangeNeitherTableNorGrid)
{
    struct Case {
        QString number;
        int action; // 0 add, 1 edit, 2 delete
        QString message;
    };
    const Case cases[] = {
        {QString(), 0, QStringLiteral("請先輸入客戶編號 !!")},
        {QString(), 1, QStringLiteral("請先輸入客戶編號 !!")},
        {QString(), 2, QStringLiteral("請先輸入客戶編號 !!")},
        {QStringLiteral("C1"), 0, QStringLiteral("客戶編號已經存在,\r\n不可新增 !!")},
        {QStringLiteral("C2"), 1, QStringLiteral("客戶編號不存在,\r\n不可修改 !!")},
        {QStringLiteral("C2"), 2, QStringLiteral("客戶編號不存在,\r\n不可刪除 !!")},
        // The number is compared exactly, as typed.
        {QStringLiteral("C1 "), 1, QStringLiteral("客戶編號不存在,\r\n不可修改 !!")},
        {QStringLiteral("c1"), 2, QStringLiteral("客戶編號不存在,\r\n不可刪除 !!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.toStdString() + " action " + std::to_string(c.action));
        const CustomerFields fields{c.number, QStringLiteral("新"), {}, {}, {}};
        const QString message = c.action == 0 ? AddCustomerRecord(db(), grid, fields)
            : c.action == 1                   ? EditCustomerRecord(db(), grid, fields)
                                              : DeleteCustomerRecord(db(), grid, fields, answer(true));
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(table(), initial);
        EXPECT_EQ(shown(), initial);
    }
    EXPECT_EQ(asked, 0);
}

// A control character (NUL, a tab, a line break, DEL, a C1 code) in any
// field is refused on add and edit, naming the field; nothing is stored.
TEST_P(CustomerActionsEngineTest, ControlCharactersInAnyFieldAreRefusedNamingTheField)
{
    const QString labels[] = {QStringLiteral("客戶代號"), QStringLiteral("客戶姓名"), QStringLiteral("電話一"),
                              QStringLiteral("電話二"), QStringLiteral("備註")};
    const QChar controls[] = {QChar(u'\0'), QChar(u'\t'), QChar(u'\n'), QChar(u'\x7f'), QChar(u'\x85')};
    for (std::size_t field = 0; field < 5; ++field) {
        for (const QChar control : controls) {
            SCOPED_TRACE(std::to_string(field) + " U+" + std::to_string(control.unicode()));
            for (const bool edit : {false, true}) {
                CustomerFields fields{edit ? QStringLiteral("C1") : QStringLiteral("C9"), QStringLiteral("新"), {}, {}, {}};
                fields[field] = fields[field] + QStringLiteral("a") + control + QStringLiteral("b");
                const QString message =
                    edit ? EditCustomerRecord(db(), grid, fields) : AddCustomerRecord(db(), grid, fields);
                EXPECT_EQ(message, labels[field] + QStringLiteral("不可含有控制字元 (例如 Tab、換行或 NUL) !!"));
            }
        }
    }
    EXPECT_EQ(table(), initial);
    EXPECT_EQ(shown(), initial);
    // Other characters, blanks and ideographic spaces among them, are text like any other.
    EXPECT_EQ(AddCustomerRecord(db(), grid, {QStringLiteral("C9"), QStringLiteral("陳\u3000 大"), {}, {}, {}}), QString());
}

TEST_P(CustomerActionsEngineTest, AddStoresTheTextsAsTypedAndAppendsTheRow)
{
    EXPECT_EQ(AddCustomerRecord(db(), grid,
                                {QStringLiteral(" C0'"), QStringLiteral("陳 "), QStringLiteral("1"),
                                 QStringLiteral("2"), QStringLiteral("m")}),
              QString());
    EXPECT_EQ(
        table(),
        (QStringList{QStringLiteral(" C0'|陳 |1|2|m"), QStringLiteral("C1|王|02||"), QStringLiteral("C3|林|||x")}));
    // At the end of the grid, not in number order.
    EXPECT_EQ(
        shown(),
        (QStringList{QStringLiteral("C1|王|02||"), QStringLiteral("C3|林|||x"), QStringLiteral(" C0'|陳 |1|2|m")}));
}

TEST_P(CustomerActionsEngineTest, EditReplacesTheCustomerInPlaceAndKeepsItsPurchases)
{
    EXPECT_EQ(
        EditCustomerRecord(db(), grid, {QStringLiteral("C3"), QStringLiteral("林二"), QStringLiteral("9"), {}, {}}),
        QString());
    EXPECT_EQ(table(), (QStringList{QStringLiteral("C1|王|02||"), QStringLiteral("C3|林二|9||")}));
    EXPECT_EQ(shown(), table());
    EXPECT_EQ(count("CUSTOM_D"), QStringLiteral("2"));
}

TEST_P(CustomerActionsEngineTest, DeleteAsksAndOnYesRemovesTheCustomerWithItsPurchases)
{
    EXPECT_EQ(DeleteCustomerRecord(db(), grid, {QStringLiteral("C3"), {}, {}, {}, {}}, answer(false)), QString());
    EXPECT_EQ(question, QStringLiteral("注意 ! C3客戶所有資料將會被刪除\r\n確定要將C3客戶刪除 ?"));
    EXPECT_EQ(table(), initial);
    EXPECT_EQ(shown(), initial);
    EXPECT_EQ(count("CUSTOM_D"), QStringLiteral("2"));

    EXPECT_EQ(DeleteCustomerRecord(db(), grid, {QStringLiteral("C3"), {}, {}, {}, {}}, answer(true)), QString());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(table(), QStringList{QStringLiteral("C1|王|02||")});
    EXPECT_EQ(shown(), table());
    EXPECT_EQ(count("CUSTOM_D"), QStringLiteral("0"));
}

TEST_F(CustomerActionsTest, AFailedWriteIsReportedAndTheGridStaysAsStored)
{
    exec("CREATE TRIGGER no_insert BEFORE INSERT ON CUSTOM_H BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(AddCustomerRecord(db(), grid, {QStringLiteral("C2"), {}, {}, {}, {}}),
              RecordsErrorMessage(RecordsError::StatementFailed));
    exec("CREATE TRIGGER no_update BEFORE UPDATE ON CUSTOM_H BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(EditCustomerRecord(db(), grid, {QStringLiteral("C1"), QStringLiteral("x"), {}, {}, {}}),
              RecordsErrorMessage(RecordsError::StatementFailed));
    EXPECT_EQ(table(), initial);
    EXPECT_EQ(shown(), initial);
}

} // namespace
