#include "base/SettingsFile.h"
#include "combine/BetList.h"
#include "print/PrinterFactory.h"
#include "print/RecordingPrinter.h"
#include "print/windows/BetListPageView.h"
#include "print/windows/frmBetList.h"
#include "support/PrintedPages.h"
#include "support/QtPrinters.h"
#include "support/RecordingServices.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

BetList sample(int bets)
{
    BetList list;
    list.customerNo = QStringLiteral("A1");
    list.time = QDateTime(QDate(2026, 12, 18), QTime(21, 30, 0));
    BetListPlay play;
    play.play = FourStraight;
    play.amount = 25;
    for (int i = 0; i < bets; ++i) {
        play.serials.push_back(i + 1);
        play.bets << QStringLiteral("%1").arg(i, 4, 10, QChar(u'0'));
    }
    list.plays.push_back(play);
    return list;
}

class BetListWindowTest : public testing::Test {
protected:
    QTemporaryDir dir;
    RecordingServices recorded{dir.path()};
    // The sheets asked for and the printers handed out.
    std::vector<QPageLayout> sheets;
    std::shared_ptr<RecordingPrinter> printer;
    bool noPrinter = false;

    SheetPrinterFactory printers()
    {
        return [this](const QPageLayout& sheet, QString&) -> std::shared_ptr<Printer> {
            sheets.push_back(sheet);
            if (noPrinter)
                return nullptr;
            const QRectF area = sheet.paintRect(QPageLayout::Point);
            printer = std::make_shared<RecordingPrinter>(area.width() * 20, area.height() * 20);
            return printer;
        };
    }

    std::unique_ptr<frmBetList> open(int bets = 600)
    {
        recorded.clock.time = QDateTime(QDate(2026, 12, 18), QTime(21, 30, 0));
        auto w = std::make_unique<frmBetList>(sample(bets), recorded.services, printers());
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }

    template <class T = QWidget> static T* find(QWidget& w, const QString& name)
    {
        T* widget = w.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static void press(QWidget& w, const QString& name) { QTest::mouseClick(find<QPushButton>(w, name), Qt::LeftButton); }

    std::optional<QString> savedPaper() const
    {
        return ReadSetting(dir.filePath(QStringLiteral("Tavrin.ini")), u"[BETLIST]", u"PAPER");
    }
};

TEST_F(BetListWindowTest, PreviewsPageByPageOnTheChosenPaper)
{
    auto w = open();
    EXPECT_TRUE(find<QRadioButton>(*w, QStringLiteral("optPaper_0"))->isChecked()) << "A4 without a setting";
    ASSERT_GE(w->pageCount(), 2);
    EXPECT_EQ(find<QLabel>(*w, QStringLiteral("lblPage"))->text(), QStringLiteral("第 1 / %1 頁").arg(w->pageCount()));
    EXPECT_FALSE(find<QPushButton>(*w, QStringLiteral("cmdPrev"))->isEnabled());
    press(*w, QStringLiteral("cmdNext"));
    EXPECT_EQ(w->page(), 1);
    EXPECT_TRUE(find<QPushButton>(*w, QStringLiteral("cmdPrev"))->isEnabled());
    // The preview shows ink on the page.
    const QImage image = w->preview()->pageImage();
    ASSERT_FALSE(image.isNull());
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 100);

    QTest::mouseClick(find<QRadioButton>(*w, QStringLiteral("optPaper_1")), Qt::LeftButton);
    EXPECT_EQ(w->paper(), BetListPaper::Roll80);
    EXPECT_EQ(w->page(), 0);
    EXPECT_EQ(w->pageCount(), 1) << "600 bets fit on one length of roll";
    EXPECT_FALSE(savedPaper()) << "only printing keeps the paper";
}

TEST_F(BetListWindowTest, PrintsOnTheChosenSheetAndKeepsThePaper)
{
    auto w = open();
    QTest::mouseClick(find<QRadioButton>(*w, QStringLiteral("optPaper_1")), Qt::LeftButton);
    press(*w, QStringLiteral("cmdPrint"));
    ASSERT_EQ(sheets.size(), 1U);
    EXPECT_DOUBLE_EQ(sheets.front().fullRect(QPageLayout::Millimeter).width(), 80);
    ASSERT_TRUE(printer);
    const auto documents = printer->documents();
    ASSERT_EQ(documents.size(), 1U);
    QStringList printed;
    for (const PrinterOperation& op : documents.front().front()) {
        if (op.kind == PrinterOperation::Kind::Text)
            printed << op.text;
    }
    EXPECT_TRUE(printed.contains(QStringLiteral("0599")));
    EXPECT_TRUE(printed.contains(QStringLiteral("合計 : 600張  15000元")));
    EXPECT_EQ(savedPaper(), QStringLiteral(" ROLL80"));
    EXPECT_EQ(recorded.messages.shown, QStringList{QStringLiteral("已送出 1 張投注明細到 ")});
    recorded.messages.shown.clear();

    // The next window starts on the roll.
    auto again = open();
    EXPECT_EQ(again->paper(), BetListPaper::Roll80);
    EXPECT_TRUE(find<QRadioButton>(*again, QStringLiteral("optPaper_1"))->isChecked());

    noPrinter = true;
    press(*again, QStringLiteral("cmdPrint"));
    EXPECT_EQ(recorded.messages.shown, QStringList{NoPrinterMessage()});
}

TEST_F(BetListWindowTest, SavesAPdfAndAsksBeforeReplacingOne)
{
    auto w = open(40);
    const QString path = dir.filePath(QStringLiteral("明細.pdf"));
    recorded.files.answers = {dir.filePath(QStringLiteral("明細"))};
    press(*w, QStringLiteral("cmdPdf"));
    ASSERT_EQ(recorded.files.asked.size(), 1);
    EXPECT_TRUE(recorded.files.asked.front().startsWith(QStringLiteral("save|存成 PDF|")));
    EXPECT_TRUE(recorded.files.asked.front().endsWith(QStringLiteral("投注明細-20261218-213000.pdf"))) << recorded.files.asked.front().toStdString();
    EXPECT_TRUE(recorded.questions.asked.isEmpty());
    QString error;
    EXPECT_TRUE(PdfText(path, &error).contains(QStringLiteral("0039"))) << error.toStdString();
    EXPECT_EQ(savedPaper(), QStringLiteral(" A4"));
    const QString saved = QStringLiteral("已存成 PDF：") + QDir::toNativeSeparators(path);
    EXPECT_EQ(recorded.messages.shown, QStringList{saved});

    // The dialog asks about the name it gives; a file the suffix names is
    // replaced only on Yes.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    recorded.files.answers = {dir.filePath(QStringLiteral("明細"))};
    recorded.questions.answers = {false};
    press(*w, QStringLiteral("cmdPdf"));
    EXPECT_EQ(recorded.questions.asked, QStringList{QStringLiteral("存成 PDF|檔案 明細.pdf 已經存在，要取代它嗎 ?")});
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine");
    kept.close();

    recorded.files.answers = {dir.filePath(QStringLiteral("明細"))};
    recorded.questions.answers = {true};
    press(*w, QStringLiteral("cmdPdf"));
    EXPECT_TRUE(PdfText(path).contains(QStringLiteral("0039")));

    // Cancelling the dialog writes nothing.
    press(*w, QStringLiteral("cmdPdf"));
    EXPECT_EQ(recorded.questions.asked.size(), 2);
    EXPECT_EQ(recorded.messages.shown, (QStringList{saved, saved})) << "No and the cancel say nothing";
}

} // namespace
