#include "combine/ResultSet.h"
#include "combine/Selection.h"
#include "print/PrintSettings.h"
#include "print/RecordingPrinter.h"
#include "print/SlipPdf.h"
#include "print/SlipPlan.h"
#include "print/windows/SlipPageView.h"
#include "print/windows/frmPrint.h"
#include "print/windows/frmSlipPreview.h"
#include "support/PrintedPages.h"
#include "support/QtPrinters.h"
#include "support/RecordingServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

std::vector<int> Digits(int play, int serial)
{
    std::vector<int> digits;
    for (int c = 0; c < PlayTypes[play].digits; ++c)
        digits.push_back((serial * (c + 3) + c) % 10);
    return digits;
}

class SlipPreviewTest : public testing::Test {
protected:
    QTemporaryDir dir;
    ResultSet results;
    Selection selection;
    RecordingServices recorded;
    RecordingMessages& messages = recorded.messages;
    std::vector<std::shared_ptr<RecordingPrinter>> printers;
    QStringList suggested;
    QString chosenPath;
    QPageLayout layout = A4SlipPageLayout();
    // What the preview showed, by a test's own look at it.
    std::function<void(frmSlipPreview&)> onPreview;
    int previews = 0;
    std::unique_ptr<frmPrint> window;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        results.LayoutResultGrids(1200);
    }

    void produce(int play, int count)
    {
        selection.plays[play] = true;
        for (int serial = 1; serial <= count; ++serial)
            results.appendBet(play, serial, Digits(play, serial));
    }

    void open()
    {
        recorded.files.answer = [this](const QString&, const QString& path) {
            suggested << path;
            return chosenPath;
        };
        recorded.clock.time = QDateTime(QDate(2026, 3, 4), QTime(9, 30, 5));
        PrintPreviewHooks hooks;
        hooks.showPreview = [this](frmSlipPreview& preview) {
            ++previews;
            preview.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
            if (onPreview)
                onPreview(preview);
        };
        hooks.pageLayout = [this] { return layout; };
        window = std::make_unique<frmPrint>(results, selection,
                                            recorded.in(dir.path(),
                                                        [this](QString&) -> std::shared_ptr<Printer> {
                                                            return printers.emplace_back(
                                                                std::make_shared<RecordingPrinter>());
                                                        }),
                                            nullptr, hooks);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <class T = QWidget> static T* child(QWidget& parent, const QString& name)
    {
        T* widget = parent.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    template <class T = QWidget> T* find(const QString& name) { return child<T>(*window, name); }
    static void click(QWidget& parent, const QString& name)
    {
        QTest::mouseClick(child<QPushButton>(parent, name), Qt::LeftButton);
    }
    QString summary() { return find<QLabel>(QStringLiteral("lblSummary"))->text(); }

    static void Wheel(QScrollArea& view, int delta)
    {
        const QPointF at(view.viewport()->width() / 2.0, view.viewport()->height() / 2.0);
        QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    }

    std::vector<RecordingPrinter::Page> printedPages() const
    {
        std::vector<RecordingPrinter::Page> pages;
        for (const auto& printer : printers) {
            for (const auto& document : printer->documents())
                pages.insert(pages.end(), document.begin(), document.end());
        }
        return pages;
    }
};

TEST_F(SlipPreviewTest, SummaryFollowsTicksRangesAndMultiDraw)
{
    produce(FourStraight, 7);
    produce(ThreeStraight, 22);
    open();
    EXPECT_EQ(summary(), QStringLiteral("四星正彩 7 注 2 張．三星正彩 22 注 4 張．共 6 張投注單"));

    QTest::mouseClick(find(QStringLiteral("Option1_1")), Qt::LeftButton);
    EXPECT_EQ(summary(), QStringLiteral("請選擇欲列印種類"));
    QTest::mouseClick(find(QStringLiteral("chkPlay_2")), Qt::LeftButton);
    auto* end = find<QLineEdit>(QStringLiteral("txtEnd_2"));
    end->selectAll();
    QTest::keyClicks(end, QStringLiteral("8"));
    EXPECT_EQ(summary(), QStringLiteral("三星正彩 8 注 2 張．共 2 張投注單"));
    QTest::keyClicks(end, QStringLiteral("0")); // 80: past the last bet
    EXPECT_EQ(summary(), QStringLiteral("範圍有誤"));
    EXPECT_TRUE(messages.shown.isEmpty()) << "no message box for the summary";
    QTest::keyClick(end, Qt::Key_Backspace);
    auto* start = find<QLineEdit>(QStringLiteral("txtStart_2"));
    start->setText(QStringLiteral("8"));
    EXPECT_EQ(summary(), QStringLiteral("三星正彩 1 注 1 張．共 1 張投注單"));

    QTest::mouseClick(find(QStringLiteral("Option1_0")), Qt::LeftButton);
    find<QComboBox>(QStringLiteral("cboMD_0"))->setCurrentIndex(3);
    EXPECT_EQ(summary(), QStringLiteral("四星正彩 7 注 2 張．三星正彩 22 注 4 張．共 6 張投注單"));

    for (const auto& [name, caption] : {std::pair(QStringLiteral("cmdPreview"), QStringLiteral("預  覽")),
                                        std::pair(QStringLiteral("cmdPdf"), QStringLiteral("存成 PDF"))})
        EXPECT_EQ(find<QPushButton>(name)->text(), caption);
}

TEST_F(SlipPreviewTest, RangeErrorsStopPreviewAndPdfWithTheMessagesOfPrinting)
{
    produce(FourStraight, 7);
    open();
    QTest::mouseClick(find(QStringLiteral("Option1_1")), Qt::LeftButton);
    for (const QString& button : {QStringLiteral("cmdPreview"), QStringLiteral("cmdPdf"), QStringLiteral("cmdPrint")})
        click(*window, button);
    EXPECT_EQ(messages.shown, QStringList(3, QStringLiteral("請選擇欲列印種類")));
    QTest::mouseClick(find(QStringLiteral("chkPlay_0")), Qt::LeftButton);
    find<QLineEdit>(QStringLiteral("txtEnd_0"))->setText(QStringLiteral("9"));
    messages.shown.clear();
    for (const QString& button : {QStringLiteral("cmdPreview"), QStringLiteral("cmdPdf")})
        click(*window, button);
    EXPECT_EQ(messages.shown, QStringList(2, QStringLiteral("4星正彩結束範圍輸入過大 !")));
    EXPECT_EQ(previews, 0);
    EXPECT_TRUE(suggested.isEmpty());
    EXPECT_TRUE(printers.empty());
}

TEST_F(SlipPreviewTest, NavigationAndPageLabelThroughTheButtonsKeysAndWheel)
{
    produce(FourStraight, 12); // sheets 1..3
    produce(ThreeBox, 7); // sheets 4..5
    onPreview = [this](frmSlipPreview& preview) {
        auto label = [&]() -> QString {
            return child<QLabel>(preview, QStringLiteral("lblPage"))->text() + u' ' +
                child<QLabel>(preview, QStringLiteral("lblPlay"))->text();
        };
        EXPECT_EQ(label(), QStringLiteral("第 1 / 5 頁 四星正彩"));
        EXPECT_FALSE(child(preview, QStringLiteral("cmdPrevious"))->isEnabled());
        click(preview, QStringLiteral("cmdNext"));
        click(preview, QStringLiteral("cmdNext"));
        EXPECT_EQ(label(), QStringLiteral("第 3 / 5 頁 四星正彩"));
        click(preview, QStringLiteral("cmdNext"));
        EXPECT_EQ(label(), QStringLiteral("第 4 / 5 頁 三星組彩"));
        click(preview, QStringLiteral("cmdLast"));
        EXPECT_EQ(label(), QStringLiteral("第 5 / 5 頁 三星組彩"));
        EXPECT_FALSE(child(preview, QStringLiteral("cmdNext"))->isEnabled());
        click(preview, QStringLiteral("cmdPrevious"));
        EXPECT_EQ(preview.page(), 3);
        click(preview, QStringLiteral("cmdFirst"));
        EXPECT_EQ(preview.page(), 0);

        auto* view = child<QScrollArea>(preview, QStringLiteral("picView"));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_PageDown);
        QTest::keyClick(view, Qt::Key_PageDown);
        EXPECT_EQ(preview.page(), 2);
        QTest::keyClick(view, Qt::Key_PageUp);
        EXPECT_EQ(preview.page(), 1);
        QTest::keyClick(view, Qt::Key_End);
        EXPECT_EQ(preview.page(), 4);
        QTest::keyClick(view, Qt::Key_PageDown); // stays on the last sheet
        EXPECT_EQ(label(), QStringLiteral("第 5 / 5 頁 三星組彩"));

        // The whole sheet shows, so the wheel turns a page a notch.
        auto wheel = [view](int delta) { Wheel(*view, delta); };
        wheel(120);
        EXPECT_EQ(preview.page(), 3);
        wheel(60); // half a notch does not turn yet
        EXPECT_EQ(preview.page(), 3);
        wheel(60);
        EXPECT_EQ(preview.page(), 2);
        wheel(-120);
        EXPECT_EQ(preview.page(), 3);
    };
    open();
    click(*window, QStringLiteral("cmdPreview"));
    EXPECT_EQ(previews, 1);
}

