// A server that stops answering, something else on its port, a server
// starting up, a user without rights, a schema of the user's own name, text
// the server cannot store: each has its own message and changes nothing.
#include "records/CustomerActions.h"
#include "records/RecordsSchema.h"
#include "support/LoopbackListener.h"
#include "support/RecordsFixture.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <atomic>
#include <thread>
#include <unistd.h>

namespace {

class ServerFaultsTest : public RecordsTest {
protected:
    void SetUp() override { useServer(); }

    // A second connection as the window's, with the settings changed.
    std::unique_ptr<RecordsDatabase> connect(const std::function<void(ServerSettings&)>& change, RecordsError* error)
    {
        ServerSettings settings = serverDatabase()->settings();
        change(settings);
        return RecordsDatabase::connect(settings, error);
    }

    // Opens the records as a window does, Tavrin.ini written with the change.
    RecordsError openWith(const std::function<void(ServerSettings&)>& change, QString* message)
    {
        ServerSettings settings = serverDatabase()->settings();
        change(settings);
        TestServer::WriteSettings(dir(), settings);
        RecordsError code = RecordsError::None;
        const std::unique_ptr<RecordsDatabase> db = OpenRecords(dir(), message, &code);
        EXPECT_EQ(db == nullptr, code != RecordsError::None);
        return code;
    }
};

// A port on 127.0.0.1 where something answers every connection with the
// given bytes, then closes it.
class FakeService {
public:
    explicit FakeService(QByteArray reply)
        : reply_(std::move(reply))
    {
        socket_ = ListenOnLoopback(port_);
        thread_ = std::thread([this] {
            for (;;) {
                const int client = ::accept(socket_, nullptr, nullptr);
                if (client < 0 || stop_)
                    break;
                char request[1024];
                if (::read(client, request, sizeof request) > 0)
                    (void)!::write(client, reply_.constData(), static_cast<size_t>(reply_.size()));
                ::close(client);
            }
        });
    }
    ~FakeService()
    {
        stop_ = true;
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        thread_.join();
    }
    int port() const { return port_; }

private:
    QByteArray reply_;
    int socket_ = -1;
    int port_ = 0;
    std::atomic_bool stop_{false};
    std::thread thread_;
};

// The server's error message as a backend sends it before any other message.
QByteArray errorResponse(const char* code, const char* text)
{
    QByteArray fields;
    for (const auto& [type, value] : {std::pair{'S', "FATAL"}, {'V', "FATAL"}, {'C', code}, {'M', text}}) {
        fields += type;
        fields += value;
        fields += '\0';
    }
    fields += '\0';
    const quint32 length = static_cast<quint32>(fields.size() + 4);
    QByteArray out(1, 'E');
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((length >> shift) & 0xFF);
    return out + fields;
}

TEST_F(ServerFaultsTest, ServicesThatAreNoReadyServerHaveTheirOwnMessages)
{
    // A web server answers the TLS request with its own text.
    FakeService web("HTTP/1.1 400 Bad Request\r\n\r\n");
    // A server still starting: without TLS on this computer, so it is asked at once.
    FakeService starting(errorResponse("57P03", "the database system is starting up"));
    ASSERT_NE(web.port(), 0);
    ASSERT_NE(starting.port(), 0);
    const struct {
        const char* name;
        int port;
        const char* sslMode;
        RecordsError expected;
    } cases[] = {
        {"another service", web.port(), "require", RecordsError::ServerNotDatabase},
        {"starting up", starting.port(), "disable", RecordsError::ServerStarting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        EXPECT_EQ(openWith(
                      [&](ServerSettings& s) {
                          s.host = QStringLiteral("127.0.0.1");
                          s.port = c.port;
                          s.sslMode = QString::fromLatin1(c.sslMode);
                          s.sslRootCert.clear();
                      },
                      &message),
                  c.expected);
        EXPECT_EQ(message, RecordsErrorMessage(c.expected));
    }
    EXPECT_NE(RecordsErrorMessage(RecordsError::ServerNotDatabase), RecordsErrorMessage(RecordsError::ServerTlsRefused));
}

// SSLMODE values that would let the password travel unencrypted are refused
// before the server is asked, naming the setting; on this computer disable
// is allowed.
TEST_F(ServerFaultsTest, UnsafeOrMisspelledSslModesAreRefusedNamingTheSetting)
{
    const struct {
        const char* host;
        const char* mode;
        bool refused;
    } cases[] = {
        {"localhost", "disable", true}, {"localhost", "prefer", true}, {"localhost", "allow", true},
        {"localhost", "verify_full", true}, {"127.0.0.1", "prefer", true}, {"localhost", "verify-full", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " " + c.mode);
        QString message;
        const RecordsError code = openWith(
            [&](ServerSettings& s) {
                s.host = QString::fromLatin1(c.host);
                s.sslMode = QString::fromLatin1(c.mode);
            },
            &message);
        EXPECT_EQ(code, c.refused ? RecordsError::ServerSettingRefused : RecordsError::None);
        if (c.refused) {
            EXPECT_TRUE(message.contains(QStringLiteral("SSLMODE = ") + QString::fromLatin1(c.mode)))
                << message.toStdString();
        }
    }
    // The server without TLS on this computer, by its address. Other tests
    // kill its processes, and it then restarts: the setting is never refused,
    // and the connection is made once the server takes connections again.
    const TestDatabase plain(true);
    ASSERT_TRUE(plain.isValid());
    RecordsError error = RecordsError::None;
    std::unique_ptr<RecordsDatabase> connected;
    for (int attempt = 0; attempt < 100 && !connected; ++attempt) {
        connected = RecordsDatabase::connect(plain.settings(), &error);
        ASSERT_NE(error, RecordsError::ServerSettingRefused);
        if (!connected)
            usleep(100 * 1000);
    }
    EXPECT_NE(connected, nullptr);
    EXPECT_EQ(error, RecordsError::None);
}

// The server process stops (SIGSTOP) while the window works: each statement
// gives up after the timeout, says so, and nothing of the change stays;
// the connection is closed, so the next action says it is gone.
TEST_F(ServerFaultsTest, AStalledServerIsGivenUpAfterTheTimeoutAndNothingIsWritten)
{
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("S1"), QStringLiteral("舊"), {}, {}, {}}), RecordsError::None);
    RecordsError error = RecordsError::None;

    struct Case {
        const char* name;
        std::function<RecordsError(RecordsDatabase&)> action;
    };
    const Case cases[] = {
        {"a save",
         [](RecordsDatabase& db) {
             return SaveCustomerPurchase(db, makePurchase(QStringLiteral("S1"), QStringLiteral("20240102030405"), 2000));
         }},
        {"a read",
         [](RecordsDatabase& db) {
             std::vector<CustomerRecord> list;
             return CustomerList(db, list);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<RecordsDatabase> stalled = connect([](ServerSettings& s) { s.timeoutMs = 1000; }, &error);
        ASSERT_NE(stalled, nullptr);
        const pid_t pid = stalled->queryText("SELECT pg_backend_pid()").toInt();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid, SIGSTOP), 0);
        // The process goes on in any case, so that a hang shows as a failure.
        std::atomic_bool done{false};
        std::thread resume([&] {
            const QDeadlineTimer limit(20000);
            while (!done && !limit.hasExpired())
                QThread::msleep(20);
            ::kill(pid, SIGCONT);
        });
        QElapsedTimer timer;
        timer.start();
        const RecordsError outcome = c.action(*stalled);
        const qint64 took = timer.elapsed();
        done = true;
        resume.join();
        EXPECT_EQ(outcome, RecordsError::ServerNoAnswer);
        EXPECT_LT(took, 15000) << "the action waited for the stalled process";
        EXPECT_EQ(stalled->exec("SELECT 1"), RecordsError::ServerGone);
    }
    EXPECT_EQ(RecordsErrorMessage(RecordsError::ServerNoAnswer), QStringLiteral("資料庫伺服器沒有回應,資料未變更 !"));
    // The server has ended the stalled connections once they went on.
    const QDeadlineTimer settle(10000);
    while (!settle.hasExpired() &&
           db().queryText("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()") != u"1")
        QThread::msleep(20);
    EXPECT_EQ(count("CUSTOM_D"), QStringLiteral("0"));
}

