#include "base/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

class WindowsAtomicFileTest : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QByteArray readBytes(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    static std::wstring native(const QString& name) { return QDir::toNativeSeparators(name).toStdWString(); }

    QTemporaryDir dir;
};

TEST_F(WindowsAtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporaryBehind)
{
    const QString ini = path(QStringLiteral("中文 設定.ini"));
    ASSERT_TRUE(WriteFileAtomically(ini, QByteArray(4096, 'a')));
    QString error;
    ASSERT_TRUE(WriteFileAtomically(ini, "short\r\n", &error)) << error.toStdString();
    EXPECT_EQ(readBytes(QStringLiteral("中文 設定.ini")), QByteArray("short\r\n")); // binary: CR LF kept, no tail
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("中文 設定.ini")});
}

// The system's refusals come back as the user's reasons, and the old file stays.
TEST_F(WindowsAtomicFileTest, RefusalsAreToldInChineseAndTheOldFileStays)
{
    const QString locked = path(QStringLiteral("locked.ini"));
    ASSERT_TRUE(WriteFileAtomically(locked, "old"));
    // Another program holds the file open without sharing it: it cannot be replaced.
    const HANDLE holder = ::CreateFileW(native(locked).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    QString error;
    EXPECT_FALSE(WriteFileAtomically(locked, "new", &error));
    ::CloseHandle(holder);
    // Windows says "access denied" or "sharing violation" depending on the version.
    EXPECT_TRUE(error == QStringLiteral("沒有寫入這個檔案的權限") || error == QStringLiteral("檔案正被其他程式使用，不能寫入"))
        << error.toStdString();
    EXPECT_EQ(readBytes(QStringLiteral("locked.ini")), QByteArray("old"));

    error.clear();
    EXPECT_FALSE(WriteFileAtomically(path(QStringLiteral("missing/x.ini")), "new", &error));
    EXPECT_EQ(error, QStringLiteral("找不到資料夾"));

    error.clear();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
    EXPECT_FALSE(WriteFileAtomically(path(QStringLiteral("folder.ini")), "new", &error));
    EXPECT_EQ(error, QStringLiteral("這個名稱是一個資料夾，不是檔案"));
}

} // namespace