TEST_F(SlipPreviewTest, ZoomFitsTheWholeSheetOrItsWidth)
{
    produce(FourStraight, 8);
    onPreview = [](frmSlipPreview& preview) {
        auto* view = child<QScrollArea>(preview, QStringLiteral("picView"));
        auto* page = child<SlipPageView>(preview, QStringLiteral("picPage"));
        const QSize room = view->viewport()->size();
        EXPECT_EQ(preview.zoom(), frmSlipPreview::Zoom::WholePage);
        EXPECT_LE(page->width(), room.width());
        EXPECT_LE(page->height(), room.height());
        EXPECT_GT(page->height(), room.height() * 0.8);

        click(preview, QStringLiteral("cmdFitWidth"));
        QApplication::processEvents();
        EXPECT_GT(page->height(), view->viewport()->height()) << "the sheet is taller than the view";
        EXPECT_LE(page->width(), view->viewport()->width());
        EXPECT_GT(page->width(), view->viewport()->width() * 0.9);
        // The wheel scrolls down the sheet before it turns the page.
        Wheel(*view, -120);
        EXPECT_GT(view->verticalScrollBar()->value(), 0);
        EXPECT_EQ(preview.page(), 0);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        Wheel(*view, -120);
        EXPECT_EQ(preview.page(), 1);
        EXPECT_EQ(view->verticalScrollBar()->value(), 0) << "the next sheet shows from its top";

        QTest::mouseClick(child(preview, QStringLiteral("cmdFitPage")), Qt::LeftButton);
        EXPECT_LE(page->height(), view->viewport()->height());
        const double ratio = page->width() / static_cast<double>(page->height());
        EXPECT_NEAR(ratio, 210.0 / 297.0, 0.01);
    };
    open();
    click(*window, QStringLiteral("cmdPreview"));
    EXPECT_EQ(previews, 1);
}

