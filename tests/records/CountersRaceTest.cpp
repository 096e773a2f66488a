// Two counters changing the same customer or draw at the same moment, each
// through its own connection: whatever the order, a delete takes everything
// with it, an edit never brings back what was deleted, and each counter is
// told what happened.
#include "records/CustomerActions.h"
#include "records/draws/DrawActions.h"
#include "records/draws/DrawPeriodActions.h"
#include "records/draws/DrawStore.h"
#include "support/RecordsFixture.h"

#include <QDeadlineTimer>
#include <QThread>

#include <functional>
#include <latch>
#include <thread>

namespace {

const QString CustomerEditMissing = QStringLiteral("客戶編號不存在,\r\n不可修改 !!");
const QString CustomerDeleteMissing = QStringLiteral("客戶編號不存在,\r\n不可刪除 !!");
const QString DrawEditMissing = QStringLiteral("開獎期數不存在,不可修改 !!");

class CountersRaceTest : public RecordsTest {
protected:
    std::unique_ptr<RecordsDatabase> counter()
    {
        QString message;
        std::unique_ptr<RecordsDatabase> db = OpenRecords(dir(), &message);
        EXPECT_NE(db, nullptr) << message.toStdString();
        return db;
    }

    // Runs the actions at once, each on a thread of its own.
    static void atOnce(const std::vector<std::function<void()>>& actions)
    {
        std::latch start(static_cast<std::ptrdiff_t>(actions.size()));
        std::vector<std::thread> threads;
        for (const auto& action : actions)
            threads.emplace_back([&] {
                start.arrive_and_wait();
                action();
            });
        for (std::thread& thread : threads)
            thread.join();
    }

    QString rowsOf(const char* table, const QString& customerNo)
    {
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table + " WHERE CUSTOM_NO = ?";
        Statement stmt(db(), sql.constData());
        stmt.bind(1, customerNo);
        return stmt.step() == Statement::Step::Row ? stmt.text(0) : QStringLiteral("?");
    }