// A statement the server works on for longer than the timeout (a slow
// trigger here) is cancelled, and the transaction it belonged to writes nothing.
TEST_F(ServerFaultsTest, AStatementOverTheTimeoutIsCancelledAndItsTransactionWritesNothing)
{
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("S1"), QStringLiteral("舊"), {}, {}, {}}), RecordsError::None);
    exec("CREATE FUNCTION tavrin_slow() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN PERFORM pg_sleep(30); RETURN NEW; END $$");
    exec("CREATE TRIGGER slow BEFORE INSERT ON CUSTOM_D FOR EACH ROW EXECUTE FUNCTION tavrin_slow()");
    RecordsError error = RecordsError::None;
    const std::unique_ptr<RecordsDatabase> window = connect([](ServerSettings& s) { s.timeoutMs = 1000; }, &error);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SaveCustomerPurchase(*window, makePurchase(QStringLiteral("S1"), QStringLiteral("20240102030405"), 3)),
              RecordsError::ServerNoAnswer);
    exec("DROP TRIGGER slow ON CUSTOM_D");
    EXPECT_EQ(count("CUSTOM_D"), QStringLiteral("0"));
}

// A role without rights on the records tables is told so, not that the
// records cannot be reached.
TEST_F(ServerFaultsTest, AUserWithoutRightsOnTheTablesIsToldSo)
{
    ASSERT_EQ(CheckRecordsSchema(db()), RecordsError::None);
    const QString role = QStringLiteral("tavrin_clerk_%1").arg(QRandomGenerator::global()->generate());
    const QString password = QStringLiteral("pw%1").arg(QRandomGenerator::global()->generate());
    const auto admin = serverDatabase()->admin();
    ASSERT_NE(admin, nullptr);
    const QByteArray create = "CREATE ROLE " + role.toLatin1() + " LOGIN PASSWORD '" + password.toLatin1() + "'";
    ASSERT_EQ(admin->exec(create.constData()), RecordsError::None);
    QString message;
    const RecordsError code = openWith(
        [&](ServerSettings& s) {
            s.user = role;
            s.password = password;
        },
        &message);
    const QByteArray drop = "DROP ROLE " + role.toLatin1();
    EXPECT_EQ(code, RecordsError::ServerNoRights) << message.toStdString();
    EXPECT_EQ(message, RecordsErrorMessage(RecordsError::ServerNoRights));
    EXPECT_EQ(admin->exec(drop.constData()), RecordsError::None);
}

