#pragma once

#include "records/RecordsDatabase.h"
#include "records/ServerSettings.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <memory>
#include <unistd.h>

// The connection settings of the private PostgreSQL servers that
// scripts/pgtest.sh starts, from the environment it exports (TAVRIN_PG_*).
// Used by the tests and the benchmarks.

inline bool TestServerAvailable()
{
    return !qEnvironmentVariable("TAVRIN_PG_PORT").isEmpty() && !qEnvironmentVariable("TAVRIN_PG_PASSWORD").isEmpty();
}

// A database of the TLS server, the certificate checked in full; or of the
// server without TLS (sslmode disable), whose processes the tests may kill.
inline ServerSettings TestServerSettings(const QString& database, bool plainServer = false)
{
    ServerSettings s;
    // The server without TLS is reached by its address: only a server on
    // this computer may go without TLS.
    s.host = plainServer ? QStringLiteral("127.0.0.1") : qEnvironmentVariable("TAVRIN_PG_HOST");
    s.port = qEnvironmentVariable(plainServer ? "TAVRIN_PG_PLAIN_PORT" : "TAVRIN_PG_PORT").toInt();
    s.database = database;
    s.user = qEnvironmentVariable("TAVRIN_PG_USER");
    s.password = qEnvironmentVariable("TAVRIN_PG_PASSWORD");
    s.sslMode = plainServer ? QStringLiteral("disable") : QStringLiteral("verify-full");
    s.sslRootCert = plainServer ? QString() : qEnvironmentVariable("TAVRIN_PG_ROOTCERT");
    return s;
}

// A new empty database on a test server, dropped when this goes. Invalid
// when there is no test server or it cannot be created.
class TestDatabase {
public:
    explicit TestDatabase(bool plainServer = false)
        : plain_(plainServer)
    {
        if (!TestServerAvailable())
            return;
        const std::unique_ptr<RecordsDatabase> db = admin();
        // A name of digits and lower-case letters only: it is pasted into the SQL.
        const QString name = QStringLiteral("tavrin_test_%1_%2")
                                 .arg(QString::number(getpid()), QString::number(QRandomGenerator::global()->generate()));
        const QByteArray sql = "CREATE DATABASE " + name.toLatin1() + " TEMPLATE template0 ENCODING 'UTF8'";
        if (db && db->exec(sql.constData()) == RecordsError::None) {
            name_ = name;
            return;
        }
        // The server without TLS restarts whenever a test kills one of its
        // processes: wait for it to take connections again.
        for (int attempt = 0; plainServer && attempt < 100 && name_.isEmpty(); ++attempt) {
            usleep(100 * 1000);
            const std::unique_ptr<RecordsDatabase> again = admin();
            if (again && again->exec(sql.constData()) == RecordsError::None)
                name_ = name;
        }
    }
    ~TestDatabase()
    {
        if (name_.isEmpty())
            return;
        const QByteArray sql = "DROP DATABASE IF EXISTS " + name_.toLatin1() + " WITH (FORCE)";
        if (const std::unique_ptr<RecordsDatabase> db = admin())
            db->exec(sql.constData());
    }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    bool isValid() const { return !name_.isEmpty(); }
    const QString& name() const { return name_; }
    ServerSettings settings() const { return TestServerSettings(name_, plain_); }

    // A connection to the server's own database, for what the tests do besides the records.
    std::unique_ptr<RecordsDatabase> admin() const
    {
        RecordsError error = RecordsError::None;
        return RecordsDatabase::connect(TestServerSettings(QStringLiteral("postgres"), plain_), &error);
    }

private:
    bool plain_;
    QString name_;
};