    // Each period's 4星彩 digits as NUMERIC and DRAW_RESULT hold them, and its 3星彩 digits.
    QStringList periodRows(qint64 vouNo)
    {
        QStringList out;
        const QString key = QString::number(vouNo);
        for (const char* sql : {"SELECT NO1, NO2, NO3, NO4 FROM NUMERIC WHERE VOU_NO = ?",
                                "SELECT GAME, DRAW_DATE, DIGITS FROM DRAW_RESULT WHERE VOU_NO = ? ORDER BY GAME"}) {
            Statement stmt(db(), sql);
            stmt.bind(1, key.toDouble());
            while (stmt.step() == Statement::Step::Row) {
                QStringList cells;
                for (int c = 0; c < stmt.columnCount(); ++c)
                    cells << stmt.text(c);
                out << cells.join(u'|');
            }
        }
        return out;
    }
};

using CountersRaceEngineTest = OnBothEngines<CountersRaceTest>;
TAVRIN_ON_BOTH_ENGINES(CountersRaceEngineTest);

// A delete, an edit and a save of the same customer at three counters: the
// customer is gone with every purchase, the edit finds it or is told it is
// missing, the save writes for it or is told it was deleted.
TEST_P(CountersRaceEngineTest, ADeleteRacingAnEditAndASaveLeavesNoCustomerAndNoPurchase)
{
    constexpr int Rounds = 30;
    const auto deleting = counter();
    const auto editing = counter();
    const auto saving = counter();
    ASSERT_TRUE(deleting && editing && saving);
    for (int n = 0; n < Rounds; ++n) {
        SCOPED_TRACE(n);
        const QString number = QStringLiteral("R%1").arg(n);
        ASSERT_EQ(InsertCustomer(db(), {number, QStringLiteral("舊"), {}, {}, {}}), RecordsError::None);
        ASSERT_EQ(SavePurchase(db(), makePurchase(number, QStringLiteral("20240102030405"), 3)), RecordsError::None);
        QString deleted;
        QString edited;
        RecordsError saved = RecordsError::StatementFailed;
        atOnce({[&] {
                    GridData grid(2, 5, 1, 0);
                    deleted = DeleteCustomerRecord(*deleting, grid, {number, {}, {}, {}, {}},
                                                   [](const QString&) { return true; });
                },
                [&] {
                    GridData grid(2, 5, 1, 0);
                    edited = EditCustomerRecord(*editing, grid, {number, QStringLiteral("新"), {}, {}, {}});
                },
                [&] { saved = SaveCustomerPurchase(*saving, makePurchase(number, QStringLiteral("20240102030406"), 5)); }});
        EXPECT_EQ(deleted, QString());
        EXPECT_TRUE(edited.isEmpty() || edited == CustomerEditMissing) << edited.toStdString();
        EXPECT_TRUE(saved == RecordsError::None || saved == RecordsError::CustomerMissing);
        EXPECT_EQ(rowsOf("CUSTOM_H", number), QStringLiteral("0"));
        EXPECT_EQ(rowsOf("CUSTOM_D", number), QStringLiteral("0"));
    }
}

// Two edits of one customer at once: both are made, one after the other, and
// the customer holds the texts of one of them whole.
TEST_P(CountersRaceEngineTest, TwoEditsOfOneCustomerAreBothMadeAndOneOfThemStays)
{
    constexpr int Rounds = 20;
    const auto first = counter();
    const auto second = counter();
    ASSERT_TRUE(first && second);
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("E1"), QStringLiteral("舊"), {}, {}, {}}), RecordsError::None);
    for (int n = 0; n < Rounds; ++n) {
        SCOPED_TRACE(n);
        QString a;
        QString b;
        atOnce({[&] {
                    GridData grid(2, 5, 1, 0);
                    a = EditCustomerRecord(*first, grid, {QStringLiteral("E1"), QStringLiteral("甲"), QStringLiteral("1"), {}, {}});
                },
                [&] {
                    GridData grid(2, 5, 1, 0);
                    b = EditCustomerRecord(*second, grid, {QStringLiteral("E1"), QStringLiteral("乙"), QStringLiteral("2"), {}, {}});
                }});
        EXPECT_EQ(a, QString());
        EXPECT_EQ(b, QString());
        const QStringList stored = storedCustomerTexts(db());
        EXPECT_TRUE(stored == QStringList{QStringLiteral("E1|甲|1||")} || stored == QStringList{QStringLiteral("E1|乙|2||")})
            << stored.join(u' ').toStdString();
    }
}

