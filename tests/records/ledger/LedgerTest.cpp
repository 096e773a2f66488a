#include "records/ledger/CustomerLedger.h"
#include "records/ledger/LedgerActions.h"
#include "records/ledger/LedgerStore.h"
#include "records/ledger/ShopCounter.h"
#include "records/CustomerActions.h"
#include "records/DatabasePassword.h"
#include "records/RecordsSchema.h"
#include "records/draws/DrawStore.h"
#include "support/RecordsFixture.h"

#include <QDir>
#include <QStringList>
#include <QThread>

#include <thread>

namespace {

class LedgerTest : public RecordsTest {
protected:
    void SetUp() override { addCustomer(QStringLiteral("C1")); }

    void addCustomer(const QString& number)
    {
        ASSERT_EQ(InsertCustomer(db(), {number, QStringLiteral("王"), {}, {}, {}}), RecordsError::None);
    }
    // One purchase: each bet is (mode, amount, "NO1..").
    struct Bet {
        int mode;
        double amount;
        const char* digits;
    };
    void buy(const QString& salDate, std::initializer_list<Bet> bets, const QString& counter = {})
    {
        Purchase p{QStringLiteral("C1"), salDate, {}, counter};
        int seq = 0;
        for (const Bet& b : bets) {
            PurchaseBet row{b.mode, b.amount, ++seq, {}};
            for (int k = 0; b.digits[k]; ++k)
                row.digits[static_cast<std::size_t>(k)] = b.digits[k] - '0';
            p.bets.push_back(row);
        }
        ASSERT_EQ(SaveCustomerPurchase(db(), p), RecordsError::None);
    }
    void entry(const QString& time, LedgerKind kind, qint64 amount, const QString& note = {})
    {
        ASSERT_EQ(WriteLedgerEntry(db(), {QStringLiteral("C1"), time, kind, amount, note, QStringLiteral("一號")}),
                  RecordsError::None);
    }
    void draw(qint64 vouNo, const QString& date, const QString& star4, const QString& star3)
    {
        ASSERT_EQ(StoreDrawPeriod(db(), {vouNo, date, star4, star3}), RecordsError::None);
    }
    // The account's lines as the grid shows them, then the balance line.
    QStringList account(RecordsDatabase& from, const QString& customer = QStringLiteral("C1"))
    {
        CustomerLedger ledger;
        EXPECT_EQ(ReadCustomerLedger(from, customer, ledger), RecordsError::None);
        GridData grid{2, static_cast<int>(LedgerColumns.size()), 1, 0};
        FillLedgerGrid(grid, ledger);
        return gridRowsText(grid) << LedgerBalanceText(ledger);
    }
    QStringList account() { return account(db()); }
    QString storedEntries() { return queryRows(db(), "SELECT KIND, AMOUNT, NOTE, COUNTER FROM LEDGER ORDER BY ENTRY_TIME").join(u' '); }
};

using LedgerEngineTest = OnBothEngines<LedgerTest>;
TAVRIN_ON_BOTH_ENGINES(LedgerEngineTest);

// Purchases with their totals, the prizes of each draw's purchases by the
// rules in force, payments and payouts, merged oldest first with the running
// balances; a draw corrected later corrects the prize, and a balance may go
// below zero.
TEST_P(LedgerEngineTest, TheAccountMergesPurchasesPrizesAndEntriesAndFollowsACorrectedDraw)
{
    draw(113000100, QStringLiteral("2024-03-01"), QStringLiteral("1234"), QStringLiteral("567"));
    draw(113000101, QStringLiteral("2024-03-04"), QStringLiteral("9999"), QStringLiteral("000"));
    draw(113000102, {}, QStringLiteral("0034"), {}); // no date: its purchases cannot be told, nothing checked
    // Draw 100: 四星 壹獎 25 x 2000, 三星 壹獎 50 x 200; the 組彩 bet is never paid.
    buy(QStringLiteral("20240229100000"), {{0, 25, "1234"}, {2, 50, "567"}, {1, 25, "1234"}});
    buy(QStringLiteral("20240302090000"), {{0, 50, "0034"}}); // draw 101: nothing
    entry(QStringLiteral("20240301100000000"), LedgerKind::Payment, 100);
    entry(QStringLiteral("20240302080000000"), LedgerKind::Payout, 30000, QStringLiteral("現金"));

    EXPECT_EQ(account(), (QStringList{
                             u"2024/02/29-10:00:00|購買|100|100|0|3 注"_qs,
                             u"2024/03/01-10:00:00|收款|100|0|0|"_qs,
                             u"2024/03/01-20:00:00|中獎|60,000|0|60,000|第 113000100 期 2 注"_qs,
                             u"2024/03/02-08:00:00|派彩|30,000|0|30,000|現金"_qs,
                             u"2024/03/02-09:00:00|購買|50|50|30,000|1 注"_qs,
                             u"應收 50 元，應付獎金 30,000 元"_qs,
                         }));

    // The 四星彩 digits were typed wrong: with the right ones only the 三星彩 bet won.
    draw(113000100, QStringLiteral("2024-03-01"), QStringLiteral("1235"), QStringLiteral("567"));
    const QStringList corrected = account();
    EXPECT_EQ(corrected[2], u"2024/03/01-20:00:00|中獎|10,000|0|10,000|第 113000100 期 1 注"_qs);
    EXPECT_EQ(corrected.last(), u"應收 50 元，應付獎金 -20,000 元"_qs);
}

// Each refusal writes nothing; a payout above the prizes owed is asked
// about, and No writes nothing; an entry goes in with its note and counter.
TEST_P(LedgerEngineTest, PaymentsAndPayoutsAreCheckedThenWrittenWhole)
{
    struct Case {
        const char* name;
        QString customer;
        LedgerKind kind;
        QString amount;
        QString note;
        QString message;
    };
    const QString amountMessage = QString::fromUtf16(AmountMessage);
    const Case refused[] = {
        {"no customer", {}, LedgerKind::Payment, QStringLiteral("100"), {}, QString::fromUtf16(NoCustomerMessage)},
        {"empty", QStringLiteral("C1"), LedgerKind::Payment, {}, {}, amountMessage},
        {"zero", QStringLiteral("C1"), LedgerKind::Payout, QStringLiteral("0"), {}, amountMessage},
        {"not a number", QStringLiteral("C1"), LedgerKind::Payment, QStringLiteral("12a"), {}, amountMessage},
        {"negative", QStringLiteral("C1"), LedgerKind::Payment, QStringLiteral("-5"), {}, amountMessage},
        {"too large", QStringLiteral("C1"), LedgerKind::Payment, QStringLiteral("100000000"), {}, amountMessage},
        {"long note", QStringLiteral("C1"), LedgerKind::Payment, QStringLiteral("5"), QString(41, u'字'),
         QStringLiteral("備註最多 40 個字 !!")},
        {"deleted customer", QStringLiteral("C9"), LedgerKind::Payment, QStringLiteral("5"), {},
         QString::fromUtf16(CustomerDeletedMessage)},
    };
    QStringList asked;
    bool answer = false;
    const LedgerQuestion ask = [&](const QString& q) {
        asked << q;
        return answer;
    };
    const QDateTime time(QDate(2024, 5, 6), QTime(7, 8, 9, 10));
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecordLedgerRequest(db(), {c.customer, c.kind, c.amount, c.note, false, {}, time}, ask), c.message);
    }
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(count("LEDGER"), u"0"_qs);

    // No prize is owed: a payout is asked about; No writes nothing, Yes writes it.
    const LedgerRequest payout{QStringLiteral("C1"), LedgerKind::Payout, QStringLiteral(" 200 "), QStringLiteral("現金"),
                               false, QStringLiteral("二號"), time};
    EXPECT_EQ(RecordLedgerRequest(db(), payout, ask), QString());
    EXPECT_EQ(asked, QStringList{QString::fromUtf16(PayoutQuestion)});
    EXPECT_EQ(count("LEDGER"), u"0"_qs);
    answer = true;
    EXPECT_EQ(RecordLedgerRequest(db(), payout, ask), QString());
    const QString note40(40, u'備');
    EXPECT_EQ(RecordLedgerRequest(db(), {QStringLiteral("C1"), LedgerKind::Payment, QStringLiteral("99999999"), note40,
                                         false, {}, time.addMSecs(1)},
                                  ask),
              QString());
    // The payout taken back: the same kind, the other sign, never asked about.
    EXPECT_EQ(RecordLedgerRequest(db(), {QStringLiteral("C1"), LedgerKind::Payout, QStringLiteral("200"),
                                         QStringLiteral("重複輸入"), true, {}, time.addMSecs(2)},
                                  ask),
              QString());
    EXPECT_EQ(RecordLedgerRequest(db(), {QStringLiteral("C1"), LedgerKind::Payment, QStringLiteral("1"), note40, true, {},
                                         time.addMSecs(3)},
                                  ask),
              u"備註最多 37 個字 !!"_qs);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(queryRows(db(), "SELECT ENTRY_TIME, KIND, AMOUNT, NOTE, COUNTER FROM LEDGER ORDER BY ENTRY_TIME"),
              (QStringList{u"20240506070809010|2|200|現金|二號"_qs, u"20240506070809011|1|99999999|"_qs + note40 + u'|',
                           u"20240506070809012|2|-200|更正 重複輸入|"_qs}));
    // Entries in the order written, to the millisecond.
    EXPECT_EQ(account(), (QStringList{u"2024/05/06-07:08:09|派彩|200|0|-200|現金"_qs,
                                      u"2024/05/06-07:08:09|收款|99,999,999|-99,999,999|-200|"_qs + note40,
                                      u"2024/05/06-07:08:09|派彩|-200|-99,999,999|0|更正 重複輸入"_qs,
                                      u"應收 -99,999,999 元，應付獎金 0 元"_qs}));
}

