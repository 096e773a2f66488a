#include "base/AtomicFile.h"
#include "base/SettingsFile.h"
#include "print/PrinterChoice.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace {

class AtomicFileTest : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    void writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readBytes(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    void link(const QString& target, const QString& name)
    {
        ASSERT_TRUE(QFile::link(target, path(name))) << name.toStdString();
    }

    QTemporaryDir dir;
};

// Saving through a link writes the file it names and keeps the link.
TEST_F(AtomicFileTest, ALinkIsFollowedToTheRegularFileItNames)
{
    writeBytes(QStringLiteral("real.ini"), "old");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    link(QStringLiteral("../real.ini"), QStringLiteral("sub/relative.ini")); // relative to the link's folder
    link(path(QStringLiteral("sub/relative.ini")), QStringLiteral("chain.ini"));
    link(path(QStringLiteral("created.ini")), QStringLiteral("dangling.ini"));

    QString error;
    ASSERT_TRUE(WriteFileAtomically(path(QStringLiteral("chain.ini")), "new", &error)) << error.toStdString();
    EXPECT_EQ(readBytes(QStringLiteral("real.ini")), "new");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("chain.ini"))).isSymLink());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("sub/relative.ini"))).isSymLink());

    ASSERT_TRUE(WriteFileAtomically(path(QStringLiteral("dangling.ini")), "made", &error)) << error.toStdString();
    EXPECT_EQ(readBytes(QStringLiteral("created.ini")), "made") << "a link to a free name makes the file there";
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("dangling.ini"))).isSymLink());
}