// A draw deleted at one counter while another edits it, in 開獎結果 (the edit
// gains a 三星彩 row) or in 輸入開獎號碼: the period is gone from both tables,
// and the edit is made first or told the period is missing.
TEST_P(CountersRaceEngineTest, ADrawDeletedWhileEditedIsGoneFromBothTables)
{
    constexpr int Rounds = 30;
    const auto deleting = counter();
    const auto editing = counter();
    ASSERT_TRUE(deleting && editing);
    for (int n = 0; n < Rounds; ++n) {
        SCOPED_TRACE(n);
        const qint64 vouNo = 113000100 + n;
        const QString text = QString::number(vouNo);
        ASSERT_EQ(StoreDrawPeriod(db(), {vouNo, QStringLiteral("2024-05-01"), QStringLiteral("1234"), {}}),
                  RecordsError::None);
        QString deleted;
        QString edited;
        const bool inDrawsWindow = n % 2 == 0;
        atOnce({[&] { deleted = DeleteDrawPeriodOf(*deleting, {text, {}, {}, {}}); },
                [&] {
                    GridData grid(2, 5, 1, 0);
                    edited = inDrawsWindow
                        ? EditDrawPeriod(*editing, {text, QStringLiteral("2024-05-01"), QStringLiteral("5678"),
                                                    QStringLiteral("567")})
                        : EditDrawResult(*editing, grid, text,
                                         {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
                }});
        EXPECT_EQ(deleted, QString());
        EXPECT_TRUE(edited.isEmpty() || edited == DrawEditMissing) << edited.toStdString();
        EXPECT_EQ(periodRows(vouNo), QStringList());
    }
}

// Two edits of one draw at once: both are made, and both tables hold the
// digits of the same one.
TEST_P(CountersRaceEngineTest, TwoEditsOfOneDrawLeaveBothTablesWithTheSameEdit)
{
    constexpr int Rounds = 20;
    const auto first = counter();
    const auto second = counter();
    ASSERT_TRUE(first && second);
    const qint64 vouNo = 113000200;
    ASSERT_EQ(StoreDrawPeriod(db(), {vouNo, QStringLiteral("2024-05-01"), QStringLiteral("1234"), {}}),
              RecordsError::None);
    for (int n = 0; n < Rounds; ++n) {
        SCOPED_TRACE(n);
        QString a;
        QString b;
        atOnce({[&] {
                    a = EditDrawPeriod(*first, {QString::number(vouNo), QStringLiteral("2024-05-01"),
                                                QStringLiteral("1111"), QStringLiteral("111")});
                },
                [&] {
                    GridData grid(2, 5, 1, 0);
                    b = EditDrawResult(*second, grid, QString::number(vouNo),
                                       {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")});
                }});
        EXPECT_EQ(a, QString());
        EXPECT_EQ(b, QString());
        const QStringList rows = periodRows(vouNo);
        EXPECT_TRUE(rows == (QStringList{QStringLiteral("1|1|1|1"), QStringLiteral("3|2024-05-01|111"), QStringLiteral("4|2024-05-01|1111")}) ||
                    rows == (QStringList{QStringLiteral("2|2|2|2"), QStringLiteral("3|2024-05-01|111"), QStringLiteral("4|2024-05-01|2222")}))
            << rows.join(u' ').toStdString();
    }
}

// The customer deleted at another counter while this one's question is open:
// the delete is refused as for a missing customer; edited meanwhile, the
// edited customer goes with its purchases.
TEST_P(CountersRaceEngineTest, WhatAnotherCounterDidDuringTheDeleteQuestionIsSeenByTheDelete)
{
    const auto other = counter();
    ASSERT_TRUE(other);
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("Q1"), QStringLiteral("舊"), {}, {}, {}}), RecordsError::None);
    ASSERT_EQ(SavePurchase(db(), makePurchase(QStringLiteral("Q1"), QStringLiteral("20240102030405"), 3)),
              RecordsError::None);
    GridData grid(2, 5, 1, 0);
    const QString edited = DeleteCustomerRecord(db(), grid, {QStringLiteral("Q1"), {}, {}, {}, {}}, [&](const QString&) {
        GridData otherGrid(2, 5, 1, 0);
        EXPECT_EQ(EditCustomerRecord(*other, otherGrid, {QStringLiteral("Q1"), QStringLiteral("新"), {}, {}, {}}), QString());
        return true;
    });
    EXPECT_EQ(edited, QString());
    EXPECT_EQ(rowsOf("CUSTOM_H", QStringLiteral("Q1")), QStringLiteral("0"));
    EXPECT_EQ(rowsOf("CUSTOM_D", QStringLiteral("Q1")), QStringLiteral("0"));

    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("Q2"), QStringLiteral("舊"), {}, {}, {}}), RecordsError::None);
    const QString deleted = DeleteCustomerRecord(db(), grid, {QStringLiteral("Q2"), {}, {}, {}, {}}, [&](const QString&) {
        EXPECT_EQ(DeleteCustomerWithPurchases(*other, QStringLiteral("Q2")), RecordsError::None);
        return true;
    });
    EXPECT_EQ(deleted, CustomerDeleteMissing);
}

// On a server, the other counter's change is held open while this counter's
// action waits for its rows, so the order is sure: the action must see the
// committed change, not what it read before waiting.
class HeldChangeTest : public CountersRaceTest {
protected:
    void SetUp() override { useServer(); }

