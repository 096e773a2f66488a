// Results files shaped to mislead or to exhaust: rows that do not fit their
// period or game, headers that cannot be told apart, ZIPs that cannot be
// read as they say, files that change while they are read, inputs at the
// size limit.
#include "records/import/CsvRecords.h"
#include "records/import/ResultsReading.h"
#include "records/import/ShownText.h"
#include "records/import/WholeFileRead.h"
#include "support/QtPrinters.h"
#include "support/ResultsFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace results;

namespace {

const QString Star4 = QStringLiteral("四星彩");
const QString Star3 = QStringLiteral("三星彩");

QStringList problems(const ResultsReading& reading)
{
    QStringList out;
    for (const RowProblem& p : reading.problems)
        out << QStringLiteral("%1:%2").arg(p.line).arg(p.reason);
    return out;
}

class ResultsBoundsTest : public testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    ResultsReading readCsv(const QString& text, const QString& name = QStringLiteral("f.csv"))
    {
        EXPECT_TRUE(writeBytes(path(name), utf8WithBom(text)));
        return ReadResultsFile(path(name));
    }

    QByteArray fileBytes(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(ResultsBoundsTest, RowsThatDoNotFitTheirPeriodOrTheirGameBlock)
{
    const QString header5 = Star4Header + QStringLiteral(",獎號5");
    const struct {
        QString header;
        QString row;
        QString reason; // empty: the row is read
    } cases[] = {
        {Star4Header, QStringLiteral("四星彩,113000301,1900/01/01,1,1,1,0,4,9,8"),
         QStringLiteral("四星彩：開獎日期「1900/01/01」不在期別的民國 113 年")},
        {Star4Header, QStringLiteral("四星彩,113000301,2099/12/31,1,1,1,0,4,9,8"),
         QStringLiteral("四星彩：開獎日期「2099/12/31」不在期別的民國 113 年")},
        {Star4Header, QStringLiteral("四星彩,113000301,0001/01/01,1,1,1,0,4,9,8"),
         QStringLiteral("四星彩：開獎日期「0001/01/01」不在期別的民國 113 年")},
        {Star4Header, QStringLiteral("四星彩,1000001,2024/03/01,1,1,1,0,4,9,8"),
         QStringLiteral("四星彩：開獎日期「2024/03/01」不在期別的民國 1 年")},
        {Star4Header, QStringLiteral("四星彩,0113000301,2024/03/01,1,1,1,0,4,9,8"),
         QStringLiteral("四星彩：期別「0113000301」超出範圍 (民國年份加六位序號)")},
        {header5, QStringLiteral("四星彩,113000301,2024/03/01,1,1,1,0,4,9,8,7"),
         QStringLiteral("四星彩：獎號5「7」多於本遊戲的 4 個號碼")},
        {Star4Header, QStringLiteral("三星彩,113000301,2024/03/01,1,1,1,0,4,9,8"),
         QStringLiteral("三星彩：獎號4「8」多於本遊戲的 3 個號碼")},
        // The ROC date form and the last day of the year fit; blank extra columns are no digits.
        {header5, QStringLiteral("四星彩,113000301,113/12/31,1,1,1,0,4,9,8, "), QString()},
        {Star4Header, QStringLiteral("三星彩,113000301,2024/12/31,1,1,1,0,4,9,"), QString()},
    };
    for (const auto& c : cases) {
        const ResultsReading reading = readCsv(csvText(c.header, {c.row}));
        EXPECT_EQ(reading.error, QString()) << c.row.toStdString();
        if (c.reason.isEmpty()) {
            EXPECT_EQ(problems(reading), QStringList()) << c.row.toStdString();
            EXPECT_EQ(reading.draws.size(), 1u) << c.row.toStdString();
        } else {
            EXPECT_TRUE(reading.hasBlockingProblem()) << c.row.toStdString();
            EXPECT_EQ(problems(reading), QStringList{QStringLiteral("2:") + c.reason}) << c.row.toStdString();
        }
    }
}

TEST_F(ResultsBoundsTest, HeadersThatCannotBeReadAndQuotesThatDoNotClose)
{
    const QString row = drawRow(Star4, 113000201, {2024, 8, 31}, QStringLiteral("0498"));
    ResultsReading twice = readCsv(csvText(QStringLiteral("遊戲名稱,期別,期別,開獎日期,獎號1,獎號1,獎號2,獎號3,獎號4"),
                                           {QStringLiteral("四星彩,113000201,113000202,2024/08/31,1,2,3,4,5")}));
    EXPECT_EQ(twice.error, QString());
    EXPECT_TRUE(twice.hasBlockingProblem());
    EXPECT_EQ(problems(twice), QStringList{QStringLiteral("1:欄位「期別」、「獎號1」重複,無法分辨各欄")});
    EXPECT_TRUE(twice.draws.empty());

    // The only game row opens a quote that never closes: its line is named.
    const ResultsReading open = readCsv(Star4Header + QStringLiteral("\r\n四星彩,\"113000201,2024/08/31,0,0,0,0,4,9,8\r\n"));
    EXPECT_EQ(open.error, QString());
    EXPECT_EQ(problems(open), QStringList{QStringLiteral("2:引號沒有結束,本列到檔尾無法讀取")});

    EXPECT_EQ(readCsv(QStringLiteral("遊戲名稱,\"期別,開獎日期\r\n") + row).error,
              QStringLiteral("f.csv 第 1 行：引號沒有結束 !!"));
    EXPECT_EQ(readCsv(Star4Header + QString(MaxCsvFields, u',') + QStringLiteral("\r\n") + row).error,
              QStringLiteral("f.csv 第 1 行的欄位超過 256 個,不是開獎檔 !!"));
}

TEST_F(ResultsBoundsTest, InputsAtTheLimitAreBoundedInWhatTheyKeep)
{
    // One data line of a million commas is a blank line; a field past the
    // kept ones still counts for blankness.
    const QString commas(1000000, u',');
    ResultsReading reading = readCsv(Star4Header + QStringLiteral("\r\n") + commas + QStringLiteral("\r\n")
                                     + commas + QStringLiteral("x\r\n")
                                     + drawRow(Star4, 113000201, {2024, 8, 31}, QStringLiteral("0498")));
    EXPECT_EQ(reading.error, QString());
    EXPECT_EQ(reading.draws.size(), 1u);
    EXPECT_EQ(problems(reading), QStringList{QStringLiteral("3:沒有遊戲名稱")});
    EXPECT_EQ(reading.skippedRows(), 2);

    // Every line a problem: the first ones listed, the rest counted.
    QStringList rows;
    for (int n = 0; n < MaxListedProblems + 500; ++n)
        rows << (n % 2 ? QStringLiteral("四星彩,x") : QStringLiteral(",1"));
    reading = readCsv(csvText(Star4Header, rows));
    EXPECT_EQ(reading.problems.size(), static_cast<std::size_t>(MaxListedProblems));
    EXPECT_EQ(reading.unlistedProblems, 500);
    EXPECT_EQ(reading.unlistedBlocking, 250);
    EXPECT_EQ(reading.blockingProblems(), (MaxListedProblems + 500) / 2);
}

// Sets the "encrypted" flag of every entry, in its local and its central header.
QByteArray markedEncrypted(QByteArray zip)
{
    for (const auto& [signature, flagOffset] : {std::pair{QByteArray("PK\x03\x04"), 6}, std::pair{QByteArray("PK\x01\x02"), 8}}) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4))
            zip[at + flagOffset] = static_cast<char>(zip[at + flagOffset] | 1);
    }
    return zip;
}

