#include "records/ledger/DailyReport.h"
#include "records/ledger/DailyReportPdf.h"
#include "records/ledger/DayLimit.h"
#include "records/ledger/LedgerStore.h"
#include "print/Printer.h"
#include "support/RecordsFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace {

class DailyReportTest : public RecordsTest {
protected:
    void SetUp() override
    {
        for (const char* number : {"A", "B"})
            ASSERT_EQ(InsertCustomer(db(), {QString::fromLatin1(number), {}, {}, {}, {}, QStringLiteral("100")}),
                      RecordsError::None);
    }
    // One purchase of `rows` bets of one code and amount.
    void buy(const char* customer, const char* salDate, int mode, double amount, int rows, const char* counter)
    {
        Purchase p{QString::fromLatin1(customer), QString::fromLatin1(salDate), {}, QString::fromUtf8(counter)};
        for (int r = 1; r <= rows; ++r)
            p.bets.push_back({mode, amount, r, {1, 2, 3, 4}});
        ASSERT_EQ(SavePurchase(db(), p), RecordsError::None);
    }
    void entry(const char* customer, const char* time, LedgerKind kind, qint64 amount, const char* counter)
    {
        ASSERT_EQ(WriteLedgerEntry(db(), {QString::fromLatin1(customer), QString::fromLatin1(time), kind, amount, {},
                                          QString::fromUtf8(counter)}),
                  RecordsError::None);
    }
    QStringList report(DailyGrouping grouping, const QDate& from, const QDate& to)
    {
        DailySums sums;
        EXPECT_EQ(ReadDailySums(db(), from, to, sums), RecordsError::None);
        GridData grid{3, 7, 1, 0};
        FillDailyGrid(grid, GroupDailySums(sums, grouping));
        QStringList rows = gridRowsText(grid);
        rows.prepend(QStringList(DailyHeaders(grouping)).join(u'|'));
        return rows;
    }
};

using DailyReportEngineTest = OnBothEngines<DailyReportTest>;
TAVRIN_ON_BOTH_ENGINES(DailyReportEngineTest);

// The same figures by day, by customer and by counter: 四星彩 are codes 0
// and 1, 三星彩 codes 2 to 4, bets counted and amounts summed; the days at
// either end of the range count whole and the days outside not at all.
TEST_P(DailyReportEngineTest, FiguresAreGroupedByDayCustomerAndCounter)
{
    buy("A", "20240531235959", 0, 50, 9, "一號"); // the day before
    buy("A", "20240601000000", 0, 25, 4, "一號");
    buy("A", "20240601120000", 1, 50, 2, "二號");
    buy("B", "20240601130000", 2, 25, 3, "一號");
    buy("B", "20240602235959", 4, 100, 1, "");
    buy("B", "20240603000000", 0, 25, 1, "一號"); // the day after
    entry("A", "20240601090000000", LedgerKind::Payment, 200, "一號");
    entry("B", "20240602180000000", LedgerKind::Payout, 5000, "");
    entry("B", "20240602180000001", LedgerKind::Payment, 175, "二號");
    entry("A", "20240603000000000", LedgerKind::Payment, 9, "一號"); // the day after

    const QDate from(2024, 6, 1);
    const QDate to(2024, 6, 2);
    EXPECT_EQ(report(DailyGrouping::ByDate, from, to),
              (QStringList{u"日期|四星彩注數|四星彩金額|三星彩注數|三星彩金額|收款|派彩"_qs,
                           u"2024-06-01|6|200|3|75|200|0"_qs, u"2024-06-02|0|0|1|100|175|5,000"_qs,
                           u"合計|6|200|4|175|375|5,000"_qs}));
    EXPECT_EQ(report(DailyGrouping::ByCustomer, from, to),
              (QStringList{u"客戶|四星彩注數|四星彩金額|三星彩注數|三星彩金額|收款|派彩"_qs, u"A|6|200|0|0|200|0"_qs,
                           u"B|0|0|4|175|175|5,000"_qs, u"合計|6|200|4|175|375|5,000"_qs}));
    EXPECT_EQ(report(DailyGrouping::ByCounter, from, to),
              (QStringList{u"櫃台|四星彩注數|四星彩金額|三星彩注數|三星彩金額|收款|派彩"_qs,
                           u"（未設定）|0|0|1|100|0|5,000"_qs, u"一號|4|100|3|75|200|0"_qs, u"二號|2|100|0|0|175|0"_qs,
                           u"合計|6|200|4|175|375|5,000"_qs}));
    // One day alone; a day without business shows its row of zeros.
    EXPECT_EQ(report(DailyGrouping::ByDate, to, to).mid(1),
              (QStringList{u"2024-06-02|0|0|1|100|175|5,000"_qs, u"合計|0|0|1|100|175|5,000"_qs}));
    EXPECT_EQ(report(DailyGrouping::ByDate, QDate(2024, 7, 1), QDate(2024, 7, 1)).mid(1),
              (QStringList{u"2024-07-01|0|0|0|0|0|0"_qs, u"合計|0|0|0|0|0|0"_qs}));
    EXPECT_EQ(report(DailyGrouping::ByDate, QDate(2024, 5, 30), QDate(2024, 6, 1)).mid(1, 2),
              (QStringList{u"2024-05-30|0|0|0|0|0|0"_qs, u"2024-05-31|9|450|0|0|0|0"_qs}));
}