// Two counters record payments for one customer at the same moment: every
// entry lands, and each balance a counter reads after its write holds all of
// its own entries and only whole entries of the other.
TEST_P(LedgerEngineTest, TwoCountersRecordingAtOnceBothLand)
{
    constexpr int Rounds = 20;
    const auto counter = [&](const QString& name, qint64 amount, QString* failure) {
        std::unique_ptr<RecordsDatabase> own = OpenRecords(dir(), failure);
        if (!own)
            return;
        for (int k = 1; k <= Rounds; ++k) {
            const LedgerRequest pay{QStringLiteral("C1"), LedgerKind::Payment, QString::number(amount), {}, false, name,
                                    QDateTime(QDate(2024, 6, 1), QTime(9, 0)).addMSecs(k)};
            if (const QString message = RecordLedgerRequest(*own, pay, [](const QString&) { return true; });
                !message.isEmpty()) {
                *failure = message;
                return;
            }
            // One read: the balance shown and the lines it is made of.
            CustomerLedger ledger;
            if (ReadCustomerLedger(*own, QStringLiteral("C1"), ledger) != RecordsError::None) {
                *failure = QStringLiteral("read failed");
                return;
            }
            const auto mine = std::count_if(ledger.lines.begin(), ledger.lines.end(),
                                            [&](const LedgerLine& l) { return l.amount == static_cast<double>(amount); });
            double paid = 0;
            for (const LedgerLine& l : ledger.lines)
                paid += l.item == LedgerItem::Payment ? l.amount : 0;
            if (mine != k || ledger.owed != -paid || ledger.lines.back().owed != ledger.owed) {
                *failure = QStringLiteral("round %1: %2 own entries, balance %3 for %4 paid").arg(k).arg(mine).arg(ledger.owed).arg(paid);
                return;
            }
        }
    };
    QString failureA;
    QString failureB;
    std::thread a(counter, QStringLiteral("A"), 10, &failureA);
    std::thread b(counter, QStringLiteral("B"), 1000, &failureB);
    a.join();
    b.join();
    EXPECT_EQ(failureA, QString());
    EXPECT_EQ(failureB, QString());
    EXPECT_EQ(count("LEDGER"), QString::number(2 * Rounds));
    EXPECT_EQ(account().last(), u"應收 -20,200 元，應付獎金 0 元"_qs);
}

