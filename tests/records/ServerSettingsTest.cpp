#include "records/CopyToServer.h"
#include "records/DatabasePassword.h"
#include "records/ServerSettings.h"
#include "support/RecordsFixture.h"

#include <map>

namespace {

ServerSettings settingsFor(const char* host, const char* mode)
{
    ServerSettings s;
    s.host = QString::fromLatin1(host);
    s.sslMode = QString::fromLatin1(mode);
    return s;
}

// Only modes that always encrypt are taken, except disable for a server on
// this computer; anything else libpq does not know is a misspelling.
TEST(ServerSettingsTest, SslModesThatMayGoUnencryptedAreRefusedExceptDisableOnThisComputer)
{
    using P = ServerSettingProblem;
    const struct {
        const char* host;
        const char* mode;
        P problem;
    } cases[] = {
        {"shop.example", "require", P::None},         {"shop.example", "verify-ca", P::None},
        {"shop.example", "verify-full", P::None},     {"shop.example", "disable", P::UnencryptedSslMode},
        {"shop.example", "allow", P::UnencryptedSslMode}, {"shop.example", "prefer", P::UnencryptedSslMode},
        {"127.0.0.1", "disable", P::None},            {"::1", "disable", P::None},
        {"/run/postgresql", "disable", P::None},      {"localhost", "disable", P::UnencryptedSslMode},
        {"127.0.0.1", "prefer", P::UnencryptedSslMode}, {"shop.example", "verify_full", P::UnknownSslMode},
        {"shop.example", "Require", P::UnknownSslMode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " " + c.mode);
        const ServerSettings s = settingsFor(c.host, c.mode);
        EXPECT_EQ(CheckServerSettings(s), c.problem);
        const QString message = ServerSettingMessage(c.problem, s);
        EXPECT_EQ(message.isEmpty(), c.problem == P::None);
        if (!message.isEmpty()) {
            EXPECT_TRUE(message.contains(QStringLiteral("SSLMODE = ") + s.sslMode)) << message.toStdString();
        }
    }
    EXPECT_NE(ServerSettingMessage(P::UnknownSslMode, settingsFor("a", "x")),
              ServerSettingMessage(P::UnencryptedSslMode, settingsFor("a", "x")));
}

// Channel binding is asked for whenever TLS is: a server that cannot prove
// it knows the password (an impostor asking for it in clear) is refused.
TEST(ServerSettingsTest, TheConnectOptionsAskForChannelBindingWithTlsAndKeepalivesAlways)
{
    for (const char* mode : {"require", "verify-full", "disable"}) {
        SCOPED_TRACE(mode);
        ServerSettings s = settingsFor("127.0.0.1", mode);
        s.sslRootCert = QStringLiteral("/x/ca.crt");
        std::map<QByteArray, QByteArray> options;
        for (const auto& [key, value] : ServerConnectOptions(s))
            EXPECT_TRUE(options.emplace(key, value).second) << key.constData() << " given twice";
        EXPECT_EQ(options["sslmode"], QByteArray(mode));
        EXPECT_EQ(options["channel_binding"], QByteArray(mode == std::string("disable") ? "disable" : "require"));
        EXPECT_EQ(options["keepalives"], "1");
        EXPECT_EQ(options["sslrootcert"], "/x/ca.crt");
        EXPECT_EQ(options["host"], "127.0.0.1");
        EXPECT_EQ(options["options"], "-c lock_timeout=3000");
    }
    // A lock wait is told busy before the statement timeout gives up.
    ServerSettings quick = settingsFor("127.0.0.1", "require");
    quick.timeoutMs = 1000;
    for (const auto& [key, value] : ServerConnectOptions(quick)) {
        if (key == "options") {
            EXPECT_EQ(value, "-c lock_timeout=500");
        }
    }
}

TEST(ServerSettingsTest, SchemaAndTimeoutAreReadWithTheirDefaults)
{
    QTemporaryDir dir;
    const struct {
        const char* lines;
        const char* schema;
        int timeoutMs;
    } cases[] = {
        {"", "public", DefaultStatementTimeoutMs},
        {"SCHEMA = shop2\r\nTIMEOUT = 3\r\n", "shop2", 3000},
        {"TIMEOUT = 0\r\n", "public", DefaultStatementTimeoutMs},
        {"TIMEOUT = many\r\n", "public", DefaultStatementTimeoutMs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        writeFile(dir.filePath(QStringLiteral("Tavrin.ini")),
                  QByteArray("[DATABASE]\r\nSERVER = db.example\r\n") + c.lines);
        const std::optional<ServerSettings> s = ReadServerSettings(dir.path());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->schema, QString::fromLatin1(c.schema));
        EXPECT_EQ(s->timeoutMs, c.timeoutMs);
    }
}

// A password in a Tavrin.ini others may read is said once a run.
TEST(ServerSettingsTest, APasswordReadableByOthersIsToldOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tavrin.ini"));
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const struct {
        const char* text;
        QFileDevice::Permissions permissions;
        bool readable;
    } cases[] = {
        {"[DATABASE]\r\nPASSWORD = secret\r\n", owner | others, true},
        {"[DATABASE]\r\nPASSWORD = secret\r\n", owner | QFileDevice::ReadGroup, true},
        {"[DATABASE]\r\nSERVER = a\r\nFILE_PASSWORD = secret\r\n", owner | others, true},
        {"[DATABASE]\r\nPASSWORD = secret\r\n", owner, false},
        {"[PRINT]\r\nPRINTER = PDF\r\n", owner | others, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(path, c.text);
        ASSERT_TRUE(QFile::setPermissions(path, c.permissions));
        EXPECT_EQ(PasswordReadableByOthers(dir.path()), c.readable);
    }
    writeFile(path, "[DATABASE]\r\nPASSWORD = secret\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, owner | others));
    const QString first = PasswordReadableWarningOnce(dir.path());
    EXPECT_TRUE(first.contains(QStringLiteral("Tavrin.ini"))) << first.toStdString();
    EXPECT_EQ(PasswordReadableWarningOnce(dir.path()), QString());
}

// The copy command runs without windows: none of its messages speaks of one.
TEST(ServerSettingsTest, TheCopyCommandsMessagesSpeakOfNoWindow)
{
    for (int e = static_cast<int>(RecordsError::CannotOpen); e <= static_cast<int>(RecordsError::ChangedElsewhere); ++e) {
        const QString message = CopyErrorMessage(static_cast<RecordsError>(e));
        EXPECT_FALSE(message.isEmpty()) << e;
        EXPECT_FALSE(message.contains(QStringLiteral("視窗"))) << message.toStdString();
    }
}

} // namespace