// Only a regular file is ever replaced: a directory, a pipe, a device node or
// a loop of links is refused, in Chinese, and stays what it was.
TEST_F(AtomicFileTest, DirectoriesPipesDevicesAndLinkLoopsAreRefusedAndLeftAlone)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600), 0);
    // A node of the null device of our own; only root may make one.
    const bool device = geteuid() == 0 &&
        mknod(QFile::encodeName(path(QStringLiteral("null"))).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    link(QStringLiteral("loop-b"), QStringLiteral("loop-a"));
    link(QStringLiteral("loop-a"), QStringLiteral("loop-b"));

    struct Case {
        QString name;
        QString reason;
        std::function<bool()> unchanged;
    };
    std::vector<Case> cases = {
        {QStringLiteral("folder"), QStringLiteral("這個名稱是一個資料夾，不是檔案"), [&] { return QFileInfo(path(QStringLiteral("folder"))).isDir(); }},
        {QStringLiteral("pipe"), QStringLiteral("這個名稱是裝置或管線，不是一般檔案"),
         [&] {
             struct stat st {};
             return lstat(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
         }},
        {QStringLiteral("loop-a"), QStringLiteral("連結一再指向連結，找不到真正的檔案"), [&] { return QFileInfo(path(QStringLiteral("loop-a"))).isSymLink(); }},
    };
    if (device) {
        cases.push_back({QStringLiteral("null"), QStringLiteral("這個名稱是裝置或管線，不是一般檔案"), [&] {
                             struct stat st {};
                             return lstat(QFile::encodeName(path(QStringLiteral("null"))).constData(), &st) == 0 &&
                                 S_ISCHR(st.st_mode);
                         }});
    }
    for (const Case& c : cases) {
        link(c.name, c.name + QStringLiteral(".link"));
        for (const QString& name : {c.name, QString(c.name + QStringLiteral(".link"))}) {
            SCOPED_TRACE(name.toStdString());
            QString error;
            EXPECT_FALSE(WriteFileAtomically(path(name), "text", &error));
            EXPECT_EQ(error, c.reason);
            QString settingError;
            EXPECT_FALSE(WriteSetting(path(name), u"[PRINT]", u"PRINTER", u"X", &settingError));
            EXPECT_EQ(settingError, c.reason);
            EXPECT_TRUE(c.unchanged());
        }
    }
    EXPECT_TRUE(device || geteuid() != 0) << "root could not make a device node";
}

// A write that does not fit says why in Chinese and leaves the old file whole:
// a file size limit, and (as root, on a small filesystem of its own) a full
// disk.
TEST_F(AtomicFileTest, AWriteThatDoesNotFitIsReportedInChineseAndTheOldFileStays)
{
    writeBytes(QStringLiteral("4Star.ini"), "old settings");
    const QByteArray content(64 * 1024, 'x');

    rlimit fileSize{};
    getrlimit(RLIMIT_FSIZE, &fileSize);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = fileSize;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    QString error;
    const bool written = WriteFileAtomically(path(QStringLiteral("4Star.ini")), content, &error);
    setrlimit(RLIMIT_FSIZE, &fileSize);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, QStringLiteral("檔案大小超過系統限制"));
    EXPECT_EQ(readBytes(QStringLiteral("4Star.ini")), "old settings");

    if (geteuid() != 0)
        GTEST_SKIP() << "a full filesystem of its own needs root to mount";
    const QString disk = path(QStringLiteral("disk"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("disk")));
    ASSERT_EQ(mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k"), 0);
    const auto unmount = qScopeGuard([&] { umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
    writeBytes(QStringLiteral("disk/4Star.ini"), "old settings");
    QFile filler(path(QStringLiteral("disk/filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    while (filler.write(QByteArray(4096, 'f')) > 0 && filler.flush()) {
    }
    filler.close();
    error.clear();
    EXPECT_FALSE(WriteFileAtomically(path(QStringLiteral("disk/4Star.ini")), "new settings", &error));
    EXPECT_EQ(error, QStringLiteral("磁碟空間已滿"));
    EXPECT_EQ(readBytes(QStringLiteral("disk/4Star.ini")), "old settings");
    EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("4Star.ini"), QStringLiteral("filler")}))
        << "no temporary file is left behind";
}

// One setting changes; every other byte of the file stays.
TEST_F(AtomicFileTest, WriteSettingChangesOneLineAndKeepsTheRest)
{
    struct Case {
        const char* what;
        QByteArray before;
        QByteArray after;
    };
    const std::vector<Case> cases = {
        {"no file", QByteArray("<none>"), "[PRINT]\r\nPRINTER = Slips\r\n"},
        {"another section, LF lines, no last line end", "[DATABASE]\nPASSWORD = a=b\nX = 1",
         "[DATABASE]\nPASSWORD = a=b\nX = 1\r\n[PRINT]\r\nPRINTER = Slips\r\n"},
        {"the key replaced where the reader takes it",
         "; note\r\n[PRINT]\r\nPRINTER = Old\r\nOTHER = 2\r\nPRINTER=Older\r\n[WINDOW]\r\nSHOW_ALL_BUTTONS = 1\r\n",
         "; note\r\n[PRINT]\r\nPRINTER = Old\r\nOTHER = 2\r\nPRINTER = Slips\r\n[WINDOW]\r\nSHOW_ALL_BUTTONS = 1\r\n"},
        {"a key before the section is no setting", "PRINTER = Before\r\n[PRINT]", 
         "PRINTER = Before\r\n[PRINT]\r\nPRINTER = Slips\r\n"},
        {"section without the key", "[PRINT]\r\nOTHER = 2\r\n", "[PRINT]\r\nPRINTER = Slips\r\nOTHER = 2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path(QStringLiteral("Tavrin.ini")));
        if (c.before != "<none>")
            writeBytes(QStringLiteral("Tavrin.ini"), c.before);
        QString error;
        ASSERT_TRUE(WriteSetting(path(QStringLiteral("Tavrin.ini")), u"[PRINT]", u"PRINTER", u"Slips", &error))
            << error.toStdString();
        EXPECT_EQ(readBytes(QStringLiteral("Tavrin.ini")), c.after);
        EXPECT_EQ(ReadSetting(path(QStringLiteral("Tavrin.ini")), u"[PRINT]", u"PRINTER"), std::optional<QString>(QStringLiteral(" Slips")));
    }
}

} // namespace

// Tavrin.ini may hold the records password: written owner-only, whether new
// or replacing a file others could read; other files keep what they had.
TEST_F(AtomicFileTest, AnOwnerOnlyFileIsWrittenForItsOwnerAlone)
{
    const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    writeBytes(QStringLiteral("Tavrin.ini"), "[DATABASE]\r\nPASSWORD = secret\r\n");
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("Tavrin.ini")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | others));
    ASSERT_TRUE(SavePrinterName(dir.path(), QStringLiteral("PDF")));
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("Tavrin.ini"))).permissions() & others);
    EXPECT_TRUE(readBytes(QStringLiteral("Tavrin.ini")).contains("PASSWORD = secret"));

    ASSERT_TRUE(WriteFileAtomically(path(QStringLiteral("new.ini")), "x", nullptr, FileAccess::OwnerOnly));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("new.ini"))).permissions() & (others | QFileDevice::ReadOwner),
              QFileDevice::ReadOwner);

    writeBytes(QStringLiteral("3Star.ini"), "old");
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("3Star.ini")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | others));
    ASSERT_TRUE(WriteFileAtomically(path(QStringLiteral("3Star.ini")), "new"));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("3Star.ini"))).permissions() & others, others);
}