    // Waits until a connection of the test database waits for a row lock.
    void untilOneWaits()
    {
        const QDeadlineTimer deadline(10000);
        const auto admin = serverDatabase()->admin();
        ASSERT_NE(admin, nullptr);
        Statement stmt(*admin, "SELECT count(*) FROM pg_stat_activity WHERE datname = ? AND wait_event_type = 'Lock'");
        stmt.bind(1, serverDatabase()->name());
        while (!deadline.hasExpired()) {
            stmt.reset();
            if (stmt.step() == Statement::Step::Row && stmt.text(0) != u"0")
                return;
            QThread::msleep(10);
        }
        FAIL() << "no counter waits for the held rows";
    }

    // Holds `held` open on another counter while `action` runs, then commits.
    void whileHeld(const std::vector<const char*>& held, const std::function<void()>& action)
    {
        const auto other = counter();
        ASSERT_NE(other, nullptr);
        Transaction pending(*other);
        for (const char* sql : held)
            ASSERT_EQ(other->exec(sql), RecordsError::None) << sql;
        std::thread acting(action);
        untilOneWaits();
        EXPECT_EQ(pending.commit(), RecordsError::None);
        acting.join();
    }
};

TEST_F(HeldChangeTest, AnEditWaitingOnADeleteIsToldTheCustomerIsMissing)
{
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("H1"), QStringLiteral("舊"), {}, {}, {}}), RecordsError::None);
    ASSERT_EQ(SavePurchase(db(), makePurchase(QStringLiteral("H1"), QStringLiteral("20240102030405"), 3)),
              RecordsError::None);
    QString edited;
    whileHeld({"DELETE FROM CUSTOM_H WHERE CUSTOM_NO = 'H1'", "DELETE FROM CUSTOM_D WHERE CUSTOM_NO = 'H1'"}, [&] {
        GridData grid(2, 5, 1, 0);
        edited = EditCustomerRecord(db(), grid, {QStringLiteral("H1"), QStringLiteral("新"), {}, {}, {}});
    });
    EXPECT_EQ(edited, CustomerEditMissing);
    EXPECT_EQ(count("CUSTOM_H"), QStringLiteral("0"));
}

TEST_F(HeldChangeTest, ADeleteWaitingOnAnEditOfADrawTakesTheRowsTheEditAdded)
{
    ASSERT_EQ(StoreDrawPeriod(db(), {113000300, QStringLiteral("2024-05-01"), QStringLiteral("1234"), {}}),
              RecordsError::None);
    QString deleted;
    whileHeld({"UPDATE NUMERIC SET NO1 = 9 WHERE VOU_NO = 113000300",
               "UPDATE DRAW_RESULT SET DIGITS = '9234' WHERE VOU_NO = 113000300 AND GAME = 4",
               "INSERT INTO DRAW_RESULT (VOU_NO, GAME, DRAW_DATE, DIGITS) VALUES (113000300, 3, '2024-05-01', '234')"},
              [&] { deleted = DeleteDrawPeriodOf(db(), {QStringLiteral("113000300"), {}, {}, {}}); });
    EXPECT_EQ(deleted, QString());
    EXPECT_EQ(periodRows(113000300), QStringList());
}

TEST_F(HeldChangeTest, AnEditWaitingOnADeleteOfADrawDoesNotBringItBack)
{
    ASSERT_EQ(StoreDrawPeriod(db(), {113000301, QStringLiteral("2024-05-01"), QStringLiteral("1234"), QStringLiteral("234")}),
              RecordsError::None);
    QString edited;
    whileHeld({"DELETE FROM NUMERIC WHERE VOU_NO = 113000301", "DELETE FROM DRAW_RESULT WHERE VOU_NO = 113000301"},
              [&] {
                  edited = EditDrawPeriod(db(), {QStringLiteral("113000301"), QStringLiteral("2024-05-01"),
                                                 QStringLiteral("5678"), QStringLiteral("678")});
              });
    EXPECT_EQ(edited, DrawEditMissing);
    EXPECT_EQ(periodRows(113000301), QStringList());
}

} // namespace
