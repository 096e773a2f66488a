#include "support/RecordsFixture.h"

#include "base/SettingsFile.h"
#include "records/DatabasePassword.h"
#include "records/RecordsSchema.h"
#include "records/ServerSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDevice>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <sqlcipher/sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray PlainHeader("SQLite format 3\0", 16);

void writePassword(const QString& dir, const QByteArray& line)
{
    writeFile(dir + u"/Tavrin.ini", "[DATABASE]\r\n" + line + "\r\n");
}

// A plain, unencrypted SQLite file with the records tables.
void writePlainDatabase(const QString& path)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(raw,
                     "CREATE TABLE NUMERIC (VOU_NO, NO1, NO2, NO3, NO4);"
                     "CREATE TABLE CUSTOM_H (CUSTOM_NO, CUSTOM_NAME, TEL1, TEL2, MEMO1);"
                     "CREATE TABLE CUSTOM_D (CUSTOM_NO, SAL_DATE, PLAY_MODE, PLAY_AMT, PLAY_SEQ, NO1, NO2, NO3, NO4);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(raw);
}

TEST(DatabasePasswordTest, ReadsTheSettingOrFallsBackToTheDefault)
{
    struct Case {
        const char* ini; // nullptr: no Tavrin.ini
        QString expected;
    };
    const Case cases[] = {
        {nullptr, QStringLiteral("mowtik")},
        {"[PRINTER SET]\r\nPASSWORD = other\r\n", QStringLiteral("mowtik")}, // another section only
        {"PASSWORD = early\r\n[DATABASE]\r\n", QStringLiteral("mowtik")}, // before the section
        {"[DATABASE]\r\nPASSWORD = secret\r\n", QStringLiteral("secret")},
        {"[DATABASE]\nPASSWORD=a'b\"c; --%_\n", QStringLiteral("a'b\"c; --%_")},
        {"[DATABASE]\rPASSWORD = 密碼 🎲\r", QStringLiteral("密碼 🎲")},
        {"[DATABASE]\r\npassword = lower\r\n", QStringLiteral("mowtik")}, // keys are case-sensitive
        {"[DATABASE]\r\nPASSWORD = \r\n", QStringLiteral("mowtik")}, // empty would mean no encryption
        {"[DATABASE]\r\nPASSWORD = first\r\nPASSWORD = last\r\n", QStringLiteral("last")},
        {"[DATABASE]\r\nPASSWORD = x'ab\r\n", QStringLiteral("x'ab")},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        if (c.ini)
            writeFile(dir.path() + u"/Tavrin.ini", c.ini);
        const PasswordSetting setting = ReadDatabasePassword(dir.path());
        EXPECT_EQ(setting.problem, PasswordProblem::None) << (c.ini ? c.ini : "(no file)");
        EXPECT_EQ(setting.password, c.expected) << (c.ini ? c.ini : "(no file)");
    }
}

