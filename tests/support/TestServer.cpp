#include "TestServer.h"

#include <QFile>

#include <gtest/gtest.h>

bool TestServer::Available()
{
    return TestServerAvailable();
}

bool TestServer::Required()
{
    return qEnvironmentVariable("TAVRIN_REQUIRE_TEST_SERVER") == u"1";
}

QString TestServer::OtherRootCert()
{
    return qEnvironmentVariable("TAVRIN_PG_OTHER_ROOTCERT");
}

void TestServer::WriteSettings(const QString& programDir, const ServerSettings& s)
{
    QFile file(programDir + QStringLiteral("/Tavrin.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // As the program writes it: the password for its owner only.
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QString text = QStringLiteral("[DATABASE]\r\nSERVER = %1\r\nPORT = %2\r\nNAME = %3\r\nUSER = %4\r\n"
                                        "PASSWORD = %5\r\nSSLMODE = %6\r\nSSLROOTCERT = %7\r\nSCHEMA = %8\r\n"
                                        "TIMEOUT = %9\r\n")
                             .arg(s.host, QString::number(s.port), s.database, s.user, s.password, s.sslMode,
                                  s.sslRootCert, s.schema, QString::number(s.timeoutMs / 1000.0));
    ASSERT_GT(file.write(text.toUtf8()), 0);
}

void DisconnectOthers(const TestDatabase& database)
{
    const std::unique_ptr<RecordsDatabase> db = database.admin();
    ASSERT_NE(db, nullptr);
    Statement stmt(*db, "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE datname = ?");
    stmt.bind(1, database.name());
    ASSERT_EQ(stmt.step(), Statement::Step::Row);
}

void ServerRecords::attach(const QString& programDir, bool plainServer)
{
    if (!TestServer::Available()) {
        if (TestServer::Required())
            FAIL() << "no test server: start one with scripts/pgtest.sh";
        GTEST_SKIP() << "no test server (scripts/pgtest.sh start)";
    }
    database_ = std::make_unique<TestDatabase>(plainServer);
    ASSERT_TRUE(database_->isValid());
    TestServer::WriteSettings(programDir, database_->settings());
}

std::string EngineName(const testing::TestParamInfo<RecordsEngine>& info)
{
    return info.param == RecordsEngine::File ? "File" : "Server";
}

void Refusals::add(RecordsDatabase& db, const char* table, const char* event, const char* when)
{
    const bool file = db.engine() == RecordsEngine::File;
    const QByteArray name = QByteArray("refuse_") + table + '_' + event;
    QByteArray sql = "CREATE TRIGGER " + name + " BEFORE " + event + " ON " + table;
    if (!file) {
        ASSERT_EQ(db.exec("CREATE OR REPLACE FUNCTION tavrin_refuse() RETURNS trigger LANGUAGE plpgsql"
                          " AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$"),
                  RecordsError::None);
        sql += " FOR EACH ROW";
    }
    if (when)
        sql += QByteArray(" WHEN (") + when + ')';
    sql += file ? " BEGIN SELECT RAISE(ABORT, 'refused'); END" : " EXECUTE FUNCTION tavrin_refuse()";
    ASSERT_EQ(db.exec(sql.constData()), RecordsError::None) << sql.constData();
    triggers_.emplace_back(name, table);
}

void Refusals::dropAll(RecordsDatabase& db)
{
    for (const auto& [name, table] : triggers_) {
        QByteArray sql = "DROP TRIGGER " + name;
        if (db.engine() == RecordsEngine::Server)
            sql += " ON " + table;
        EXPECT_EQ(db.exec(sql.constData()), RecordsError::None) << sql.constData();
    }
    triggers_.clear();
}
