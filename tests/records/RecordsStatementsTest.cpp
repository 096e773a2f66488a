#include "support/RecordsFixture.h"

namespace {

using RecordsEngineTest = OnBothEngines<RecordsTest>;
TAVRIN_ON_BOTH_ENGINES(RecordsEngineTest);

std::vector<QString> customerNumbers(RecordsDatabase& db)
{
    std::vector<CustomerRecord> customers;
    EXPECT_EQ(CustomerList(db, customers), RecordsError::None);
    std::vector<QString> numbers;
    for (const CustomerRecord& c : customers)
        numbers.push_back(c.number);
    return numbers;
}

bool customerExists(RecordsDatabase& db, const QString& number)
{
    bool found = false;
    EXPECT_EQ(CustomerExists(db, number, found), RecordsError::None);
    return found;
}

TEST_P(RecordsEngineTest, AwkwardTextsAreStoredFoundAndDeletedExactly)
{
    const QString texts[] = {
        QStringLiteral("O'Brien"),
        QStringLiteral("say \"hi\""),
        QStringLiteral("a;b"),
        QStringLiteral("100%"),
        QStringLiteral("a_c"),
        QStringLiteral("x -- y"),
        QStringLiteral("'); DROP TABLE CUSTOM_H; --"),
        QString(10000, u'長'),
        QStringLiteral("王小明"),
        QStringLiteral("🎲🎰"),
        QStringLiteral(" padded "),
        QStringLiteral("tab\there"),
        QStringLiteral("two\nlines\r\n"),
        QStringLiteral("back\\slash \\N \\. \\t"),
    };
    // Neighbours that a pattern match or a trimmed comparison would also hit.
    const CustomerRecord bystanders[] = {{QStringLiteral("abc"), {}, {}, {}, {}},
                                         {QStringLiteral("100"), {}, {}, {}, {}},
                                         {QStringLiteral("padded"), {}, {}, {}, {}}};
    for (const CustomerRecord& b : bystanders)
        ASSERT_EQ(InsertCustomer(db(), b), RecordsError::None);

    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(20).toStdString());
        const CustomerRecord customer{text, text + QStringLiteral("名"), text, QStringLiteral("'") + text, text};
        ASSERT_EQ(InsertCustomer(db(), customer), RecordsError::None);
        EXPECT_TRUE(customerExists(db(), text));

        std::vector<CustomerRecord> customers;
        ASSERT_EQ(CustomerList(db(), customers), RecordsError::None);
        const auto it =
            std::find_if(customers.begin(), customers.end(), [&](const CustomerRecord& c) { return c.number == text; });
        ASSERT_NE(it, customers.end());
        EXPECT_EQ(it->name, customer.name);
        EXPECT_EQ(it->tel1, customer.tel1);
        EXPECT_EQ(it->tel2, customer.tel2);
        EXPECT_EQ(it->memo, customer.memo);

        // As many rows as a large save, which a server takes by COPY (the
        // longest text with a few).
        const int saved = text.size() > 1000 ? 3 : 1200;
        ASSERT_EQ(SavePurchase(db(), makePurchase(text, QStringLiteral("20240102030405"), saved)), RecordsError::None);
        std::vector<StoredBet> rows;
        ASSERT_EQ(PurchaseRows(db(), text, QStringLiteral("20240102030405"), rows), RecordsError::None);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(saved));
        EXPECT_EQ(rows[0].customerNo, text);
        EXPECT_EQ(rows.back().playSeq, QString::number(saved));

        ASSERT_EQ(DeleteCustomerWithPurchases(db(), text), RecordsError::None);
        EXPECT_FALSE(customerExists(db(), text));
        EXPECT_EQ(count("CUSTOM_D"), QStringLiteral("0"));
        EXPECT_EQ(customerNumbers(db()),
                  (std::vector<QString>{QStringLiteral("100"), QStringLiteral("abc"), QStringLiteral("padded")}));
    }
    EXPECT_FALSE(customerExists(db(), QStringLiteral("%")));
    EXPECT_FALSE(customerExists(db(), QStringLiteral("ab_")));
}