TEST(DatabasePasswordTest, AnUnusableValueIsRefusedNeverReplacedByTheDefault)
{
    struct Case {
        QByteArray ini;
        PasswordProblem problem;
    };
    const QByteArray longValue(MaxSettingsLineBytes, 'k');
    const Case cases[] = {
        {"[DATABASE]\r\nPASSWORD = a=b\r\n", PasswordProblem::ContainsEquals},
        {"[DATABASE]\r\nPASSWORD = good\r\nPASSWORD = =\r\n", PasswordProblem::ContainsEquals}, // the last line decides
        {"[DATABASE]\r\nPASSWORD = " + longValue + "\r\n", PasswordProblem::LineTooLong},
        {"[DATABASE]\r\nPASSWORD = caf\xe9\r\n", PasswordProblem::NotUtf8}, // Latin-1
        {"[DATABASE]\r\nPASSWORD = \xed\xa0\x80\r\n", PasswordProblem::NotUtf8}, // an encoded surrogate
        {"[DATABASE]\r\nPASSWORD = x'00ff'\r\n", PasswordProblem::RawKeyForm},
        {"[DATABASE]\r\nPASSWORD = X'00FF'\r\n", PasswordProblem::RawKeyForm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini.left(40).toStdString());
        QTemporaryDir dir;
        writeFile(dir.path() + u"/Tavrin.ini", c.ini);
        const PasswordSetting setting = ReadDatabasePassword(dir.path());
        EXPECT_EQ(setting.problem, c.problem);
        EXPECT_TRUE(setting.password.isEmpty());
        EXPECT_FALSE(PasswordProblemMessage(c.problem).isEmpty());
        // The records are not opened, and no file is created.
        QString message;
        RecordsError code = RecordsError::None;
        EXPECT_EQ(OpenRecords(dir.path(), &message, &code), nullptr);
        EXPECT_EQ(code, RecordsError::PasswordUnusable);
        EXPECT_EQ(message, PasswordProblemMessage(c.problem));
        EXPECT_FALSE(QFile::exists(RecordsFilePath(dir.path())));
    }
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Tavrin.ini")));
    EXPECT_EQ(ReadDatabasePassword(dir.path()).problem, PasswordProblem::Unreadable);
}

TEST(DatabasePasswordTest, WithAServerTheFileHasFilePasswordAndTheServerPasswordIsCheckedAlike)
{
    struct Case {
        QByteArray ini;
        QString filePassword; // empty: refused
        PasswordProblem serverProblem;
    };
    const Case cases[] = {
        {"SERVER = db\r\nPASSWORD = server\r\nFILE_PASSWORD = file\r\n", QStringLiteral("file"), PasswordProblem::None},
        {"SERVER = db\r\nPASSWORD = server\r\n", QStringLiteral("mowtik"), PasswordProblem::None},
        {"SERVER = db\r\nFILE_PASSWORD = a=b\r\n", QString(), PasswordProblem::None},
        {"SERVER = db\r\nPASSWORD = a=b\r\nFILE_PASSWORD = file\r\n", QStringLiteral("file"),
         PasswordProblem::ContainsEquals},
        {"SERVER = db\r\nPASSWORD = caf\xe9\r\n", QStringLiteral("mowtik"), PasswordProblem::NotUtf8},
        {"SERVER = db\r\nPASSWORD = " + QByteArray(MaxSettingsLineBytes, 'k') + "\r\n", QStringLiteral("mowtik"),
         PasswordProblem::LineTooLong},
        // Without a server PASSWORD is the file's, and FILE_PASSWORD means nothing.
        {"PASSWORD = file\r\nFILE_PASSWORD = other\r\n", QStringLiteral("file"), PasswordProblem::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini.left(60).toStdString());
        QTemporaryDir dir;
        writeFile(dir.path() + u"/Tavrin.ini", "[DATABASE]\r\n" + c.ini);
        const PasswordSetting file = ReadDatabasePassword(dir.path());
        EXPECT_EQ(file.password, c.filePassword);
        EXPECT_EQ(file.problem == PasswordProblem::None, !c.filePassword.isEmpty());
        const bool onServer = c.ini.startsWith("SERVER");
        EXPECT_EQ(file.key, onServer ? QStringLiteral("FILE_PASSWORD") : QStringLiteral("PASSWORD"));
        if (c.filePassword.isEmpty()) {
            // The copy to the server opens the file: the message names the setting.
            QString message;
            EXPECT_EQ(OpenRecordsFile(dir.path(), &message), nullptr);
            EXPECT_EQ(message, PasswordProblemMessage(file.problem, u"FILE_PASSWORD"));
            EXPECT_TRUE(message.contains(QStringLiteral("(FILE_PASSWORD)")));
        }
        if (!onServer)
            continue;
        const std::optional<ServerSettings> server = ReadServerSettings(dir.path());
        ASSERT_TRUE(server.has_value());
        EXPECT_EQ(server->passwordProblem, c.serverProblem);
        if (c.serverProblem == PasswordProblem::None)
            continue;
        // Refused before the server is asked: no connection attempt, no file.
        QString message;
        RecordsError code = RecordsError::None;
        EXPECT_EQ(OpenRecords(dir.path(), &message, &code), nullptr);
        EXPECT_EQ(code, RecordsError::PasswordUnusable);
        EXPECT_EQ(message, PasswordProblemMessage(c.serverProblem));
    }
    // The server password keeps its exact bytes, x'…' included.
    QTemporaryDir dir;
    writeFile(dir.path() + u"/Tavrin.ini", "[DATABASE]\nSERVER = db\nPASSWORD = ab\t\xe5\xaf\x86x'00'\n");
    EXPECT_EQ(ReadServerSettings(dir.path())->password.toUtf8(), QByteArray("ab\t\xe5\xaf\x86x'00'"));
}