TEST_F(ResultsBoundsTest, ZipsThatCannotBeReadAsTheySayAreRefusedWithTheirCause)
{
    const QByteArray good = utf8WithBom(csvText(Star4Header, {drawRow(Star4, 113000201, {2024, 8, 31}, QStringLiteral("0498"))}));
    ASSERT_TRUE(writeZip(path(QStringLiteral("two.zip")), {{QStringLiteral("a.csv"), good}, {QStringLiteral("b.csv"), good}}));
    const QByteArray two = fileBytes(QStringLiteral("two.zip"));
    ASSERT_TRUE(writeBytes(path(QStringLiteral("locked.zip")), markedEncrypted(two)));
    QByteArray same = two;
    same.replace("b.csv", "a.csv");
    ASSERT_TRUE(writeBytes(path(QStringLiteral("same.zip")), same));

    EXPECT_EQ(ReadResultsFile(path(QStringLiteral("locked.zip"))).error,
              QStringLiteral("locked.zip：ZIP 檔有密碼保護,無法匯入 !!"));
    EXPECT_EQ(ReadResultsFile(path(QStringLiteral("same.zip"))).error,
              QStringLiteral("same.zip 內有兩個同名的檔案 a.csv,無法匯入 !!"));
    EXPECT_EQ(ReadResultsFile(path(QStringLiteral("two.zip"))).draws.size(), 1u);

    // An entry name and a cell that try to pass for other lines show as what they are.
    const QString sneaky = QStringLiteral("4星彩\u202E vsc.csv");
    ASSERT_TRUE(writeZip(path(QStringLiteral("names.zip")),
                         {{sneaky, utf8WithBom(csvText(Star4Header, {QStringLiteral("四星彩,113000201,2024/08/31,1,1,1,0,\"4\n\u2067x\",9,8")}))}}));
    const ResultsReading reading = ReadResultsFile(path(QStringLiteral("names.zip")));
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(reading.problems[0].file, QStringLiteral("4星彩\uFFFD vsc.csv"));
    EXPECT_EQ(reading.problems[0].reason, QStringLiteral("四星彩：獎號2「4\uFFFD\uFFFDx」不是 0 到 9 的數字"));
}