TEST_P(RecordsEngineTest, NullFieldsReadAsEmptyTextAndNumbersAsPlainDigits)
{
    exec("INSERT INTO CUSTOM_H (CUSTOM_NO) VALUES ('N')");
    exec("INSERT INTO CUSTOM_D (CUSTOM_NO, SAL_DATE, PLAY_MODE) VALUES ('N', '20240102030405', 0)");
    exec("INSERT INTO NUMERIC (VOU_NO) VALUES (93001)");

    std::vector<CustomerRecord> customers;
    ASSERT_EQ(CustomerList(db(), customers), RecordsError::None);
    ASSERT_EQ(customers.size(), 1u);
    EXPECT_TRUE(customers[0].name.isEmpty() && customers[0].tel1.isEmpty() && customers[0].memo.isEmpty());

    std::vector<StoredBet> rows;
    ASSERT_EQ(PurchaseRows(db(), QStringLiteral("N"), QStringLiteral("20240102030405"), rows), RecordsError::None);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].playMode, QStringLiteral("0"));
    EXPECT_TRUE(rows[0].playAmt.isEmpty() && rows[0].digits[3].isEmpty());

    // Numbers written by the program read back without a fraction.
    ASSERT_EQ(InsertDraw(db(), 93002, {1, 2, 3, 4}), RecordsError::None);
    std::vector<DrawRecord> draws;
    ASSERT_EQ(DrawList(db(), draws), RecordsError::None);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_TRUE(draws[0].digits[0].isEmpty());
    EXPECT_EQ(draws[1].vouNo, QStringLiteral("93002"));
    EXPECT_EQ(
        draws[1].digits,
        (std::array<QString, 4>{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
}

TEST_P(RecordsEngineTest, PurchasesAreListedShownAndDeletedByCustomerAndSecond)
{
    Purchase first = makePurchase(QStringLiteral("C1"), QStringLiteral("20240102030405"), 2, 2);
    first.bets.push_back({0, 25, 1, {1, 2, 3, 4}});
    first.bets.push_back({0, 25, 2, {5, 6, 7, 8}});
    ASSERT_EQ(SavePurchase(db(), first), RecordsError::None);
    // A second save in the same second joins the same purchase.
    ASSERT_EQ(SavePurchase(db(), makePurchase(QStringLiteral("C1"), QStringLiteral("20240102030405"), 1, 4)),
              RecordsError::None);
    ASSERT_EQ(SavePurchase(db(), makePurchase(QStringLiteral("C1"), QStringLiteral("20240102030406"), 3)),
              RecordsError::None);
    ASSERT_EQ(SavePurchase(db(), makePurchase(QStringLiteral("C2"), QStringLiteral("20240102030405"), 7)),
              RecordsError::None);

    std::vector<PurchaseSummary> list;
    ASSERT_EQ(PurchaseList(db(), QStringLiteral("C1"), list), RecordsError::None);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].salDate, QStringLiteral("20240102030405"));
    EXPECT_EQ(list[0].rowCount, QStringLiteral("5"));
    EXPECT_EQ(list[1].rowCount, QStringLiteral("3"));

    std::vector<StoredBet> rows;
    ASSERT_EQ(PurchaseRows(db(), QStringLiteral("C1"), QStringLiteral("20240102030405"), rows), RecordsError::None);
    std::vector<QString> order;
    for (const StoredBet& r : rows)
        order.push_back(r.playMode + u'/' + r.playSeq);
    EXPECT_EQ(order,
              (std::vector<QString>{QStringLiteral("0/1"), QStringLiteral("0/2"), QStringLiteral("2/1"),
                                    QStringLiteral("2/2"), QStringLiteral("4/1")}));
    EXPECT_EQ(rows[1].playAmt, QStringLiteral("25"));
    EXPECT_EQ(
        rows[1].digits,
        (std::array<QString, 4>{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")}));
    EXPECT_EQ(rows[1].salDate, QStringLiteral("20240102030405"));

    ASSERT_EQ(DeletePurchase(db(), QStringLiteral("C1"), QStringLiteral("20240102030405")), RecordsError::None);
    ASSERT_EQ(PurchaseList(db(), QStringLiteral("C1"), list), RecordsError::None);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].salDate, QStringLiteral("20240102030406"));
    ASSERT_EQ(PurchaseList(db(), QStringLiteral("C2"), list), RecordsError::None);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].rowCount, QStringLiteral("7"));

    // A single insert outside a save lands in the same table.
    ASSERT_EQ(
        InsertPurchaseRow(db(), QStringLiteral("C2"), QStringLiteral("20240102030405"), {3, 12.5, 8, {1, 2, 3, 0}}),
        RecordsError::None);
    ASSERT_EQ(PurchaseRows(db(), QStringLiteral("C2"), QStringLiteral("20240102030405"), rows), RecordsError::None);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows.back().playAmt, QStringLiteral("12.5"));
}