TEST(DatabasePasswordTest, DifferentValuesGiveDifferentPasswords)
{
    // Bytes that a lossy decoding would fold into one text are refused, so
    // every accepted value keeps its bytes.
    const QByteArray values[] = {"abc", "abc\t", "ab c", "\xe5\xaf\x86", "\xef\xbf\xbd", "A", "a"};
    QStringList passwords;
    for (const QByteArray& value : values) {
        QTemporaryDir dir;
        writeFile(dir.path() + u"/Tavrin.ini", "[DATABASE]\nPASSWORD = " + value + "\n");
        const PasswordSetting setting = ReadDatabasePassword(dir.path());
        ASSERT_EQ(setting.problem, PasswordProblem::None) << value.toStdString();
        EXPECT_EQ(setting.password.toUtf8(), value);
        passwords << setting.password;
    }
    passwords.removeDuplicates();
    EXPECT_EQ(passwords.size(), static_cast<qsizetype>(std::size(values)));
}

TEST(RecordsLeftoversTest, HalfMadeFilesAreRemovedUnlessACreationIsUnderWay)
{
    QTemporaryDir dir;
    const QStringList leftovers{QStringLiteral("4star.mdb.Ab3xY9"), QStringLiteral("4star.mdb.Ab3xY9-journal"),
                                QStringLiteral("4star.mdb.000000-wal")};
    const QStringList kept{QStringLiteral("4star.mdb"), QStringLiteral("4star.mdb.bak"),
                           QStringLiteral("4star.mdb.Ab3xY9.old"), QStringLiteral("Tavrin.ini")};
    for (const QString& name : leftovers + kept)
        writeFile(dir.filePath(name), "x");
    const auto names = [&] {
        QStringList list = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        list.sort();
        return list;
    };
    QStringList expectedKept = kept;
    expectedKept.sort();
    {
        // A creation under way (this process holds the lock) is left alone.
        QLockFile creating(dir.filePath(QStringLiteral("4star.mdb.lock")));
        ASSERT_TRUE(creating.tryLock(0));
        RemoveRecordsLeftovers(dir.path());
        EXPECT_EQ(names().size(), leftovers.size() + kept.size() + 1);
    }
    // A lock left by a killed program does not stop the clean-up.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(dir.filePath(QStringLiteral("4star.mdb.lock")));
        _exit(lock.tryLock(0) ? 0 : 1); // no destructor: the lock file stays
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("4star.mdb.lock"))));
    RemoveRecordsLeftovers(dir.path());
    EXPECT_EQ(names(), expectedKept);
}