TEST(ShownTextTest, ControlFormatAndSeparatorCharactersAreReplaced)
{
    EXPECT_EQ(ShownText(u"四星彩 0498"), QStringLiteral("四星彩 0498"));
    EXPECT_EQ(ShownText(QString(QStringLiteral("a\tb\r\nc") + QChar(0) + u'd')), QStringLiteral("a\uFFFDb\uFFFD\uFFFDc\uFFFDd"));
    EXPECT_EQ(ShownText(u"\u202Eabc\u202C\u2066\u2069\u200E\u200B\uFEFF"), QStringLiteral("\uFFFDabc") + QString(6, QChar(0xFFFD)));
    EXPECT_EQ(ShownText(u"x\u2028y\u2029z"), QStringLiteral("x\uFFFDy\uFFFDz"));
    EXPECT_EQ(ShownText(u"\U0001F600"), QStringLiteral("\U0001F600")); // a pair stays whole
    const QChar lone[] = {QChar(0xD800), QChar(u'a')};
    EXPECT_EQ(ShownText(QStringView(lone, 2)), QStringLiteral("\uFFFDa"));
}

TEST_F(ResultsBoundsTest, AFileChangedWhileItIsReadIsRefused)
{
    const QByteArray bytes(3 * 1024 + 17, 'x');
    const struct {
        const char* what;
        std::function<void(int)> change; // given a descriptor open for writing
        WholeFileRead expected;
    } cases[] = {
        {"unchanged", [](int) {}, WholeFileRead::Read},
        {"shortened", [](int fd) { ASSERT_EQ(::ftruncate(fd, 1500), 0); }, WholeFileRead::Changed},
        {"grown", [](int fd) { ASSERT_EQ(::pwrite(fd, "yy", 2, 3 * 1024 + 17), 2); }, WholeFileRead::Changed},
        {"written to", [](int fd) {
             struct timespec later[2] = {{0, UTIME_OMIT}, {2000000000, 0}};
             ASSERT_EQ(::pwrite(fd, "z", 1, 0), 1);
             ASSERT_EQ(::futimens(fd, later), 0);
         }, WholeFileRead::Changed},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeBytes(path(QStringLiteral("f.csv")), bytes));
        const QByteArray name = QFile::encodeName(path(QStringLiteral("f.csv")));
        const int reader = ::open(name.constData(), O_RDONLY);
        const int writer = ::open(name.constData(), O_WRONLY);
        ASSERT_GE(reader, 0);
        ASSERT_GE(writer, 0);
        bool changed = false;
        QByteArray out;
        const WholeFileRead result = ReadWholeFile(reader, out, 1024, [&] {
            if (!changed)
                c.change(writer);
            changed = true;
        });
        EXPECT_EQ(result, c.expected) << c.what;
        if (result == WholeFileRead::Read) {
            EXPECT_EQ(out, bytes);
        }
        ::close(reader);
        ::close(writer);
    }
}

} // namespace