// Purchases carry the counter that saved them; rows written before (or by
// the single-row insert) carry none. The counter name is [SHOP] COUNTER.
TEST_P(LedgerEngineTest, PurchasesAndEntriesCarryTheCounterName)
{
    buy(QStringLiteral("20240101000000"), {{0, 25, "1234"}, {2, 25, "123"}}, QStringLiteral("二號櫃台"));
    ASSERT_EQ(InsertPurchaseRow(db(), QStringLiteral("C1"), QStringLiteral("20240102000000"), {0, 25, 1, {1, 2, 3, 4}}),
              RecordsError::None);
    EXPECT_EQ(queryRows(db(), "SELECT SAL_DATE, COUNTER FROM CUSTOM_D ORDER BY SAL_DATE, PLAY_SEQ"),
              (QStringList{u"20240101000000|二號櫃台"_qs, u"20240101000000|二號櫃台"_qs, u"20240102000000|"_qs}));

    EXPECT_EQ(ReadCounterName(dir()), QString());
    const QString ini = QDir(dir()).filePath(QStringLiteral("Tavrin.ini"));
    writeFile(ini, fileBytes(ini) + QByteArray("\r\n[SHOP]\r\nNAME = 好運彩券行\r\nCOUNTER =  二號櫃台 \r\n[OTHER]\r\nCOUNTER = x\r\n"));
    EXPECT_EQ(ReadCounterName(dir()), u"二號櫃台"_qs);
}