// The user owns a schema of its own name, which the server's default search
// path puts first: the records are still those of the schema public. A
// schema named in Tavrin.ini holds records of its own; a missing one is told.
TEST_F(ServerFaultsTest, TheRecordsAreInTheirSchemaWhateverSchemasTheUserOwns)
{
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("P1"), QStringLiteral("公"), {}, {}, {}}), RecordsError::None);
    const QByteArray own = "CREATE SCHEMA " + qEnvironmentVariable("TAVRIN_PG_USER").toLatin1();
    exec(own.constData());
    exec("CREATE SCHEMA shop2");
    QString message;
    ASSERT_EQ(openWith([](ServerSettings&) {}, &message), RecordsError::None) << message.toStdString();
    const auto again = OpenRecords(dir(), &message);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(storedCustomerTexts(*again), QStringList{QStringLiteral("P1|公|||")});

    ASSERT_EQ(openWith([](ServerSettings& s) { s.schema = QStringLiteral("shop2"); }, &message), RecordsError::None);
    const auto shop2 = OpenRecords(dir(), &message);
    ASSERT_NE(shop2, nullptr);
    EXPECT_EQ(storedCustomerTexts(*shop2), QStringList());
    ASSERT_EQ(InsertCustomer(*shop2, {QStringLiteral("P2"), {}, {}, {}, {}}), RecordsError::None);
    EXPECT_EQ(db().queryText("SELECT count(*) FROM shop2.CUSTOM_H"), QStringLiteral("1"));
    EXPECT_EQ(storedCustomerTexts(db()), QStringList{QStringLiteral("P1|公|||")});

    EXPECT_EQ(openWith([](ServerSettings& s) { s.schema = QStringLiteral("no_such"); }, &message),
              RecordsError::ServerSettingRefused);
    EXPECT_TRUE(message.contains(QStringLiteral("SCHEMA = no_such"))) << message.toStdString();
}

// libpq reads a text up to its first NUL: the server refuses such text
// rather than storing it cut short, so two numbers differing after a NUL
// never meet.
TEST_F(ServerFaultsTest, TextHoldingNulIsRefusedNotCutShort)
{
    const QString cut = QStringLiteral("nul") + QChar(u'\0') + QStringLiteral("after");
    EXPECT_EQ(InsertCustomer(db(), {QStringLiteral("N1"), cut, {}, {}, {}}), RecordsError::StatementFailed);
    EXPECT_EQ(InsertCustomer(db(), {cut, {}, {}, {}, {}}), RecordsError::StatementFailed);
    EXPECT_EQ(count("CUSTOM_H"), QStringLiteral("0"));
}

} // namespace
