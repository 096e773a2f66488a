#include "base/GridData.h"
#include "records/CustomerActions.h"
#include "records/draws/DrawPeriodActions.h"
#include "records/draws/DrawActions.h"
#include "records/RecordsSchema.h"
#include "support/LoopbackListener.h"
#include "support/RecordsFixture.h"

#include <QElapsedTimer>
#include <QThread>

#include <set>

#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <functional>
#include <thread>
#include <unistd.h>


namespace {

// Tests of what only the server has: connection faults, unique keys, other
// counters at the same moment.
class ServerTest : public RecordsTest {
protected:
    void SetUp() override { useServer(); }

    // Opens the records as a window does, with the test's Tavrin.ini changed.
    RecordsError openWith(const std::function<void(ServerSettings&)>& change, QString* message = nullptr)
    {
        ServerSettings settings = serverDatabase()->settings();
        change(settings);
        TestServer::WriteSettings(dir(), settings);
        RecordsError code = RecordsError::None;
        QString text;
        const std::unique_ptr<RecordsDatabase> db = OpenRecords(dir(), &text, &code);
        EXPECT_EQ(db == nullptr, code != RecordsError::None);
        EXPECT_TRUE(settings.password.isEmpty() || !text.contains(settings.password)) << "the message shows the password";
        if (message)
            *message = text;
        return code;
    }