// The sheet on screen shows the marks where the geometry puts them, over the
// light outline; only the sheet shown is drawn.
TEST_F(SlipPreviewTest, ShowsTheMarksOverTheOutlineAndDrawsOnlyTheSheetShown)
{
    produce(FourStraight, 2000 * 5);
    selection.stakes[FourStraight] = 1;
    onPreview = [this](frmSlipPreview& preview) {
        auto* page = child<SlipPageView>(preview, QStringLiteral("picPage"));
        QApplication::processEvents();
        EXPECT_EQ(child<QLabel>(preview, QStringLiteral("lblPage"))->text(), QStringLiteral("第 1 / 2000 頁"));
        EXPECT_EQ(page->renderCount(), 1);
        click(preview, QStringLiteral("cmdFitWidth"));
        click(preview, QStringLiteral("cmdLast"));
        const QImage& image = page->pageImage();
        const int renders = page->renderCount();
        EXPECT_LE(renders, 3);

        const double scale = page->scale();
        const PrintGeometry g;
        auto pixel = [&](SlipPoint at) {
            const QPoint p(qRound((at.x + g.DOT_W / 2) * scale), qRound((at.y + g.DOT_H / 2) * scale));
            return qGray(image.pixel(p));
        };
        // Bet 10,000 in bet area 5: its digits, the amount mark of "50".
        const std::vector<int> digits = Digits(FourStraight, 10000);
        for (int c = 1; c <= 4; ++c) {
            EXPECT_LT(pixel(DigitMarkOrigin(g, 5, c, digits[c - 1])), 64) << "digit row " << c;
            EXPECT_GT(pixel(DigitMarkOrigin(g, 5, c, (digits[c - 1] + 5) % 10)), 200) << "digit row " << c;
        }
        EXPECT_LT(pixel(AmountMarkOrigin(g, 5, 1)), 64);
        // The outline's edge at an empty position: light, not black.
        const SlipPoint empty = AmountMarkOrigin(g, 3, 4);
        const QPoint edge(qRound(empty.x * scale), qRound((empty.y + g.DOT_H / 2) * scale));
        int lightest = 255;
        for (int dx = -1; dx <= 1; ++dx)
            lightest = std::min(lightest, qGray(image.pixel(edge + QPoint(dx, 0))));
        EXPECT_LT(lightest, 240);
        EXPECT_GT(lightest, 120);
    };
    open();
    click(*window, QStringLiteral("cmdPreview"));
    EXPECT_EQ(previews, 1);
}

