#include "records/import/CsvRecords.h"
#include "records/import/DrawDate.h"
#include "records/import/ResultsText.h"
#include "support/QtPrinters.h"
#include "support/ResultsFiles.h"

#include <gtest/gtest.h>


namespace {

const QString Sample = QStringLiteral("遊戲名稱,期別\r\n四星彩,113000208\r\n三星彩,113000208\r\n");

TEST(ResultsTextTest, ReadsUtf8WithOrWithoutMarkAndBig5)
{
    const std::optional<DecodedText> bom = DecodeResultsText(results::utf8WithBom(Sample));
    ASSERT_TRUE(bom);
    EXPECT_EQ(bom->text, Sample); // the mark is dropped
    EXPECT_EQ(bom->encoding, ResultsEncoding::Utf8);

    const std::optional<DecodedText> plain = DecodeResultsText(Sample.toUtf8());
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->text, Sample);

    const QByteArray big5 = results::big5(Sample);
    ASSERT_FALSE(big5.isEmpty());
    ASSERT_NE(big5, Sample.toUtf8());
    const std::optional<DecodedText> decoded = DecodeResultsText(big5);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->text, Sample);
    EXPECT_EQ(decoded->encoding, ResultsEncoding::Big5);
}

TEST(ResultsTextTest, RefusesWhatIsNeitherText)
{
    const QByteArray big5 = results::big5(Sample);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a Big5 text cut inside a character", big5.left(big5.indexOf('\r') - 1)},
        {"a Big5 lead byte followed by a line break", big5.left(4) + "\xA5\r\n"},
        {"bytes that are no character in either", QByteArray("\xFF\xFE\xFD\x80", 4)},
        {"a NUL byte (a binary file)", QByteArray("a,b\0c", 5)},
        {"a byte-order mark before Big5", QByteArray("\xEF\xBB\xBF") + big5},
        {"PNG signature", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DecodeResultsText(c.bytes)) << c.what;
}

std::vector<std::pair<int, QStringList>> split(const QString& text)
{
    std::vector<std::pair<int, QStringList>> out;
    for (const CsvRow& row : SplitCsv(text))
        out.emplace_back(row.line, QStringList(row.fields.begin(), row.fields.end()));
    return out;
}

TEST(CsvRecordsTest, QuotedFieldsAndLineNumbers)
{
    using Rows = std::vector<std::pair<int, QStringList>>;
    EXPECT_EQ(split(QStringLiteral("a,\"1,234\",\"say \"\"hi\"\"\",\r\n\r\nb,\"two\r\nlines\",c\nd\re")),
              (Rows{{1, {QStringLiteral("a"), QStringLiteral("1,234"), QStringLiteral("say \"hi\""), QStringLiteral("")}},
                    {3, {QStringLiteral("b"), QStringLiteral("two\r\nlines"), QStringLiteral("c")}},
                    {5, {QStringLiteral("d")}},
                    {6, {QStringLiteral("e")}}}));
    EXPECT_EQ(split(QStringLiteral("x,y")), (Rows{{1, {QStringLiteral("x"), QStringLiteral("y")}}}));
    EXPECT_EQ(split(QStringLiteral("\n\n,\n")), (Rows{{3, {QStringLiteral(""), QStringLiteral("")}}}));

    const std::vector<CsvRow> open = SplitCsv(QStringLiteral("a,b\nc,\"d\ne,f\n"));
    ASSERT_EQ(open.size(), 2u);
    EXPECT_FALSE(open[0].unterminatedQuote);
    EXPECT_TRUE(open[1].unterminatedQuote);
    EXPECT_EQ(open[1].line, 2);
}

TEST(DrawDateTest, TheThreeFormsAndDaysThatDoNotExist)
{
    const struct {
        const char* text;
        DrawDateProblem problem;
        QDate date;
    } cases[] = {
        {"2024/08/31", DrawDateProblem::None, {2024, 8, 31}},
        {"2024-08-31", DrawDateProblem::None, {2024, 8, 31}},
        {"113/08/31", DrawDateProblem::None, {2024, 8, 31}},
        {"99/12/31", DrawDateProblem::None, {2010, 12, 31}},
        {" 2024/8/1 ", DrawDateProblem::None, {2024, 8, 1}},
        {"2024/02/29", DrawDateProblem::None, {2024, 2, 29}},
        {"2023/02/29", DrawDateProblem::NoSuchDay, {}},
        {"112/02/29", DrawDateProblem::NoSuchDay, {}},
        {"2024/04/31", DrawDateProblem::NoSuchDay, {}},
        {"2024/13/01", DrawDateProblem::NoSuchDay, {}},
        {"2024/00/10", DrawDateProblem::NoSuchDay, {}},
        {"2024/08-31", DrawDateProblem::NotADate, {}},
        {"20240831", DrawDateProblem::NotADate, {}},
        {"2024.08.31", DrawDateProblem::NotADate, {}},
        {"2024/08/31 20:30", DrawDateProblem::NotADate, {}},
        {"2024/８/31", DrawDateProblem::NotADate, {}},
        {"0/08/31", DrawDateProblem::NotADate, {}},
        {"12024/08/31", DrawDateProblem::NotADate, {}},
        {"2024/008/31", DrawDateProblem::NotADate, {}},
        {"", DrawDateProblem::NotADate, {}},
    };
    for (const auto& c : cases) {
        const DrawDateReading reading = ReadDrawDate(QString::fromUtf8(c.text));
        EXPECT_EQ(reading.problem, c.problem) << c.text;
        EXPECT_EQ(reading.date, c.date) << c.text;
    }
}

} // namespace
