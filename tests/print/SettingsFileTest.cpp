#include "base/SettingsFile.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class SettingsFileTest : public testing::Test {
protected:
    QString write(const QByteArray& content, const QString& name = QStringLiteral("Tavrin.ini"))
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // All settings of a section, in the order the reader hands them out.
    QStringList settings(const QString& path, QStringView section = u"[DATABASE]")
    {
        QStringList seen;
        ForEachSetting(path, section, [&](QStringView key, QStringView value) {
            seen << (u'<' + key.toString() + u'|' + value.toString() + u'>');
        });
        return seen;
    }

    QTemporaryDir dir;
};

TEST_F(SettingsFileTest, ReadsTheSectionByTheLineRules)
{
    const QString path = write("PASSWORD = before\r\n"
                               "x[DATABASE]y\r\n"
                               "PASSWORD = mowtik\r\n"
                               " \tKEY = tab stays\r\n"
                               "A=B=C\r\n"
                               "no equals here\r\n"
                               "[OTHER]\r\n"
                               "password = lower case\r\n"
                               "LAST= one \r\n"
                               "LAST=two");
    EXPECT_EQ(settings(path),
              (QStringList{QStringLiteral("<PASSWORD| mowtik>"), QStringLiteral("<\tKEY| tab stays>"),
                           QStringLiteral("<password| lower case>"), QStringLiteral("<LAST| one >"),
                           QStringLiteral("<LAST|two>")}));
    EXPECT_EQ(ReadSetting(path, u"[DATABASE]", u"PASSWORD"), QStringLiteral(" mowtik"));
    EXPECT_EQ(ReadSetting(path, u"[DATABASE]", u"LAST"), QStringLiteral("two"));
    EXPECT_EQ(ReadSetting(path, u"[DATABASE]", u"Password"), std::nullopt);
    EXPECT_EQ(ReadSetting(path, u"[WINDOW]", u"PASSWORD"), std::nullopt);
}

// [SHOP] NAME and the server's [DATABASE] NAME in one Tavrin.ini, in either
// order: each section read up to the next one keeps its own NAME.
TEST_F(SettingsFileTest, SectionsEndingAtTheNextKeepTheirOwnKeys)
{
    const QString shopLast = write("[DATABASE]\r\nSERVER = db\r\nNAME = tavrin\r\n  [SHOP]  \r\nNAME = 小店\r\n");
    EXPECT_EQ(ReadSetting(shopLast, u"[DATABASE]", u"NAME", SectionEnd::NextSection), QStringLiteral(" tavrin"));
    EXPECT_EQ(ReadSetting(shopLast, u"[SHOP]", u"NAME", SectionEnd::NextSection), QStringLiteral(" 小店"));
    EXPECT_EQ(ReadSetting(shopLast, u"[DATABASE]", u"NAME"), QStringLiteral(" 小店")) << "the files' own rule";

    const QString shopFirst =
        write("[SHOP]\r\nNAME = 小店\r\n[DATABASE]\r\nNAME = tavrin\r\nA = [not a section line\r\n", QStringLiteral("b.ini"));
    EXPECT_EQ(ReadSetting(shopFirst, u"[SHOP]", u"NAME", SectionEnd::NextSection), QStringLiteral(" 小店"));
    EXPECT_EQ(ReadSetting(shopFirst, u"[DATABASE]", u"A", SectionEnd::NextSection), QStringLiteral(" [not a section line"));
    EXPECT_EQ(ReadSetting(shopFirst, u"[BETLIST]", u"NAME", SectionEnd::NextSection), std::nullopt);

    // The writer ends the section where the reader does: a NAME further on is not taken for [SHOP]'s.
    const QString otherNameLater = write("[SHOP]\r\nCITY = 台北\r\n[DATABASE]\r\nNAME = tavrin\r\n", QStringLiteral("c.ini"));
    ASSERT_TRUE(WriteSetting(otherNameLater, u"[SHOP]", u"NAME", u"小店", nullptr, SectionEnd::NextSection));
    EXPECT_EQ(ReadSetting(otherNameLater, u"[SHOP]", u"NAME", SectionEnd::NextSection), QStringLiteral(" 小店"));
    EXPECT_EQ(ReadSetting(otherNameLater, u"[DATABASE]", u"NAME", SectionEnd::NextSection), QStringLiteral(" tavrin"));
}