// A mark past the printer's drawable area shows on screen as in the PDF, and
// the area's edge is marked where the printer may cut.
TEST_F(SlipPreviewTest, MarksPastTheDrawableAreaShowAndItsEdgeIsMarked)
{
    PrintSettingsTexts texts = {QStringLiteral("2220"), QStringLiteral("-300"), QStringLiteral("180"), QStringLiteral("180"),  QStringLiteral("125"),  QStringLiteral("130"),
                                QStringLiteral("420"),  QStringLiteral("420"),  QStringLiteral("15"),  QStringLiteral("1800"), QStringLiteral("1900"), QStringLiteral("2130")};
    ASSERT_TRUE(SavePrintSettings(dir.path(), u"4Star", texts));
    layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                         QPageLayout::Millimeter);
    produce(FourStraight, 1); // digit 9 in row 4: position 0, at LEFT = -300, left of the drawable area
    onPreview = [this](frmSlipPreview& preview) {
        auto* page = child<SlipPageView>(preview, QStringLiteral("picPage"));
        click(preview, QStringLiteral("cmdFitWidth"));
        const QImage& image = page->pageImage();
        const double scale = page->scale();
        const QRectF drawable = page->drawableTwips();
        ASSERT_NEAR(drawable.left(), 566.93, 0.01) << "10 mm";
        EXPECT_EQ(image.size(), page->size()) << "the whole sheet";

        const PrintGeometry g = LoadPrintSettings(dir.path(), u"4Star");
        const SlipPoint mark = DigitMarkOrigin(g, 1, 4, 9);
        ASSERT_LT(mark.x + g.DOT_W, 0) << "the mark lies wholly left of the drawable area";
        const QPoint centre(qRound((drawable.left() + mark.x + g.DOT_W / 2) * scale),
                            qRound((drawable.top() + mark.y + g.DOT_H / 2) * scale));
        EXPECT_LT(qGray(image.pixel(centre)), 64) << "the mark is drawn whole, not cut";

        // The dashed edge: red along the drawable area's left side.
        int red = 0;
        const int x = qRound(drawable.left() * scale);
        for (int y = qRound(drawable.top() * scale) + 2; y < qRound(drawable.bottom() * scale) - 2; ++y) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 120 ? 1 : 0;
        }
        EXPECT_GT(red, 20);
        EXPECT_TRUE(child<QLabel>(preview, QStringLiteral("lblEdge"))->isVisible());
    };
    open();
    click(*window, QStringLiteral("cmdPreview"));
    EXPECT_EQ(previews, 1);

    // The PDF file shows the same mark.
    chosenPath = dir.filePath(QStringLiteral("edge.pdf"));
    click(*window, QStringLiteral("cmdPdf"));
    const QImage sheet = RenderPdfPage(chosenPath, 1, 144);
    ASSERT_FALSE(sheet.isNull());
    const PrintGeometry g = LoadPrintSettings(dir.path(), u"4Star");
    const SlipPoint mark = DigitMarkOrigin(g, 1, 4, 9);
    EXPECT_LT(qGray(sheet.pixel(qRound((567 + mark.x + g.DOT_W / 2) / 10), qRound((567 + mark.y + g.DOT_H / 2) / 10))),
              64);
}