// The daily limit goes in with the customer, reads back, and an edit keeps
// what the edit boxes hold; a text that is not a whole number is no limit.
TEST_P(LedgerEngineTest, TheDailyLimitIsStoredWithTheCustomer)
{
    GridData grid{2, 5, 1, 0};
    EXPECT_EQ(AddCustomerRecord(db(), grid, {QStringLiteral("C2"), {}, {}, {}, {}, QStringLiteral("5000")}), QString());
    EXPECT_EQ(EditCustomerRecord(db(), grid, {QStringLiteral("C1"), QStringLiteral("新"), {}, {}, {}, QStringLiteral("300")}),
              QString());
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("C3"), {}, {}, {}, {}, QStringLiteral("12.5")}), RecordsError::None);
    std::vector<CustomerRecord> customers;
    ASSERT_EQ(CustomerList(db(), customers), RecordsError::None);
    QStringList limits;
    for (const CustomerRecord& c : customers)
        limits << c.number + u'=' + c.dayLimit;
    EXPECT_EQ(limits, (QStringList{u"C1=300"_qs, u"C2=5000"_qs, u"C3="_qs}));
    EXPECT_EQ(EditCustomerRecord(db(), grid, {QStringLiteral("C1"), QStringLiteral("新"), {}, {}, {}, {}}), QString());
    EXPECT_EQ(db().queryText("SELECT count(*) FROM CUSTOM_H WHERE DAY_LIMIT IS NULL"), u"2"_qs);
}

// A file of the layout before the ledger (schema version 3, made from the
// first layout by the earlier steps) opens: its rows read as before, with no
// counter and no limit, and entries can be written at once.
TEST(LedgerSchemaTest, AFileOfTheEarlierLayoutOpensAndTakesEntries)
{
    QTemporaryDir dir;
    {
        RecordsError error = RecordsError::None;
        auto db = RecordsDatabase::create(RecordsFilePath(dir.path()), ReadDatabasePassword(dir.path()).password, &error);
        ASSERT_NE(db, nullptr);
        for (const char* sql :
             {"CREATE TABLE NUMERIC (VOU_NO INTEGER, NO1 INTEGER, NO2 INTEGER, NO3 INTEGER, NO4 INTEGER)",
              "CREATE TABLE CUSTOM_H (CUSTOM_NO TEXT, CUSTOM_NAME TEXT, TEL1 TEXT, TEL2 TEXT, MEMO1 TEXT)",
              "CREATE TABLE CUSTOM_D (CUSTOM_NO TEXT, SAL_DATE TEXT, PLAY_MODE INTEGER, PLAY_AMT INTEGER,"
              " PLAY_SEQ INTEGER, NO1 INTEGER, NO2 INTEGER, NO3 INTEGER, NO4 INTEGER)",
              "INSERT INTO CUSTOM_H VALUES ('001', '王', '', '', '')",
              "INSERT INTO CUSTOM_D VALUES ('001', '20240101090000', 0, 25, 1, 1, 2, 3, 4)"})
            ASSERT_EQ(db->exec(sql), RecordsError::None) << sql;
        ASSERT_EQ(UpgradeRecordsSchema(*db, SchemaUpgradeSteps(), 3), RecordsError::None);
        ASSERT_EQ(RecordsSchemaVersion(*db), 3);
    }
    QString message;
    auto db = OpenRecords(dir.path(), &message);
    ASSERT_NE(db, nullptr) << message.toStdString();
    EXPECT_EQ(RecordsSchemaVersion(*db), CurrentSchemaVersion);
    EXPECT_EQ(queryRows(*db, "SELECT CUSTOM_NO, SAL_DATE, COUNTER FROM CUSTOM_D"), QStringList{u"001|20240101090000|"_qs});
    EXPECT_EQ(storedCustomerTexts(*db), QStringList{u"001|王|||"_qs});
    std::vector<CustomerRecord> customers;
    ASSERT_EQ(CustomerList(*db, customers), RecordsError::None);
    EXPECT_EQ(customers.at(0).dayLimit, QString());
    ASSERT_EQ(WriteLedgerEntry(*db, {QStringLiteral("001"), QStringLiteral("20240102090000000"), LedgerKind::Payment, 25,
                                     QStringLiteral("更正"), {}}),
              RecordsError::None);
    CustomerLedger ledger;
    ASSERT_EQ(ReadCustomerLedger(*db, QStringLiteral("001"), ledger), RecordsError::None);
    EXPECT_EQ(LedgerBalanceText(ledger), u"應收 0 元，應付獎金 0 元"_qs);
}

} // namespace
