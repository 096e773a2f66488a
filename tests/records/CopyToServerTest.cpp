#include "records/CopyToServer.h"
#include "records/draws/DrawStore.h"
#include "support/RecordsFixture.h"

#include <QTextStream>

namespace {

// A records file in the program's directory, encrypted with its own
// password, and an empty database on the test server for it.
class CopyToServerTest : public RecordsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestServer::Available() || !TestServer::Required()) << "no test server";
        if (!TestServer::Available())
            GTEST_SKIP() << "no test server (scripts/pgtest.sh start)";
        writeIni(QStringLiteral("[DATABASE]\r\nPASSWORD = file secret\r\n"));
        file_ = OpenRecordsFile(dir(), nullptr);
        ASSERT_NE(file_, nullptr);
    }

    void writeIni(const QString& text) { writeFile(dir() + QStringLiteral("/Tavrin.ini"), text.toUtf8()); }

    // From now on Tavrin.ini names the server; the file keeps its password as FILE_PASSWORD.
    void switchToServer()
    {
        file_.reset();
        server_ = std::make_unique<TestDatabase>();
        ASSERT_TRUE(server_->isValid());
        TestServer::WriteSettings(dir(), server_->settings());
        QFile ini(dir() + QStringLiteral("/Tavrin.ini"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("FILE_PASSWORD = file secret\r\n");
    }

    std::unique_ptr<RecordsDatabase> openServer()
    {
        QString message;
        std::unique_ptr<RecordsDatabase> db = OpenRecords(dir(), &message);
        EXPECT_NE(db, nullptr) << message.toStdString();
        return db;
    }

    // Every row the windows can read, as text.
    static QStringList contents(RecordsDatabase& db)
    {
        QStringList out;
        std::vector<CustomerRecord> customers;
        EXPECT_EQ(CustomerList(db, customers), RecordsError::None);
        for (const CustomerRecord& c : customers) {
            out << QStringList{c.number, c.name, c.tel1, c.tel2, c.memo, c.dayLimit}.join(u'|');
            std::vector<PurchaseSummary> purchases;
            EXPECT_EQ(PurchaseList(db, c.number, purchases), RecordsError::None);
            for (const PurchaseSummary& p : purchases) {
                std::vector<StoredBet> rows;
                EXPECT_EQ(PurchaseRows(db, c.number, p.salDate, rows), RecordsError::None);
                for (const StoredBet& b : rows)
                    out << QStringList{b.customerNo, b.salDate, b.playMode, b.playAmt, b.playSeq, b.digits[0],
                                       b.digits[1], b.digits[2], b.digits[3]}
                               .join(u'|');
            }
        }
        std::vector<DrawRecord> draws;
        EXPECT_EQ(DrawList(db, draws), RecordsError::None);
        for (const DrawRecord& d : draws)
            out << d.vouNo + u'|' + d.digits[0] + d.digits[1] + d.digits[2] + d.digits[3];
        // The draws of both games with their dates.
        std::vector<StoredDraw> periods;
        EXPECT_EQ(ListDrawPeriods(db, periods), RecordsError::None);
        for (const StoredDraw& d : periods)
            out << QStringList{d.vouNo, d.date, d.star4, d.star3}.join(u'|');
        out << queryRows(db, "SELECT CUSTOM_NO, ENTRY_TIME, KIND, AMOUNT, NOTE, COUNTER FROM LEDGER ORDER BY ENTRY_TIME");
        return out;
    }

    std::unique_ptr<RecordsDatabase> file_;
    std::unique_ptr<TestDatabase> server_;
};

TEST_F(CopyToServerTest, CopiesEveryRowInOneGoAndReportsTheCounts)
{
    ASSERT_EQ(InsertCustomer(*file_, {QStringLiteral("O'Brien"), QStringLiteral("王小明"), QStringLiteral("02-1234"),
                                      {}, QStringLiteral("a, \"b\"\r\n🎲")}),
              RecordsError::None);
    ASSERT_EQ(InsertCustomer(*file_, {QStringLiteral("C2"), {}, {}, {}, {}, QStringLiteral("3000")}), RecordsError::None);
    ASSERT_EQ(file_->exec("INSERT INTO CUSTOM_H (CUSTOM_NO) VALUES ('N')"), RecordsError::None); // Nulls
    ASSERT_EQ(SavePurchase(*file_, makePurchase(QStringLiteral("O'Brien"), QStringLiteral("20240102030405"), 5000)),
              RecordsError::None);
    ASSERT_EQ(InsertPurchaseRow(*file_, QStringLiteral("C2"), QStringLiteral("20240102030406"), {3, 12.5, 1, {1, 2, 0, 0}}),
              RecordsError::None);
    ASSERT_EQ(InsertDraw(*file_, 113000208, {0, 4, 9, 8}), RecordsError::None);
    ASSERT_EQ(file_->exec("INSERT INTO NUMERIC (VOU_NO) VALUES (93001)"), RecordsError::None);
    ASSERT_EQ(StoreDrawPeriod(*file_, {113000209, QStringLiteral("2024-09-02"), QStringLiteral("1234"),
                                       QStringLiteral("567")}),
              RecordsError::None);
    ASSERT_EQ(file_->exec("INSERT INTO LEDGER (CUSTOM_NO, ENTRY_TIME, KIND, AMOUNT, NOTE, COUNTER)"
                          " VALUES ('001', '20240903101500123', 1, 500, '更正', '二號櫃台')"),
              RecordsError::None);
    const QStringList inFile = contents(*file_);
    switchToServer();

    QString report;
    ASSERT_EQ(RunCopyRecordsToServer(dir(), &report), 0) << report.toStdString();
    EXPECT_EQ(report, QStringLiteral("已將 4star.mdb 複製到伺服器,筆數相符:\r\nNUMERIC 3\r\nCUSTOM_H 3\r\nCUSTOM_D 5001\r\n"
                              "DRAW_RESULT 2\r\nLEDGER 1"));
    const std::unique_ptr<RecordsDatabase> server = openServer();
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(contents(*server), inFile);
    EXPECT_TRUE(inFile.contains(QStringLiteral("113000209|2024-09-02|1234|567")));
    EXPECT_EQ(server->queryText("SELECT count(*) FROM CUSTOM_H WHERE CUSTOM_NAME IS NULL"), QStringLiteral("1"));

    // A second copy finds records on the server and changes nothing.
    ASSERT_EQ(InsertCustomer(*server, {QStringLiteral("added at a counter"), {}, {}, {}, {}}), RecordsError::None);
    const QStringList before = contents(*server);
    EXPECT_EQ(RunCopyRecordsToServer(dir(), &report), 1);
    EXPECT_TRUE(report.contains(QStringLiteral("已經有資料"))) << report.toStdString();
    EXPECT_EQ(contents(*server), before);
}

TEST_F(CopyToServerTest, RefusalsNameTheirCauseAndWriteNothing)
{
    // The file may hold a customer number twice; the server's key may not.
    ASSERT_EQ(InsertDraw(*file_, 93001, {1, 2, 3, 4}), RecordsError::None);
    ASSERT_EQ(InsertCustomer(*file_, {QStringLiteral("A1"), QStringLiteral("one"), {}, {}, {}}), RecordsError::None);
    ASSERT_EQ(InsertCustomer(*file_, {QStringLiteral("A1"), QStringLiteral("two"), {}, {}, {}}), RecordsError::None);
    switchToServer();
    QString report;
    EXPECT_EQ(RunCopyRecordsToServer(dir(), &report), 1);
    EXPECT_TRUE(report.contains(QStringLiteral("重複"))) << report.toStdString();
    const std::unique_ptr<RecordsDatabase> server = openServer();
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->queryText("SELECT count(*) FROM NUMERIC"), QStringLiteral("0")) << "copied before the refusal";

    // Another program added a column whose name is not a plain name.
    file_ = OpenRecordsFile(dir(), nullptr);
    ASSERT_NE(file_, nullptr);
    ASSERT_EQ(file_->exec("ALTER TABLE NUMERIC ADD COLUMN \"X) VALUES (1); --\" INTEGER"), RecordsError::None);
    file_.reset();
    EXPECT_EQ(RunCopyRecordsToServer(dir(), &report), 1);
    EXPECT_EQ(report, QStringLiteral("4star.mdb 的 NUMERIC 有無法複製的欄位名稱 X) VALUES (1); --,資料未複製 !"));
    EXPECT_EQ(server->queryText("SELECT count(*) FROM NUMERIC"), QStringLiteral("0"));

    // A wrong file password, a missing file and a missing server setting.
    QFile ini(dir() + QStringLiteral("/Tavrin.ini"));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("FILE_PASSWORD = wrong\r\n");
    ini.close();
    EXPECT_EQ(RunCopyRecordsToServer(dir(), &report), 1);
    EXPECT_EQ(report, RecordsErrorMessage(RecordsError::WrongPasswordOrDamaged));
    ASSERT_TRUE(QFile::remove(dbPath()));
    EXPECT_EQ(RunCopyRecordsToServer(dir(), &report), 1);
    EXPECT_EQ(report, RecordsErrorMessage(RecordsError::CannotOpen));
    EXPECT_FALSE(QFile::exists(dbPath())) << "the copy made a file";
    writeIni(QStringLiteral("[DATABASE]\r\nPASSWORD = file secret\r\n"));
    EXPECT_EQ(RunCopyRecordsToServer(dir(), &report), 1);
    EXPECT_TRUE(report.contains(QStringLiteral("SERVER"))) << report.toStdString();
}

} // namespace