TEST_F(SettingsFileTest, WriteSectionReplacesOneSectionAndKeepsTheOthersByteForByte)
{
    const QString path = write("; note\n[A]\nX = 1\n[FILTER]\nOLD = 1\nGONE = 2\r\n [B] \nY = 2");
    ASSERT_TRUE(WriteSection(path, u"[FILTER]", "NEW = 3\r\n"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("; note\n[A]\nX = 1\n[FILTER]\r\nNEW = 3\r\n [B] \nY = 2"));
    file.close();

    // Without the section it goes at the end, after a line end of its own.
    ASSERT_TRUE(WriteSection(path, u"[C]", "Z = 4"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("Y = 2\r\n[C]\r\nZ = 4\r\n"));
}

TEST_F(SettingsFileTest, AcceptsEveryLineEnd)
{
    for (const QByteArray& eol : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        const QString path = write("[DATABASE]" + eol + "A = 1" + eol + eol + "B = 2" + eol);
        EXPECT_EQ(settings(path), (QStringList{QStringLiteral("<A| 1>"), QStringLiteral("<B| 2>")}))
            << eol.toHex().constData();
    }
}

TEST_F(SettingsFileTest, DamagedFilesGiveWhatCanBeRead)
{
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(static_cast<char>((i * 7919) & 0xFF));
    EXPECT_NO_FATAL_FAILURE(settings(write(binary)));

    // A NUL byte is part of its line; non-ASCII bytes never match a key.
    EXPECT_EQ(
        settings(write(QByteArray("[DATABASE]\r\nA = 1") + '\0' + "x\r\n\xE9\xFF = 3\r\nB = 2\r\n")),
        (QStringList{QStringLiteral("<A| 1\u0000x>"), QStringLiteral("<\uFFFD\uFFFD| 3>"), QStringLiteral("<B| 2>")}));

    // A line over the cap is skipped whole, the lines around it are read.
    const QByteArray huge = "X = " + QByteArray(10 * 1024 * 1024, '9');
    EXPECT_EQ(settings(write("[DATABASE]\r\nA = 1\r\n" + huge + "\r\nB = 2\r\n")),
              (QStringList{QStringLiteral("<A| 1>"), QStringLiteral("<B| 2>")}));
    EXPECT_EQ(settings(write("[DATABASE]\nA = 1\n" + huge)), QStringList{QStringLiteral("<A| 1>")});
}

TEST_F(SettingsFileTest, MissingDirectoryAndPipeAreNotRead)
{
    bool called = false;
    auto take = [&](QStringView, QStringView) { called = true; };
    EXPECT_EQ(ForEachSetting(dir.filePath(QStringLiteral("none.ini")), u"[DATABASE]", take),
              SettingsReadStatus::Missing);

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Tavrin.ini")));
    EXPECT_EQ(ForEachSetting(dir.filePath(QStringLiteral("Tavrin.ini")), u"[DATABASE]", take),
              SettingsReadStatus::Unreadable);

    // Opening a pipe without a writer would block for ever.
    const QString fifo = dir.filePath(QStringLiteral("pipe.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(ForEachSetting(fifo, u"[DATABASE]", take), SettingsReadStatus::Unreadable);
    EXPECT_FALSE(called);
}

TEST(ProgramFilePath, PutsOneSlashBetweenDirectoryAndName)
{
    EXPECT_EQ(ProgramFilePath(QStringLiteral("/opt/tavrin"), QStringLiteral("4Star.ini")),
              QStringLiteral("/opt/tavrin/4Star.ini"));
    EXPECT_EQ(ProgramFilePath(QStringLiteral("/opt/tavrin/"), QStringLiteral("4Star.ini")),
              QStringLiteral("/opt/tavrin/4Star.ini"));
    EXPECT_EQ(ProgramFilePath(QStringLiteral("/"), QStringLiteral("Tavrin.ini")), QStringLiteral("/Tavrin.ini"));
}

} // namespace
