#include "base/ProgramFiles.h"
#include "UnwritableFolder.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The user's data folder of a program named "Tavrin", pointed into a
// temporary home by QStandardPaths' test mode.
class ProgramFilesTest : public testing::Test {
protected:
    QTemporaryDir home;
    QTemporaryDir exeDir;
    QByteArray savedHome = qgetenv("HOME");
    QString savedName = QCoreApplication::applicationName();

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && exeDir.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        QCoreApplication::setApplicationName(QStringLiteral("Tavrin"));
        QStandardPaths::setTestModeEnabled(true);
    }
    void TearDown() override
    {
        QStandardPaths::setTestModeEnabled(false);
        QCoreApplication::setApplicationName(savedName);
        qputenv("HOME", savedHome);
    }

    static QString userDataDir() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
};

TEST_F(ProgramFilesTest, WritableProgramFolderKeepsTheFilesBesideTheProgram)
{
    ASSERT_TRUE(userDataDir().startsWith(home.path())) << userDataDir().toStdString();

    EXPECT_EQ(ProgramFilesDirectory(exeDir.path(), userDataDir()), exeDir.path());
    EXPECT_TRUE(DirectoryWritable(exeDir.path()));
    EXPECT_TRUE(QDir(exeDir.path()).isEmpty()) << "the write test leaves no file behind";
    EXPECT_FALSE(QFileInfo::exists(userDataDir())) << "the user's data folder is made only when it is used";
}

TEST_F(ProgramFilesTest, ReadOnlyProgramFolderUsesTheUserDataFolderMadeOnFirstUse)
{
    ASSERT_TRUE(UnwritableFolder::grant(home.path()));
    const QString expected = userDataDir();
    ASSERT_TRUE(expected.startsWith(home.path())) << expected.toStdString();
    ASSERT_FALSE(QFileInfo::exists(expected));
    {
        const UnwritableFolder readOnly(exeDir.path());
        EXPECT_FALSE(DirectoryWritable(exeDir.path()));

        EXPECT_EQ(ProgramFilesDirectory(exeDir.path(), expected), expected);
        EXPECT_TRUE(QFileInfo(expected).isDir());
        EXPECT_TRUE(DirectoryWritable(expected)) << "the program can save its settings and records there";
        // Later starts find the folder and its files as they were left.
        QFile settings(QDir(expected).filePath(QStringLiteral("Tavrin.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.close();
        EXPECT_EQ(ProgramFilesDirectory(exeDir.path(), expected), expected);
        EXPECT_TRUE(settings.exists());
    }
    EXPECT_TRUE(QDir(exeDir.path()).isEmpty());
}

TEST_F(ProgramFilesTest, ABuildFolderKeepsNoFilesAndWhatItKeptBeforeIsCarriedOverOnce)
{
    const QDir build(exeDir.path());
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(build.filePath(QStringLiteral("CMakeCache.txt")), "# build\n");
    ASSERT_TRUE(BuildFolder(exeDir.path()));
    const QString data = userDataDir();
    EXPECT_EQ(ProgramFilesDirectory(exeDir.path(), data), data);
    EXPECT_TRUE(QFileInfo(data).isDir());

    write(build.filePath(QStringLiteral("4star.mdb")), "records");
    write(build.filePath(QStringLiteral("4star.mdb-journal")), "journal");
    write(build.filePath(QStringLiteral("Tavrin.ini")), "[WINDOW]\r\n");
    write(build.filePath(QStringLiteral("other.txt")), "not ours");
    EXPECT_EQ(CarryOverProgramFiles(exeDir.path(), data),
              (QStringList{QStringLiteral("Tavrin.ini"), QStringLiteral("4star.mdb"), QStringLiteral("4star.mdb-journal")}));
    QFile records(QDir(data).filePath(QStringLiteral("4star.mdb")));
    ASSERT_TRUE(records.open(QIODevice::ReadOnly));
    EXPECT_EQ(records.readAll(), "records");
    EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(QStringLiteral("other.txt"))));
    EXPECT_TRUE(QFileInfo::exists(build.filePath(QStringLiteral("4star.mdb")))) << "the build folder keeps its copy";

    // Once the data folder holds the program's files, nothing is copied over them.
    write(build.filePath(QStringLiteral("4star.mdb")), "older");
    write(build.filePath(QStringLiteral("3Star.ini")), "[PRINTER SET]");
    EXPECT_TRUE(CarryOverProgramFiles(exeDir.path(), data).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(QStringLiteral("3Star.ini"))));

    // A copy unpacked into a folder of its own keeps them beside itself.
    QTemporaryDir portable;
    EXPECT_FALSE(BuildFolder(portable.path()));
    EXPECT_EQ(ProgramFilesDirectory(portable.path(), data), portable.path());
}

TEST_F(ProgramFilesTest, ACarryOverThatFailsPartWayLeavesNoneOfTheFilesSoALaterStartTriesAgain)
{
    const QDir build(exeDir.path());
    for (const char* name : {"Tavrin.ini", "4star.mdb", "4star.mdb-journal"}) {
        QFile file(build.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    const QString data = userDataDir();
    ASSERT_TRUE(QDir().mkpath(data));
    // What stands in the journal's place cannot be replaced: the records
    // file must not arrive without it, nor the settings alone.
    const QDir target(data);
    ASSERT_TRUE(target.mkdir(QStringLiteral("4star.mdb-journal")));
    EXPECT_TRUE(CarryOverProgramFiles(exeDir.path(), data).isEmpty());
    EXPECT_EQ(target.entryList(QDir::Files | QDir::Hidden), QStringList());

    ASSERT_TRUE(target.rmdir(QStringLiteral("4star.mdb-journal")));
    EXPECT_EQ(CarryOverProgramFiles(exeDir.path(), data).size(), 3);
    QFile journal(target.filePath(QStringLiteral("4star.mdb-journal")));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_EQ(journal.readAll(), "4star.mdb-journal");
    EXPECT_EQ(target.entryList(QDir::Files | QDir::Hidden).size(), 3) << "no staging file is left";
}

TEST(PackageManagedDirectoryTest, TheSystemsProgramFoldersBelongToThePackageManager)
{
    struct Case {
        QString dir;
        bool managed;
    };
    const Case cases[] = {
        {QStringLiteral("/usr/bin"), true},
        {QStringLiteral("/usr/bin/"), true},
        {QStringLiteral("/usr/lib/tavrin"), true},
        {QStringLiteral("/usr/local/bin"), false},
        {QStringLiteral("/usr/local/../bin"), true},
        {QStringLiteral("/bin"), true},
        {QStringLiteral("/opt/tavrin"), true},
        {QStringLiteral("/usrx/bin"), false},
        {QStringLiteral("/home/someone/tavrin/build"), false},
        {QStringLiteral("/tmp"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PackageManagedDirectory(c.dir), c.managed) << c.dir.toStdString();
}

TEST_F(ProgramFilesTest, AProgramInAPackageFolderNeverWritesThereEvenWhenItMay)
{
    // /usr/bin is writable for the superuser; the rule does not ask.
    const QString expected = userDataDir();
    EXPECT_EQ(ProgramFilesDirectory(QStringLiteral("/usr/bin"), expected), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    EXPECT_EQ(ProgramFilesDirectory(exeDir.path(), expected), exeDir.path());
}

} // namespace