TEST_P(RecordsEngineTest, WinningRowsFollowTheCheckTableAndTheScope)
{
    // Draw 1 2 3 4.
    const std::array<int, 4> draw{1, 2, 3, 4};
    struct Row {
        const char* customer;
        const char* salDate;
        int mode;
        std::array<double, 4> digits;
        bool wins;
    };
    const Row rows[] = {
        {"B", "20240101000000", 0, {1, 2, 3, 4}, true},
        {"A", "20240101000000", 0, {1, 2, 3, 5}, false}, // all four must match
        {"A", "20240101000000", 0, {4, 3, 2, 1}, false}, // and in order
        {"A", "20240101000000", 1, {1, 2, 3, 9}, true}, // 前三: NO4 not compared
        {"A", "20240101000000", 2, {2, 3, 4, 0}, true}, // 後三: columns 2-4
        {"A", "20240101000000", 2, {1, 2, 3, 0}, false},
        {"A", "20240101000000", 3, {1, 2, 7, 0}, true}, // 前對
        {"C", "20240101000000", 4, {3, 4, 0, 0}, true}, // 後對: columns 3-4
        {"A", "20240101000000", 4, {3, 4, 9, 0}, true},
        {"A", "20240202000000", 4, {3, 4, 0, 0}, true},
        {"A", "20240101000000", 4, {1, 2, 0, 0}, false},
        {"A", "20240101000000", 5, {1, 2, 3, 4}, false}, // unknown code
    };
    for (const Row& r : rows) {
        const Purchase p{QString::fromUtf8(r.customer), QString::fromUtf8(r.salDate), {{r.mode, 25, 1, r.digits}}};
        ASSERT_EQ(SavePurchase(db(), p), RecordsError::None);
    }

    auto winners = [&](int mode, const WinningScope& scope) {
        std::vector<StoredBet> found;
        EXPECT_EQ(WinningRows(db(), mode, draw, scope, found), RecordsError::None);
        std::vector<QString> keys;
        for (const StoredBet& b : found)
            keys.push_back(b.customerNo + u':' + b.salDate.left(8) + u':' + b.digits[0] + b.digits[1] + b.digits[2]);
        return keys;
    };
    const WinningScope all;
    EXPECT_EQ(winners(0, all), (std::vector<QString>{QStringLiteral("B:20240101:123")}));
    EXPECT_EQ(winners(1, all), (std::vector<QString>{QStringLiteral("A:20240101:123")}));
    EXPECT_EQ(winners(2, all), (std::vector<QString>{QStringLiteral("A:20240101:234")}));
    EXPECT_EQ(winners(3, all), (std::vector<QString>{QStringLiteral("A:20240101:127")}));
    EXPECT_EQ(winners(4, all),
              (std::vector<QString>{QStringLiteral("A:20240101:349"), QStringLiteral("A:20240202:340"),
                                    QStringLiteral("C:20240101:340")}));
    EXPECT_TRUE(winners(5, all).empty());
    EXPECT_TRUE(winners(-1, all).empty());

    const WinningScope customerA{WinningScope::Customer, QStringLiteral("A"), {}, {}, {}};
    EXPECT_EQ(winners(4, customerA),
              (std::vector<QString>{QStringLiteral("A:20240101:349"), QStringLiteral("A:20240202:340")}));
    const WinningScope purchaseA{
        WinningScope::OnePurchase, QStringLiteral("A"), QStringLiteral("20240202000000"), {}, {}};
    EXPECT_EQ(winners(4, purchaseA), (std::vector<QString>{QStringLiteral("A:20240202:340")}));
    EXPECT_TRUE(winners(0, purchaseA).empty());
}