// Saving asks when the customer's purchases of that day would come to more
// than its limit; purchases of other days and of other customers do not
// count, and a customer without a limit is never asked.
TEST_P(DailyReportEngineTest, ASaveBeyondTheDailyLimitIsAskedAbout)
{
    buy("A", "20240601090000", 0, 25, 2, ""); // 50 that day
    buy("A", "20240531090000", 0, 25, 8, ""); // the day before
    buy("B", "20240601090000", 0, 25, 8, "");
    ASSERT_EQ(InsertCustomer(db(), {QStringLiteral("N"), {}, {}, {}, {}, {}}), RecordsError::None);
    struct Case {
        const char* customer;
        int rows;
        bool asked;
    };
    for (const Case& c : {Case{"A", 2, false}, Case{"A", 3, true}, Case{"N", 40, false}}) {
        SCOPED_TRACE(c.customer + std::to_string(c.rows));
        Purchase next{QString::fromLatin1(c.customer), QStringLiteral("20240601200000"), {}};
        for (int r = 1; r <= c.rows; ++r)
            next.bets.push_back({2, 25, r, {1, 2, 3, 0}});
        QString question;
        ASSERT_EQ(DayLimitQuestion(db(), next, question), RecordsError::None);
        EXPECT_EQ(question, c.asked ? u"本日購買將超過上限 100 元,仍要存檔嗎?"_qs : QString());
    }
}

TEST(DailyDatesTest, RangesAreCheckedBeforeAnythingIsRead)
{
    EXPECT_EQ(DailyDate(QStringLiteral("2024-02-29")), QDate(2024, 2, 29));
    for (const char* bad : {"2023-02-29", "2024-2-29", "20240229", "", "2024-13-01"})
        EXPECT_FALSE(DailyDate(QString::fromLatin1(bad)).isValid()) << bad;
    EXPECT_EQ(DailyRangeRefusal(QDate(2024, 1, 2), QDate(2024, 1, 1)), u"起始日期不可晚於結束日期 !!"_qs);
    EXPECT_EQ(DailyRangeRefusal(QDate(), QDate(2024, 1, 1)), u"日期請輸入 yyyy-MM-dd !!"_qs);
    EXPECT_EQ(DailyRangeRefusal(QDate(2024, 1, 1), QDate(2024, 1, 1)), QString());
}

// On paper: the shop's name and the title on the first page, the headers on
// every page, each row once, the total last, and every page numbered.
TEST(DailyReportPdfTest, ALongReportRunsOverPagesWithItsHeaders)
{
    DailyReport report;
    report.grouping = DailyGrouping::ByCustomer;
    for (int i = 0; i < 120; ++i) {
        DailyFigures f;
        f.star4Bets = i;
        f.star4Amount = 25.0 * i;
        report.rows.push_back({QStringLiteral("C%1").arg(i, 3, 10, QChar(u'0')), f});
        report.total += f;
    }
    const QSizeF a4 = A4PageTwips();
    const std::vector<BetListPage> pages =
        LayOutDailyReport(report, {QStringLiteral("好運彩券行"), QDate(2024, 6, 1), QDate(2024, 6, 30)}, a4.width(),
                          a4.height());
    ASSERT_GE(pages.size(), 2u);
    QStringList rowsSeen;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        QStringList texts;
        for (const BetListText& t : pages[p].texts) {
            texts << t.text;
            EXPECT_LE(t.y, a4.height());
        }
        EXPECT_TRUE(texts.contains(u"客戶"_qs)) << p;
        EXPECT_TRUE(texts.contains(QStringLiteral("第 %1 頁 / 共 %2 頁").arg(p + 1).arg(pages.size()))) << p;
        for (const QString& t : texts)
            if (t.startsWith(u'C'))
                rowsSeen << t;
        if (p == 0) {
            EXPECT_EQ(texts.mid(0, 3), (QStringList{u"好運彩券行"_qs, u"日報表"_qs, u"2024-06-01 至 2024-06-30　依客戶"_qs}));
        }
    }
    EXPECT_EQ(rowsSeen.size(), 120);
    EXPECT_EQ(rowsSeen.front(), u"C000"_qs);
    EXPECT_EQ(rowsSeen.back(), u"C119"_qs);
    QStringList last;
    for (const BetListText& t : pages.back().texts)
        last << t.text;
    const qsizetype total = last.indexOf(u"合計"_qs);
    ASSERT_GE(total, 0);
    EXPECT_EQ(last.mid(total, 3), (QStringList{u"合計"_qs, u"7,140"_qs, u"178,500"_qs}));

    // The file is an A4 PDF of as many pages.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("daily.pdf"));
    QString error;
    ASSERT_TRUE(WriteDailyReportPdf(report, {QStringLiteral("好運彩券行"), QDate(2024, 6, 1), QDate(2024, 6, 30)}, path,
                                    &error))
        << error.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(20000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\n").arg(pages.size())))) << out.toStdString();
    EXPECT_TRUE(out.contains(u"(A4)"_qs)) << out.toStdString();
}

} // namespace