    // Returns once a connection to the test's database waits for a lock
    // another one holds (at most 10 s), asked on a connection of its own.
    void waitForALockWait()
    {
        QString error;
        const std::unique_ptr<RecordsDatabase> watcher = OpenRecords(dir(), &error);
        ASSERT_NE(watcher, nullptr) << error.toStdString();
        QElapsedTimer waited;
        waited.start();
        while (watcher->queryText("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                  "AND wait_event_type = 'Lock'") == QStringLiteral("0")) {
            ASSERT_LT(waited.elapsed(), 10000) << "no connection came to wait for the lock";
            QThread::msleep(5);
        }
    }
};

// A TCP port on 127.0.0.1 that accepts connections and never answers.
class SilentListener {
public:
    SilentListener()
    {
        socket_ = ListenOnLoopback(port_);
    }
    ~SilentListener() { ::close(socket_); }
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

TEST_F(ServerTest, EachConnectionFaultHasItsOwnMessage)
{
    struct Case {
        const char* name;
        std::function<void(ServerSettings&)> change;
        RecordsError expected;
    };
    const QString plainPort = qEnvironmentVariable("TAVRIN_PG_PLAIN_PORT");
    const Case cases[] = {
        {"nothing listens on the port", [](ServerSettings& s) { s.host = QStringLiteral("127.0.0.1"), s.port = 1; },
         RecordsError::ServerUnreachable},
        {"no such host", [](ServerSettings& s) { s.host = QStringLiteral("no-such-host.invalid"); },
         RecordsError::ServerUnreachable},
        {"wrong password", [](ServerSettings& s) { s.password += u'x'; }, RecordsError::ServerLoginFailed},
        {"unknown user", [](ServerSettings& s) { s.user = QStringLiteral("nobody"); }, RecordsError::ServerLoginFailed},
        {"no password", [](ServerSettings& s) { s.password.clear(); }, RecordsError::ServerLoginFailed},
        {"the server offers no TLS",
         [&](ServerSettings& s) {
             s.port = plainPort.toInt();
             s.sslMode = QStringLiteral("require");
         },
         RecordsError::ServerTlsRefused},
        {"a certificate of another authority", [](ServerSettings& s) { s.sslRootCert = TestServer::OtherRootCert(); },
         RecordsError::ServerTlsRefused},
        {"a certificate for another name", [](ServerSettings& s) { s.host = QStringLiteral("127.0.0.1"); },
         RecordsError::ServerTlsRefused},
        {"no such database", [](ServerSettings& s) { s.database = QStringLiteral("tavrin_no_such_database"); },
         RecordsError::ServerRefused},
        {"all as set", [](ServerSettings&) {}, RecordsError::None},
    };
    std::set<QString> messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        EXPECT_EQ(openWith(c.change, &message), c.expected);
        EXPECT_EQ(message, RecordsErrorMessage(c.expected));
        messages.insert(message);
    }
    EXPECT_EQ(messages.size(), 5u) << "unreachable, login, TLS, refused and none each have their own text";
}

TEST_F(ServerTest, AServerThatNeverAnswersIsGivenUpAfterFiveSeconds)
{
    SilentListener silent;
    ASSERT_NE(silent.port(), 0);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(openWith([&](ServerSettings& s) {
                  s.host = QStringLiteral("127.0.0.1");
                  s.port = silent.port();
              }),
              RecordsError::ServerUnreachable);
    EXPECT_GE(timer.elapsed(), ServerConnectTimeoutMs - 100);
    EXPECT_LT(timer.elapsed(), ServerConnectTimeoutMs + 3000);
}

TEST_F(ServerTest, TheSchemaIsMadeOnFirstUseAndFoundAfterwards)
{
    ASSERT_EQ(CheckRecordsSchema(db()), RecordsError::None);
    EXPECT_EQ(RecordsSchemaVersion(db()), CurrentSchemaVersion);
    // A second counter's first use finds the tables and keeps the rows.
    ASSERT_EQ(InsertDraw(db(), 93001, {1, 2, 3, 4}), RecordsError::None);
    QString message;
    const std::unique_ptr<RecordsDatabase> other = OpenRecords(dir(), &message);
    ASSERT_NE(other, nullptr) << message.toStdString();
    EXPECT_EQ(other->queryText("SELECT count(*) FROM NUMERIC"), QStringLiteral("1"));
}

// The lookup of one counter misses a row that another counter has inserted
// but not yet committed; the insert then waits for that counter and is
// refused by the unique key when it commits.
TEST_F(ServerTest, AKeyAddedAtTheSameMomentElsewhereGivesTheAlreadyExistsMessage)
{
    struct Case {
        const char* name;
        std::function<RecordsError(RecordsDatabase&)> otherCounter;
        std::function<QString(RecordsDatabase&)> add;
        QString message;
        const char* table;
    };
    GridData grid{2, DrawGridColumns, 1, 0};
    SetupDrawGrid(grid);
    const Case cases[] = {
        {"customer", [](RecordsDatabase& other) { return InsertCustomer(other, {QStringLiteral("C'1"), QStringLiteral("先"), {}, {}, {}}); },
         [](RecordsDatabase& db) { return AddCustomer(db, {QStringLiteral("C'1"), QStringLiteral("後"), {}, {}, {}}); },
         QString::fromUtf16(CustomerExistsMessage), "CUSTOM_H"},
        {"draw", [](RecordsDatabase& other) { return InsertDraw(other, 113000208, {1, 2, 3, 4}); },
         [&](RecordsDatabase& db) { return AddDrawResult(db, grid, QStringLiteral("113000208"), {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")}); },
         QStringLiteral("開獎期數已經存在,不可新增 !!"), "NUMERIC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const std::unique_ptr<RecordsDatabase> other = OpenRecords(dir(), &error);
        ASSERT_NE(other, nullptr) << error.toStdString();
        Transaction pending(*other);
        ASSERT_EQ(c.otherCounter(*other), RecordsError::None);
        other->queryText("SELECT 1"); // the insert has reached the server

        QString message;
        std::thread counter([&] { message = c.add(db()); });
        waitForALockWait(); // the insert waits for the other counter
        EXPECT_EQ(pending.commit(), RecordsError::None);
        counter.join();
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(count(c.table), QStringLiteral("1"));
    }
    EXPECT_EQ(db().queryText("SELECT CUSTOM_NAME FROM CUSTOM_H"), QStringLiteral("先"));
    EXPECT_EQ(db().queryText("SELECT NO1 FROM NUMERIC"), QStringLiteral("1"));
}

// A purchase saved while another counter deletes or edits its customer: the
// save waits for that counter, then writes nothing for a deleted customer
// (no purchase rows left without their customer) and saves for an edited one.
TEST_F(ServerTest, ASaveWaitsForADeleteOrEditOfItsCustomerElsewhere)
{
    struct Case {
        const char* name;
        std::function<RecordsError(RecordsDatabase&)> otherCounter;
        RecordsError saved;
        const char* rows;
    };
    const Case cases[] = {
        {"delete", [](RecordsDatabase& other) { return other.exec("DELETE FROM CUSTOM_H WHERE CUSTOM_NO = 'A1'"); },
         RecordsError::CustomerMissing, "0"},
        {"edit",
         [](RecordsDatabase& other) {
             const RecordsError error = other.exec("DELETE FROM CUSTOM_H WHERE CUSTOM_NO = 'A1'");
             return error != RecordsError::None ? error : InsertCustomer(other, {QStringLiteral("A1"), QStringLiteral("新"), {}, {}, {}});
         },
         RecordsError::None, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM CUSTOM_H");
        exec("DELETE FROM CUSTOM_D");
        ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("A1"), QStringLiteral("舊"), {}, {}, {}}), RecordsError::None);
        QString error;
        const std::unique_ptr<RecordsDatabase> other = OpenRecords(dir(), &error);
        ASSERT_NE(other, nullptr) << error.toStdString();
        Transaction pending(*other);
        ASSERT_EQ(c.otherCounter(*other), RecordsError::None);

        RecordsError saved = RecordsError::StatementFailed;
        std::thread counter(
            [&] { saved = SaveCustomerPurchase(db(), makePurchase(QStringLiteral("A1"), QStringLiteral("20240102030405"), 3)); });
        waitForALockWait(); // the save waits for the other counter
        EXPECT_EQ(pending.commit(), RecordsError::None);
        counter.join();
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(count("CUSTOM_D"), QString::fromLatin1(c.rows));
    }
}

// A counter that holds its customer's row longer than the lock wait: the
// save gives up, says the records are busy, and writes nothing.
TEST_F(ServerTest, ASaveWaitingTooLongForAnotherCounterIsToldBusy)
{
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("A1"), QStringLiteral("舊"), {}, {}, {}}), RecordsError::None);
    QString error;
    const std::unique_ptr<RecordsDatabase> other = OpenRecords(dir(), &error);
    ASSERT_NE(other, nullptr) << error.toStdString();
    {
        Transaction pending(*other); // never committed
        ASSERT_EQ(other->exec("DELETE FROM CUSTOM_H WHERE CUSTOM_NO = 'A1'"), RecordsError::None);
        EXPECT_EQ(SaveCustomerPurchase(db(), makePurchase(QStringLiteral("A1"), QStringLiteral("20240102030405"), 3)),
                  RecordsError::Busy);
    }
    EXPECT_EQ(count("CUSTOM_D"), QStringLiteral("0"));
    EXPECT_EQ(count("CUSTOM_H"), QStringLiteral("1"));
}

// Two program processes add the same keys at once, many times: `add` is
// round n of counter c and gives the message shown. Each key must be added
// once, and the other process told that it exists.
void raceTwoProcesses(const QString& dir, const std::function<QString(RecordsDatabase&, int, int)>& add,
                      const QString& existsMessage)
{
    constexpr int Rounds = 40;
    struct Child {
        pid_t pid;
        int go; // parent writes one byte per round
        int result; // child writes one byte per round
    };
    std::vector<Child> children;
    for (int c = 0; c < 2; ++c) {
        int go[2];
        int result[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(result), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(go[1]);
            close(result[0]);
            std::unique_ptr<RecordsDatabase> counter = OpenRecords(dir, nullptr);
            char byte = 0;
            for (int n = 0; n < Rounds && read(go[0], &byte, 1) == 1; ++n) {
                const QString message = counter ? add(*counter, n, c) : QStringLiteral("!");
                const char answer = message.isEmpty() ? '+' : message == existsMessage ? '=' : '!';
                if (write(result[1], &answer, 1) != 1)
                    _exit(3);
            }
            _exit(0);
        }
        close(go[0]);
        close(result[1]);
        children.push_back({pid, go[1], result[0]});
    }
    for (int n = 0; n < Rounds; ++n) {
        SCOPED_TRACE(n);
        for (const Child& child : children)
            ASSERT_EQ(write(child.go, "g", 1), 1);
        std::string answers;
        for (const Child& child : children) {
            char answer = 0;
            ASSERT_EQ(read(child.result, &answer, 1), 1);
            answers += answer;
        }
        std::sort(answers.begin(), answers.end());
        EXPECT_EQ(answers, "+=");
    }
    for (const Child& child : children) {
        int status = 0;
        close(child.go);
        close(child.result);
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

TEST_F(ServerTest, TwoProcessesAddingTheSameCustomerExactlyOneSucceeds)
{
    db(); // the schema exists before the race
    raceTwoProcesses(
        dir(),
        [](RecordsDatabase& counter, int n, int c) {
            return AddCustomer(counter, {QStringLiteral("R%1").arg(n), QStringLiteral("counter %1").arg(c), {}, {}, {}});
        },
        QString::fromUtf16(CustomerExistsMessage));
    EXPECT_EQ(count("CUSTOM_H"), QStringLiteral("40"));
}

// The same in 開獎結果: a draw added at two counters at once is stored once,
// never replaced by the other counter's digits.
TEST_F(ServerTest, TwoProcessesAddingTheSameDrawExactlyOneSucceeds)
{
    db();
    raceTwoProcesses(
        dir(),
        [](RecordsDatabase& counter, int n, int c) {
            return AddDrawPeriod(counter, {QString::number(113000100 + n), QStringLiteral("2024-05-01"),
                                           c == 0 ? QStringLiteral("1111") : QStringLiteral("2222"),
                                           QStringLiteral("333")});
        },
        QStringLiteral("開獎期數已經存在,不可新增 !!"));
    EXPECT_EQ(count("NUMERIC"), QStringLiteral("40"));
    EXPECT_EQ(count("DRAW_RESULT"), QStringLiteral("80"));
    // Each draw's two games come from the same counter.
    EXPECT_EQ(db().queryText("SELECT count(*) FROM NUMERIC n JOIN DRAW_RESULT r ON r.VOU_NO = n.VOU_NO AND r.GAME = 4"
                             " WHERE r.DIGITS <> CAST(n.NO1 AS TEXT) || CAST(n.NO2 AS TEXT) || CAST(n.NO3 AS TEXT)"
                             " || CAST(n.NO4 AS TEXT)"),
              QStringLiteral("0"));
}

} // namespace