TEST_F(SlipPreviewTest, PreviewPrintsTheSheetsThatPrintingPrints)
{
    produce(FourStraight, 7);
    produce(ThreeStraight, 8);
    selection.stakes[ThreeStraight] = 4;
    open();
    find<QComboBox>(QStringLiteral("cboMD_0"))->setCurrentIndex(2);
    QTest::mouseClick(find(QStringLiteral("Option1_1")), Qt::LeftButton);
    QTest::mouseClick(find(QStringLiteral("chkPlay_0")), Qt::LeftButton);
    QTest::mouseClick(find(QStringLiteral("chkPlay_2")), Qt::LeftButton);
    find<QLineEdit>(QStringLiteral("txtStart_2"))->setText(QStringLiteral("2"));
    click(*window, QStringLiteral("cmdPrint"));
    ASSERT_EQ(printers.size(), 1u);
    ASSERT_EQ(printers[0]->documents().size(), 2u) << "one document per play type";
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("已送出 4 張投注單到 印表機")});

    onPreview = [this](frmSlipPreview& preview) {
        EXPECT_EQ(child<QLabel>(preview, QStringLiteral("lblSummary"))->text(),
                  find<QLabel>(QStringLiteral("lblSummary"))->text());
        EXPECT_EQ(child<QLabel>(preview, QStringLiteral("lblSummary"))->text(),
                  QStringLiteral("四星正彩 7 注 2 張．三星正彩 7 注 2 張．共 4 張投注單"));
        click(preview, QStringLiteral("cmdPrint"));
        click(preview, QStringLiteral("cmdCancel"));
        EXPECT_FALSE(preview.isVisible());
    };
    click(*window, QStringLiteral("cmdPreview"));
    ASSERT_EQ(printers.size(), 2u);
    EXPECT_EQ(messages.shown, QStringList(2, QStringLiteral("已送出 4 張投注單到 印表機"))) << "the preview's print says so too";
    EXPECT_EQ(printers[1]->operations().size(), printers[0]->operations().size());
    const auto first = printers[0]->documents();
    const auto second = printers[1]->documents();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t d = 0; d < first.size(); ++d) {
        ASSERT_EQ(first[d].size(), second[d].size());
        for (std::size_t p = 0; p < first[d].size(); ++p) {
            ASSERT_EQ(first[d][p].size(), second[d][p].size());
            for (std::size_t i = 0; i < first[d][p].size(); ++i) {
                EXPECT_EQ(first[d][p][i].kind, second[d][p][i].kind);
                EXPECT_EQ(first[d][p][i].x1, second[d][p][i].x1);
                EXPECT_EQ(first[d][p][i].y1, second[d][p][i].y1);
                EXPECT_EQ(first[d][p][i].text, second[d][p][i].text);
            }
        }
    }
    EXPECT_TRUE(suggested.isEmpty()) << "printing writes no PDF";
}