TEST(RecordsLeftoversTest, AKillDuringCreationLeavesNothingAfterTheNextStart)
{
    for (int round = 0; round < 6; ++round) {
        QTemporaryDir dir;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Creates the file over and over until killed.
            for (;;) {
                OpenRecords(dir.path(), nullptr).reset();
                QFile::remove(RecordsFilePath(dir.path()));
            }
        }
        QThread::usleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(20000, 120000)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        // A kill between making the lock file and writing into it leaves it
        // empty, naming no program: the next start, a moment later, takes it over.
        const QFileInfo lock(QDir(dir.path()).filePath(QStringLiteral("4star.mdb.lock")));
        if (lock.exists() && lock.size() == 0)
            QThread::msleep(static_cast<unsigned long>(UnownedLockMs + 200));
        RemoveRecordsLeftovers(dir.path());
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_TRUE(left.isEmpty() || left == QStringList{QStringLiteral("4star.mdb")})
            << left.join(u' ').toStdString();
        QString message;
        EXPECT_NE(OpenRecords(dir.path(), &message), nullptr) << message.toStdString();
    }
}

TEST(RecordsFilePathTest, AddsOneSeparator)
{
    EXPECT_EQ(RecordsFilePath(QStringLiteral("/opt/tavrin")), QStringLiteral("/opt/tavrin/4star.mdb"));
    EXPECT_EQ(RecordsFilePath(QStringLiteral("/")), QStringLiteral("/4star.mdb"));
}

TEST_F(RecordsTest, MissingFileIsCreatedEncryptedWithTheTables)
{
    ASSERT_FALSE(QFile::exists(dbPath()));
    InsertCustomer(db(), {QStringLiteral("C1"), QStringLiteral("王"), {}, {}, {}});
    ASSERT_EQ(SavePurchase(db(), makePurchase(QStringLiteral("C1"), QStringLiteral("20240102030405"), 20)),
              RecordsError::None);

    EXPECT_FALSE(db().queryText("PRAGMA cipher_version").isEmpty());
    EXPECT_EQ(CheckRecordsSchema(db()), RecordsError::None);
    db_.reset();

    // Only the database itself is left: no temporary or journal file.
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files), QStringList{QStringLiteral("4star.mdb")});
    const QByteArray bytes = fileBytes(dbPath());
    ASSERT_GE(bytes.size(), 16);
    EXPECT_NE(bytes.first(16), PlainHeader);
    EXPECT_FALSE(bytes.contains("CUSTOM_D")); // not even the schema is readable

    RecordsError error = RecordsError::None;
    EXPECT_EQ(RecordsDatabase::open(dbPath(), QStringLiteral("another"), &error), nullptr);
    EXPECT_EQ(error, RecordsError::WrongPasswordOrDamaged);
    EXPECT_NE(RecordsDatabase::open(dbPath(), QStringLiteral("mowtik"), &error), nullptr);

    // Reopened through the window's way, the rows are there.
    std::vector<PurchaseSummary> list;
    ASSERT_EQ(PurchaseList(db(), QStringLiteral("C1"), list), RecordsError::None);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].rowCount, QStringLiteral("20"));
}

TEST_F(RecordsTest, PasswordSettingIsTheKeyWhateverItHolds)
{
    const QString password = QStringLiteral("x'); DROP TABLE CUSTOM_H; --\"密");
    writePassword(dir(), password.toUtf8().prepend("PASSWORD = "));
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("C1"), {}, {}, {}, {}}), RecordsError::None);
    db_.reset();

    RecordsError error = RecordsError::None;
    EXPECT_EQ(RecordsDatabase::open(dbPath(), QStringLiteral("mowtik"), &error), nullptr);
    EXPECT_NE(RecordsDatabase::open(dbPath(), password, &error), nullptr);

    // Wrong password in the setting: a clear message, the file untouched.
    const QByteArray before = fileBytes(dbPath());
    writePassword(dir(), "PASSWORD = wrong");
    QString message;
    EXPECT_EQ(OpenRecords(dir(), &message, &error), nullptr);
    EXPECT_EQ(error, RecordsError::WrongPasswordOrDamaged);
    EXPECT_EQ(message, RecordsErrorMessage(RecordsError::WrongPasswordOrDamaged));
    EXPECT_FALSE(message.contains(QStringLiteral("wrong")));
    EXPECT_EQ(fileBytes(dbPath()), before);
}