TEST_P(RecordsEngineTest, DrawsAreListedFoundReplacedAndDeletedByNumber)
{
    ASSERT_EQ(InsertDraw(db(), 93010, {9, 9, 9, 9}), RecordsError::None);
    ASSERT_EQ(InsertDraw(db(), 93001, {1, 2, 3, 4}), RecordsError::None);

    bool found = false;
    ASSERT_EQ(DrawExists(db(), 93001, found), RecordsError::None);
    EXPECT_TRUE(found);
    ASSERT_EQ(DrawExists(db(), 9300, found), RecordsError::None);
    EXPECT_FALSE(found);

    ASSERT_EQ(ReplaceDraw(db(), 93001, {5, 6, 7, 8}), RecordsError::None);
    std::vector<DrawRecord> draws;
    ASSERT_EQ(DrawList(db(), draws), RecordsError::None);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].vouNo, QStringLiteral("93001"));
    EXPECT_EQ(
        draws[0].digits,
        (std::array<QString, 4>{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")}));
    EXPECT_EQ(draws[1].vouNo, QStringLiteral("93010"));

    ASSERT_EQ(DeleteDraw(db(), 93010), RecordsError::None);
    ASSERT_EQ(DrawList(db(), draws), RecordsError::None);
    ASSERT_EQ(draws.size(), 1u);
}

// Many rows of one insert inside a caller's transaction, with other
// statements between them (on a server the rows stream by COPY, which each
// other statement ends): its reads see them, and they go with it.
TEST_P(RecordsEngineTest, ManyRowsInOneTransactionAreSeenByItsReadsAndGoWithIt)
{
    const Purchase first = makePurchase(QStringLiteral("C1"), QStringLiteral("20240102030405"), 1200);
    const Purchase second = makePurchase(QStringLiteral("C1"), QStringLiteral("20240102030406"), 700, 2);
    const auto write = [&](bool commit) {
        Transaction transaction(db());
        for (const PurchaseBet& bet : first.bets)
            ASSERT_EQ(InsertPurchaseRow(db(), first.customerNo, first.salDate, bet), RecordsError::None);
        std::vector<PurchaseSummary> purchases;
        ASSERT_EQ(PurchaseList(db(), first.customerNo, purchases), RecordsError::None);
        ASSERT_EQ(purchases.size(), 1u);
        EXPECT_EQ(purchases[0].rowCount, QStringLiteral("1200"));
        ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("C1"), {}, {}, {}, {}}), RecordsError::None);
        for (const PurchaseBet& bet : second.bets)
            ASSERT_EQ(InsertPurchaseRow(db(), second.customerNo, second.salDate, bet), RecordsError::None);
        ASSERT_EQ(DeletePurchase(db(), first.customerNo, first.salDate), RecordsError::None);
        for (const PurchaseBet& bet : first.bets)
            ASSERT_EQ(InsertPurchaseRow(db(), first.customerNo, first.salDate, bet), RecordsError::None);
        if (commit) {
            ASSERT_EQ(transaction.commit(), RecordsError::None);
        }
    };
    write(false);
    EXPECT_EQ(count("CUSTOM_D"), QStringLiteral("0"));
    EXPECT_EQ(count("CUSTOM_H"), QStringLiteral("0"));

    write(true);
    std::vector<PurchaseSummary> purchases;
    ASSERT_EQ(PurchaseList(db(), first.customerNo, purchases), RecordsError::None);
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(purchases[0].rowCount, QStringLiteral("1200"));
    EXPECT_EQ(purchases[1].rowCount, QStringLiteral("700"));
    EXPECT_EQ(count("CUSTOM_H"), QStringLiteral("1"));
}