TEST_F(SlipPreviewTest, PdfHoldsEverySheetWithItsMarksAndNothingElse)
{
    produce(FourStraight, 7);
    produce(ThreeStraight, 6);
    selection.stakes[FourStraight] = 10;
    open();
    find<QComboBox>(QStringLiteral("cboMD_0"))->setCurrentIndex(12);
    chosenPath = dir.filePath(QStringLiteral("run")); // ".pdf" is added
    click(*window, QStringLiteral("cmdPdf"));
    ASSERT_EQ(messages.shown,
              QStringList{QStringLiteral("已存成 PDF：") + QDir::toNativeSeparators(dir.filePath(QStringLiteral("run.pdf")))});
    EXPECT_EQ(suggested,
              QStringList{QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(QStringLiteral("投注單-20260304-093005.pdf"))});
    EXPECT_TRUE(printers.empty()) << "saving never prints";

    const QString path = dir.filePath(QStringLiteral("run.pdf"));
    QString error;
    ASSERT_EQ(PdfPageCount(path, &error), 3) << error.toStdString();
    std::vector<std::vector<int>> four, three;
    for (int serial = 1; serial <= 7; ++serial)
        four.push_back(Digits(FourStraight, serial));
    for (int serial = 1; serial <= 6; ++serial)
        three.push_back(Digits(ThreeStraight, serial));
    auto expected = ExpectedSlips(PrintGeometry{}, SlipType::FourStar, four, 10, 12, true);
    const auto threeSheets = ExpectedSlips(PrintGeometry{}, SlipType::ThreeStar, three, 0, 0, true);
    expected.insert(expected.end(), threeSheets.begin(), threeSheets.end());
    constexpr int Dpi = 144;
    for (int page = 1; page <= 3; ++page) {
        const QImage sheet = RenderPdfPage(path, page, Dpi, &error);
        ASSERT_FALSE(sheet.isNull()) << error.toStdString();
        const QStringList problems = CheckSheet(sheet, Dpi, QPointF(0, 0), expected[page - 1]);
        EXPECT_TRUE(problems.isEmpty()) << "sheet " << page << ": "
                                        << problems.join(QStringLiteral("; ")).toStdString();
    }
}

// The dialog asks about the name as typed; a file that the added ".pdf"
// names is replaced only on Yes.
TEST_F(SlipPreviewTest, TheAddedSuffixNeverReplacesAFileWithoutAsking)
{
    produce(FourStraight, 3);
    open();
    const QString path = dir.filePath(QStringLiteral("slips.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    chosenPath = dir.filePath(QStringLiteral("slips"));
    click(*window, QStringLiteral("cmdPdf"));
    EXPECT_EQ(recorded.questions.asked, QStringList{QStringLiteral("存成 PDF|檔案 slips.pdf 已經存在，要取代它嗎 ?")});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old") << "No keeps the old file";
    old.close();

    recorded.questions.answers = {true};
    click(*window, QStringLiteral("cmdPdf"));
    EXPECT_EQ(PdfPageCount(path), 1) << "Yes replaces it";

    // A name typed with its suffix was the dialog's own question.
    recorded.questions.asked.clear();
    chosenPath = path;
    click(*window, QStringLiteral("cmdPdf"));
    EXPECT_TRUE(recorded.questions.asked.isEmpty());
    EXPECT_EQ(messages.shown, QStringList(2, QStringLiteral("已存成 PDF：") + QDir::toNativeSeparators(path)))
        << "No said nothing";
}

TEST_F(SlipPreviewTest, CancelledOrUnwritablePdfLeavesNoFile)
{
    produce(FourStraight, 3);
    open();
    chosenPath.clear();
    click(*window, QStringLiteral("cmdPdf"));
    EXPECT_EQ(suggested.size(), 1);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    QFile notAFolder(dir.filePath(QStringLiteral("notes")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    for (const QString& path :
         {dir.filePath(QStringLiteral("missing/slips.pdf")), dir.filePath(QStringLiteral("notes/slips.pdf"))}) {
        messages.shown.clear();
        chosenPath = path;
        click(*window, QStringLiteral("cmdPdf"));
        EXPECT_EQ(messages.shown,
                  QStringList{QStringLiteral("無法存成 PDF 檔 : ") + QDir::toNativeSeparators(path) +
                              QStringLiteral("\r\n找不到資料夾")});
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("notes")});
}

} // namespace