TEST_F(RecordsTest, UnusableFilesAreReportedAndLeftAsTheyAre)
{
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        RecordsError expected;
    };
    QByteArray random(8192, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    const Case cases[] = {
        {"zero bytes", [](const QString& p) { writeFile(p, {}); }, RecordsError::NotRecordsFile},
        {"random bytes", [&](const QString& p) { writeFile(p, random); }, RecordsError::WrongPasswordOrDamaged},
        {"plain SQLite", [](const QString& p) { writePlainDatabase(p); }, RecordsError::WrongPasswordOrDamaged},
        {"other password",
         [](const QString& p) {
             RecordsError e;
             auto other = RecordsDatabase::create(p, QStringLiteral("other"), &e);
             ASSERT_NE(other, nullptr);
             ASSERT_EQ(CreateRecordsSchema(*other), RecordsError::None);
         },
         RecordsError::WrongPasswordOrDamaged},
        {"encrypted without the tables",
         [](const QString& p) {
             RecordsError e;
             auto other = RecordsDatabase::create(p, QStringLiteral("mowtik"), &e);
             ASSERT_NE(other, nullptr);
             ASSERT_EQ(other->exec("CREATE TABLE CUSTOM_H (CUSTOM_NO TEXT)"), RecordsError::None);
         },
         RecordsError::NotRecordsFile},
        {"damaged first page",
         [](const QString& p) {
             RecordsError e;
             auto good = RecordsDatabase::create(p, QStringLiteral("mowtik"), &e);
             ASSERT_NE(good, nullptr);
             ASSERT_EQ(CreateRecordsSchema(*good), RecordsError::None);
             good.reset();
             QByteArray bytes = fileBytes(p);
             bytes[100] = static_cast<char>(bytes[100] ^ 0x5a);
             writeFile(p, bytes);
         },
         RecordsError::WrongPasswordOrDamaged},
        {"a directory", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }, RecordsError::CannotOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir programDir;
        const QString path = RecordsFilePath(programDir.path());
        c.make(path);
        const QByteArray before = fileBytes(path);
        QString message;
        RecordsError error = RecordsError::None;
        EXPECT_EQ(OpenRecords(programDir.path(), &message, &error), nullptr);
        EXPECT_EQ(error, c.expected);
        EXPECT_FALSE(message.isEmpty());
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_EQ(QDir(programDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("4star.mdb")});
    }
}

// What a window sees when it cannot write: reads work, every write is
// refused with ReadOnly and leaves the file as it was. Empty when so.
std::string checkReadOnly(const QString& programDir)
{
    const QString path = RecordsFilePath(programDir);
    const QByteArray before = fileBytes(path);
    RecordsError error = RecordsError::None;
    std::unique_ptr<RecordsDatabase> db = OpenRecords(programDir, nullptr, &error);
    if (!db)
        return "open failed: " + RecordsErrorMessage(error).toStdString();
    std::vector<CustomerRecord> customers;
    if (CustomerList(*db, customers) != RecordsError::None || customers.size() != 1)
        return "customer list not read";
    if (SavePurchase(*db, makePurchase(QStringLiteral("C1"), QStringLiteral("20240102030405"), 3)) !=
        RecordsError::ReadOnly)
        return "save not refused as read-only";
    if (DeleteCustomerWithPurchases(*db, QStringLiteral("C1")) != RecordsError::ReadOnly)
        return "delete not refused as read-only";
    db.reset();
    if (fileBytes(path) != before)
        return "file changed";
    return {};
}

// Runs the check as an unprivileged user when the tests run as the
// superuser, whom file permissions do not bind.
std::string checkReadOnlyAsUser(const QString& programDir)
{
    if (geteuid() != 0)
        return checkReadOnly(programDir);
    int report[2];
    if (pipe(report) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        std::string result = "cannot drop privileges";
        if (setgid(65534) == 0 && setuid(65534) == 0)
            result = checkReadOnly(programDir);
        const ssize_t written = write(report[1], result.data(), result.size());
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    close(report[1]);
    std::string result;
    char buffer[256];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(got));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed: " + result;
}