TEST_P(RecordsEngineTest, CustomerEditsKeepPurchasesAndDeletesRemoveThem)
{
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("C1"), QStringLiteral("舊"), QStringLiteral("1"), {}, {}}),
              RecordsError::None);
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("C2"), {}, {}, {}, {}}), RecordsError::None);
    ASSERT_EQ(SavePurchase(db(), makePurchase(QStringLiteral("C1"), QStringLiteral("20240102030405"), 4)),
              RecordsError::None);
    ASSERT_EQ(SavePurchase(db(), makePurchase(QStringLiteral("C2"), QStringLiteral("20240102030405"), 2)),
              RecordsError::None);

    ASSERT_EQ(ReplaceCustomer(db(),
                              {QStringLiteral("C1"), QStringLiteral("新"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("m")}),
              RecordsError::None);
    std::vector<CustomerRecord> customers;
    ASSERT_EQ(CustomerList(db(), customers), RecordsError::None);
    ASSERT_EQ(customers.size(), 2u);
    EXPECT_EQ(customers[0].name, QStringLiteral("新"));
    EXPECT_EQ(customers[0].tel2, QStringLiteral("3"));
    EXPECT_EQ(count("CUSTOM_D"), QStringLiteral("6"));

    ASSERT_EQ(DeleteCustomerWithPurchases(db(), QStringLiteral("C1")), RecordsError::None);
    EXPECT_EQ(customerNumbers(db()), std::vector<QString>{QStringLiteral("C2")});
    EXPECT_EQ(count("CUSTOM_D"), QStringLiteral("2"));

    // The single statements as the windows may also run them.
    ASSERT_EQ(DeleteCustomerPurchases(db(), QStringLiteral("C2")), RecordsError::None);
    ASSERT_EQ(DeleteCustomer(db(), QStringLiteral("C2")), RecordsError::None);
    EXPECT_EQ(count("CUSTOM_D"), QStringLiteral("0"));
    EXPECT_EQ(count("CUSTOM_H"), QStringLiteral("0"));
}

// A statement that fails part-way through a compound change (forced by a
// trigger) leaves every table as it was.
TEST_P(RecordsEngineTest, AFailingStatementUndoesTheWholeChange)
{
    struct Case {
        const char* name;
        const char* table;
        const char* event;
        const char* when;
        std::function<RecordsError(RecordsDatabase&)> change;
    };
    const Case cases[] = {
        {"delete customer: purchases fail", "CUSTOM_D", "DELETE", nullptr,
         [](RecordsDatabase& db) { return DeleteCustomerWithPurchases(db, QStringLiteral("C1")); }},
        {"edit customer: update fails", "CUSTOM_H", "UPDATE", nullptr,
         [](RecordsDatabase& db) {
             return ReplaceCustomer(db, {QStringLiteral("C1"), QStringLiteral("new"), {}, {}, {}});
         }},
        {"edit draw: update fails", "NUMERIC", "UPDATE", nullptr,
         [](RecordsDatabase& db) {
             return ReplaceDraw(db, 93001, {0, 0, 0, 0});
         }},
        {"save: row 700 fails", "CUSTOM_D", "INSERT", "NEW.PLAY_SEQ = 700",
         [](RecordsDatabase& db) {
             return SavePurchase(db, makePurchase(QStringLiteral("C1"), QStringLiteral("20250101000000"), 1000));
         }},
    };
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("C1"), QStringLiteral("old"), {}, {}, {}}), RecordsError::None);
    ASSERT_EQ(SavePurchase(db(), makePurchase(QStringLiteral("C1"), QStringLiteral("20240102030405"), 4)),
              RecordsError::None);
    ASSERT_EQ(InsertDraw(db(), 93001, {1, 2, 3, 4}), RecordsError::None);
    auto snapshot = [&] {
        QString out;
        std::vector<CustomerRecord> customers;
        EXPECT_EQ(CustomerList(db(), customers), RecordsError::None);
        for (const CustomerRecord& c : customers)
            out += c.number + c.name + u',';
        std::vector<PurchaseSummary> purchases;
        EXPECT_EQ(PurchaseList(db(), QStringLiteral("C1"), purchases), RecordsError::None);
        for (const PurchaseSummary& p : purchases)
            out += u'|' + p.salDate + u':' + p.rowCount;
        std::vector<DrawRecord> draws;
        EXPECT_EQ(DrawList(db(), draws), RecordsError::None);
        for (const DrawRecord& d : draws)
            out += u'|' + d.vouNo + d.digits[0] + d.digits[3];
        return out;
    };
    const QString before = snapshot();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refuse(c.table, c.event, c.when);
        EXPECT_EQ(c.change(db()), RecordsError::StatementFailed);
        EXPECT_EQ(snapshot(), before);
        allowAll();
    }
    // Without the trigger the same save goes through whole.
    ASSERT_EQ(SavePurchase(db(), makePurchase(QStringLiteral("C1"), QStringLiteral("20250101000000"), 1000)),
              RecordsError::None);
    EXPECT_EQ(count("CUSTOM_D"), QStringLiteral("1004"));
}

} // namespace