TEST(ReadOnlyRecordsTest, ReadOnlyFileOrDirectoryIsReadButNeverWritten)
{
    struct Case {
        const char* name;
        QFileDevice::Permissions file;
        QFileDevice::Permissions directory;
    };
    using P = QFileDevice;
    const auto readable = P::ReadOwner | P::ReadGroup | P::ReadOther;
    const auto traversable = readable | P::ExeOwner | P::ExeGroup | P::ExeOther;
    const Case cases[] = {
        {"read-only file", readable, traversable | P::WriteOwner},
        // The rollback journal cannot be created beside the file.
        {"read-only directory", readable | P::WriteOwner, traversable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir programDir;
        const QString path = RecordsFilePath(programDir.path());
        {
            std::unique_ptr<RecordsDatabase> db = OpenRecords(programDir.path(), nullptr);
            ASSERT_NE(db, nullptr);
            ASSERT_EQ(InsertCustomer(*db, {QStringLiteral("C1"), {}, {}, {}, {}}), RecordsError::None);
        }
        if (geteuid() == 0) {
            ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
            ASSERT_EQ(chown(QFile::encodeName(programDir.path()).constData(), 65534, 65534), 0);
        }
        ASSERT_TRUE(QFile::setPermissions(path, c.file));
        ASSERT_TRUE(QFile::setPermissions(programDir.path(), c.directory));
        EXPECT_EQ(checkReadOnlyAsUser(programDir.path()), "");
        QFile::setPermissions(programDir.path(), traversable | P::WriteOwner);
    }
}

// Another connection holds a lock: a write lock before the save begins, or a
// read lock that keeps the save from committing. Either way the save is
// refused whole after the busy timeout.
TEST_F(RecordsTest, SaveAgainstALockedFileIsRefusedWhole)
{
    struct Case {
        const char* name;
        const char* lock;
    };
    const Case cases[] = {
        {"write lock", "BEGIN EXCLUSIVE; INSERT INTO CUSTOM_H (CUSTOM_NO) VALUES ('X')"},
        {"read lock", "BEGIN; SELECT count(*) FROM CUSTOM_D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordsError error = RecordsError::None;
        std::unique_ptr<RecordsDatabase> saver = OpenRecords(dir(), nullptr, &error, 50);
        ASSERT_NE(saver, nullptr);
        std::unique_ptr<RecordsDatabase> other = RecordsDatabase::open(dbPath(), QStringLiteral("mowtik"), &error);
        ASSERT_NE(other, nullptr);
        ASSERT_EQ(other->exec(c.lock), RecordsError::None);

        EXPECT_EQ(SavePurchase(*saver, makePurchase(QStringLiteral("C1"), QStringLiteral("20240102030405"), 500)),
                  RecordsError::Busy);
        EXPECT_FALSE(RecordsErrorMessage(RecordsError::Busy).isEmpty());

        ASSERT_EQ(other->exec("COMMIT"), RecordsError::None);
        EXPECT_EQ(saver->queryText("SELECT count(*) FROM CUSTOM_D"), QStringLiteral("0"));
        EXPECT_EQ(saver->queryText("PRAGMA integrity_check"), QStringLiteral("ok"));
        // The connection is usable again once the lock is gone.
        EXPECT_EQ(SavePurchase(*saver, makePurchase(QStringLiteral("C1"), QStringLiteral("20240102030405"), 5)),
                  RecordsError::None);
        EXPECT_EQ(DeletePurchase(*saver, QStringLiteral("C1"), QStringLiteral("20240102030405")), RecordsError::None);
    }
    EXPECT_EQ(count("CUSTOM_H"), QStringLiteral("1")); // the other connection's own insert is kept
}

} // namespace
