#include "print/scan/windows/ScanPanel.h"
#include "SyntheticScan.h"
#include "print/PrintSettings.h"
#include "print/RecordingPrinter.h"
#include "print/calibration/CalibrationFields.h"
#include "print/calibration/CalibrationSolver.h"
#include "print/calibration/windows/frmCalibrate.h"
#include "print/calibration/windows/frmSetPrinter.h"
#include "print/scan/windows/ScanMessages.h"
#include "print/scan/windows/ScanView.h"
#include "shell/ControlNames.h"
#include "support/RecordingServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

template <typename T> T* Child(QWidget* window, const QString& name)
{
    T* w = window->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// The geometry the test slips were printed with: the reference laser values
// a few twips off the slip's boxes.
PrintGeometry PrintedGeometry()
{
    PrintGeometry g = SmallMarkGeometry();
    g.LEFT += 30;
    g.TOP -= 25;
    g.DOT2DOT_W -= 3;
    g.P_HEIGHT += 6;
    g.MD += 20;
    return g;
}

SyntheticSlip TestSlip(double dpi, bool holdsDpi)
{
    SyntheticSlip slip;
    slip.boxes = SmallMarkGeometry();
    slip.printed = PrintedGeometry();
    slip.printer = {0.4, -0.3, 1.002, 0.998};
    slip.dpi = dpi;
    slip.holdsDpi = holdsDpi;
    slip.turnDegrees = -1.2;
    slip.noise = 4;
    slip.blurPasses = 1;
    slip.jpegQuality = 90;
    return slip;
}

// Clicks the view where image point `p` is shown.
void ClickImage(ScanView* view, QPointF p)
{
    view->centerOn(p);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(p));
}

struct Fixture {
    QTemporaryDir dir;
    SyntheticScan scan;
    QString path;

    Fixture(const SyntheticSlip& slip, const char* name)
    {
        scan = RenderSyntheticScan(slip);
        path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(scan.image.save(path));
    }

    // Clicks box `number` (1..6) of the pattern marks `marks` give.
    void clickBox(ScanPanel& panel, int number, QPointF error = {}) const
    {
        const int j = panel.marks().referencePattern[number - 1];
        ClickImage(panel.view(), scan.toImage(scan.boxCentres[j]) + error);
    }
};

// A scan without a resolution of its own is read at txtDpi; one with a
// plausible resolution sets txtDpi. Six clicks give the offsets; a click can
// be redone.
TEST(ScanPanel, ReadsTheScanAndMeasuresSixClickedBoxes)
{
    struct Case {
        double dpi;
        bool holdsDpi;
        const char* file;
        QString shownDpi;
        const char* note; // what lblScanNote says of the resolution
    };
    // The image without a resolution of its own states 72 dpi.
    for (const Case& c : {Case{300, false, "slip.png", QStringLiteral("300"),
                               "圖檔記載的解析度 72 dpi 不是掃描的解析度，依黑點的大小和間距估計為 300 dpi。"},
                          Case{150, true, "slip.jpg", QStringLiteral("150"), ""}}) {
        const SyntheticSlip slip = TestSlip(c.dpi, c.holdsDpi);
        const Fixture fixture(slip, c.file);
        RecordingMessages messages;
        int asked = 0;
        ScanPanel panel(slip.printed, slip.slip, messages, [&](QWidget*) {
            ++asked;
            return fixture.path;
        });
        panel.resize(700, 900);
        panel.show();
        QSignalSpy measured(&panel, &ScanPanel::measured);

        QTest::mouseClick(Child<QPushButton>(&panel, QStringLiteral("cmdScan")), Qt::LeftButton);
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();
        EXPECT_EQ(Child<QLineEdit>(&panel, QStringLiteral("txtDpi"))->text(), c.shownDpi);
        EXPECT_EQ(Child<QLabel>(&panel, QStringLiteral("lblScanNote"))->text(), QString::fromUtf8(c.note));
        ASSERT_TRUE(panel.marks().complete());
        EXPECT_EQ(Child<QLabel>(&panel, QStringLiteral("lblCounts"))->text(), ScanMarkCountsText(panel.marks()));
        EXPECT_EQ(panel.view()->overlay().found.size(), panel.marks().pattern.size());

        for (int n = 1; n <= ReferenceMarkCount; ++n) {
            EXPECT_EQ(panel.currentBox(), n);
            fixture.clickBox(panel, n, {1.5, -1});
        }
        ASSERT_EQ(measured.count(), 1);
        const ReferenceOffsets first = *panel.offsets();
        for (int n = 1; n <= ReferenceMarkCount; ++n) {
            const int j = panel.marks().referencePattern[n - 1];
            const QPointF truth = (fixture.scan.markCentres[j] - fixture.scan.boxCentres[j]) / TwipsPerMm;
            EXPECT_NEAR(first[n - 1].dxMm, truth.x(), 0.12) << n;
            EXPECT_NEAR(first[n - 1].dyMm, truth.y(), 0.12) << n;
        }

        // Box ③ again, 3 mm off to the side where there is no box: shown as
        // such and taken only with "採用這一點"; then on its box once more.
        auto* useClick = Child<QPushButton>(&panel, QStringLiteral("cmdUseClick"));
        EXPECT_FALSE(useClick->isEnabled());
        QTest::mouseClick(Child<QRadioButton>(&panel, QStringLiteral("optBox_3")), Qt::LeftButton);
        EXPECT_EQ(panel.currentBox(), 3);
        const QPointF aside(-3 * c.dpi / 25.4, 0);
        fixture.clickBox(panel, 3, aside);
        EXPECT_EQ(measured.count(), 1);
        ASSERT_TRUE(panel.unsnappedClick());
        EXPECT_TRUE(panel.view()->overlay().pending);
        EXPECT_TRUE(Child<QLabel>(&panel, QStringLiteral("lblScanGuide"))
                        ->text()
                        .startsWith(u"格子 ③：點的地方附近找不到格子的框線"));
        EXPECT_EQ(panel.currentBox(), 3);
        ASSERT_TRUE(useClick->isEnabled());
        QTest::mouseClick(useClick, Qt::LeftButton);
        ASSERT_EQ(measured.count(), 2);
        EXPECT_FALSE(useClick->isEnabled());
        EXPECT_TRUE(panel.view()->overlay().unsnapped[2]);
        EXPECT_FALSE(panel.view()->overlay().boxes[2]);
        EXPECT_GT(std::abs(panel.offsets()->at(2).dxMm - first[2].dxMm), 2.5);
        QTest::mouseClick(Child<QRadioButton>(&panel, QStringLiteral("optBox_3")), Qt::LeftButton);
        fixture.clickBox(panel, 3);
        EXPECT_NEAR(panel.offsets()->at(2).dxMm, first[2].dxMm, 0.05);
    }
}

TEST(ScanPanel, ZoomsWithTheWheelPansByDraggingAndFitsTheWholeScan)
{
    const SyntheticSlip slip = TestSlip(150, true);
    const Fixture fixture(slip, "slip.png");
    RecordingMessages messages;
    ScanPanel panel(slip.printed, slip.slip, messages, {});
    panel.resize(700, 900);
    panel.show();
    panel.loadFile(fixture.path);
    ScanView* view = panel.view();
    const double fitted = view->zoom();
    const QRectF whole = view->mapToScene(view->viewport()->rect()).boundingRect();
    EXPECT_TRUE(whole.contains(view->sceneRect().adjusted(2, 2, -2, -2)));

    // The wheel zooms about the point under the mouse, wherever it was last.
    const auto wheelAt = [view](QPointF at, int delta) {
        QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    };
    wheelAt(QPointF(100, 100), 240);
    EXPECT_NEAR(view->zoom(), fitted * 1.5625, 1e-6);
    for (const QPointF at : {QPointF(250, 300), QPointF(60, 500)}) {
        const QPointF under = view->mapToScene(at.toPoint());
        wheelAt(at, 120);
        EXPECT_LT(QLineF(view->mapToScene(at.toPoint()), under).length(), 1.5 / view->zoom() + 0.5)
            << at.x() << "," << at.y();
    }
    wheelAt(QPointF(250, 300), -240);

    // A drag moves the scan and sets no box.
    const double zoomed = view->zoom();
    const auto send = [view](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(view->viewport(), &event);
    };
    const int scrolled = view->verticalScrollBar()->value();
    send(QEvent::MouseButtonPress, {200, 300}, Qt::LeftButton);
    send(QEvent::MouseMove, {200, 250}, Qt::LeftButton);
    send(QEvent::MouseMove, {200, 200}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {200, 200}, Qt::NoButton);
    EXPECT_EQ(view->verticalScrollBar()->value(), scrolled + 100);
    EXPECT_FALSE(view->overlay().boxes[0]);
    EXPECT_EQ(panel.currentBox(), 1);

    EXPECT_NEAR(view->zoom(), zoomed, 1e-9);
    QTest::mouseClick(Child<QPushButton>(&panel, QStringLiteral("cmdFit")), Qt::LeftButton);
    EXPECT_NEAR(view->zoom(), fitted, 1e-6);
}

TEST(ScanPanel, ProblemsAreShownAndNothingIsMeasured)
{
    QTemporaryDir dir;
    QImage blank(800, 1200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QString path = dir.filePath(QStringLiteral("blank.png"));
    ASSERT_TRUE(blank.save(path));
    RecordingMessages messages;
    ScanPanel panel(SmallMarkGeometry(), SlipType::FourStar, messages, {});
    QSignalSpy measured(&panel, &ScanPanel::measured);

    panel.loadFile(dir.filePath(QStringLiteral("missing.png")));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(u"無法讀取圖檔"));

    panel.loadFile(path);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(messages.shown[1].contains(u"找不到黑點")) << messages.shown[1].toStdString();
    panel.show();
    ClickImage(panel.view(), {400, 600});
    EXPECT_EQ(measured.count(), 0);

    auto* dpi = Child<QLineEdit>(&panel, QStringLiteral("txtDpi"));
    dpi->setText(QStringLiteral("50"));
    Q_EMIT dpi->editingFinished();
    ASSERT_EQ(messages.shown.size(), 3);
    EXPECT_TRUE(messages.shown[2].contains(u"100 到 1200"));
}

// The reading shows its progress and can be cancelled from its dialog.
TEST(ScanPanel, ReadingCanBeCancelled)
{
    const SyntheticSlip slip = TestSlip(300, true);
    const Fixture fixture(slip, "slip.png");
    RecordingMessages messages;
    ScanPanel panel(slip.printed, slip.slip, messages, {});
    panel.show();
    bool sawProgress = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &panel, [&] {
        auto* progress = panel.findChild<QProgressDialog*>(QStringLiteral("dlgScanProgress"));
        if (!progress || !progress->isVisible())
            return;
        sawProgress = true;
        poll.stop();
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    poll.start(0);
    panel.loadFile(fixture.path);
    EXPECT_TRUE(sawProgress);
    EXPECT_EQ(panel.marks().cause, ScanProblem::Cancelled);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();
    EXPECT_EQ(Child<QLabel>(&panel, QStringLiteral("lblScanGuide"))->text(), QStringLiteral("已取消讀取掃描圖。"));
    EXPECT_EQ(panel.findChild<QProgressDialog*>(), nullptr);

    // Read again, to the end, it finds the marks.
    auto* dpi = Child<QLineEdit>(&panel, QStringLiteral("txtDpi"));
    dpi->setText(QStringLiteral("300"));
    Q_EMIT dpi->editingFinished();
    EXPECT_TRUE(panel.marks().complete());
}

// Geometries that a settings file can hold and no pattern can be read with:
// the assistant opens and says why, for an upside-down scan too; a scan
// lying upside down is read turned and said so.
TEST(ScanPanel, OddGeometriesAndTurnedScansAreSaid)
{
    const SyntheticSlip slip = TestSlip(300, true);
    const Fixture fixture(slip, "slip.png");
    SyntheticSlip turned = slip;
    turned.turnDegrees = 180.5;
    const Fixture upsideDown(turned, "turned.png");
    struct Case {
        int field;
        double value;
        const char* says;
    };
    for (const Case& c : {Case{11, 0, "每注之間的間隔"}, Case{4, -slip.printed.DOT_W, "點與點的水平距離"},
                          Case{0, 1e10, "紙張的上邊界"}, Case{10, 1e12, "長期投注位置"}}) {
        PrintGeometry g = slip.printed;
        g.field(c.field) = c.value;
        RecordingServices recorded;
        RecordingMessages& messages = recorded.messages;
        recorded.files.answer = [&](const QString&, const QString&) { return fixture.path; };
        frmCalibrate calibrate(g, slip.slip, recorded.services, [](int, const QString&) {});
        calibrate.show();
        QTest::mouseClick(Child<QPushButton>(&calibrate, QStringLiteral("cmdScan")), Qt::LeftButton);
        ASSERT_EQ(messages.shown.size(), 1) << c.says;
        EXPECT_TRUE(messages.shown[0].contains(QString::fromUtf8(c.says))) << messages.shown[0].toStdString();
    }

    RecordingMessages messages;
    ScanPanel panel(slip.printed, slip.slip, messages, {});
    panel.show();
    panel.loadFile(upsideDown.path);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();
    ASSERT_TRUE(panel.marks().complete());
    EXPECT_TRUE(Child<QLabel>(&panel, QStringLiteral("lblScanNote"))->text().contains(u"上下顛倒"));
    // The view shows the scan turned upright: box ① is where the turned
    // image has it.
    const QSize size = upsideDown.scan.image.size();
    const auto turnedOver = [size](QPointF p) { return QPointF(size.width() - p.x(), size.height() - p.y()); };
    const int j = panel.marks().referencePattern[0];
    const QPointF mark = turnedOver(upsideDown.scan.toImage(upsideDown.scan.markCentres[j]));
    EXPECT_LT(QLineF(panel.marks().referenceCentre(1), mark).length(), 1.5);
    ClickImage(panel.view(), turnedOver(upsideDown.scan.toImage(upsideDown.scan.boxCentres[j])));
    EXPECT_TRUE(panel.view()->overlay().boxes[0]);
}

// frmSetPrinter holding the values the slip was printed with (saved in
// `dir`), with its assistant opened by "校正精靈".
struct CalibrationWindows {
    RecordingServices recorded;
    RecordingMessages& messages = recorded.messages;
    std::unique_ptr<frmSetPrinter> setPrinter;
    frmCalibrate* calibrate = nullptr;
    ScanPanel* panel = nullptr;

    CalibrationWindows(const QString& dir, const PrintGeometry& printed)
    {
        PrintSettingsTexts texts;
        for (int i = 0; i < PrintGeometryFieldCount; ++i)
            texts[i] = CalibrationValueText(printed.field(i));
        EXPECT_TRUE(SavePrintSettings(dir, u"4Star", texts));
        setPrinter = std::make_unique<frmSetPrinter>(
            recorded.in(dir, [](QString&) { return std::make_shared<RecordingPrinter>(); }));
        setPrinter->show();
        EXPECT_EQ(setPrinter->geometry(), printed);
        QTest::mouseClick(Child<QPushButton>(setPrinter.get(), QStringLiteral("cmdAssist")), Qt::LeftButton);
        calibrate = setPrinter->findChild<frmCalibrate*>();
        panel = calibrate ? calibrate->findChild<ScanPanel*>() : nullptr;
    }
};

// The whole way: the calibration window's values printed the slip, the
// scan is read and six boxes clicked, "計算" and "套用" put the fitted
// values into frmSetPrinter's fields.
TEST(ScanCalibrationWindows, ClickedBoxesEndInTheCalibrationFields)
{
    const SyntheticSlip slip = TestSlip(300, true);
    const Fixture fixture(slip, "slip.jpg");
    CalibrationWindows windows(fixture.dir.path(), slip.printed);
    ASSERT_NE(windows.panel, nullptr);
    frmSetPrinter& setPrinter = *windows.setPrinter;
    frmCalibrate* calibrate = windows.calibrate;
    ScanPanel* panel = windows.panel;
    RecordingMessages& messages = windows.messages;
    EXPECT_EQ(Child<QPushButton>(calibrate, QStringLiteral("cmdScan"))->text(), QStringLiteral("讀取掃描圖檔"));
    panel->loadFile(fixture.path);
    ASSERT_TRUE(panel->marks().complete())
        << Child<QLabel>(panel, QStringLiteral("lblScanGuide"))->text().toStdString();
    for (int n = 1; n <= ReferenceMarkCount; ++n)
        fixture.clickBox(*panel, n, {-1, 2});
    ASSERT_TRUE(panel->offsets());

    QTest::mouseClick(Child<QPushButton>(calibrate, QStringLiteral("cmdSolve")), Qt::LeftButton);
    ASSERT_TRUE(calibrate->fit());
    QTest::mouseClick(Child<QPushButton>(calibrate, QStringLiteral("cmdApply")), Qt::LeftButton);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();

    const PrintGeometry& rounded = calibrate->fit()->rounded;
    for (const int field : SolvedFields)
        EXPECT_EQ(Child<QLineEdit>(&setPrinter, QStringLiteral("txtInput_%1").arg(field))->text(),
                  CalibrationValueText(rounded.field(field)))
            << field;
    EXPECT_EQ(setPrinter.geometry(), rounded);
    EXPECT_LT(WorstMarkErrorMm(setPrinter.geometry(), slip), 0.2);
}

// "自動找格子": no click at all, the boxes' grid fills the measurements and
// "計算", "套用" put values into frmSetPrinter's fields that land every mark
// on its box; a slip whose boxes show no outline is refused with the cause.
TEST(ScanCalibrationWindows, AutomaticBoxesEndInTheCalibrationFields)
{
    SyntheticSlip slip = TestSlip(300, true);
    slip.printed.FIX += 30; // far off: the grid still fits
    const Fixture fixture(slip, "slip.jpg");
    SyntheticSlip bare = slip;
    bare.outline = QColor(250, 249, 245);
    const Fixture unboxed(bare, "bare.png");
    CalibrationWindows windows(fixture.dir.path(), slip.printed);
    ASSERT_NE(windows.panel, nullptr);
    frmSetPrinter& setPrinter = *windows.setPrinter;
    frmCalibrate* calibrate = windows.calibrate;
    ScanPanel* panel = windows.panel;
    RecordingMessages& messages = windows.messages;
    auto* automatic = Child<QPushButton>(calibrate, QStringLiteral("cmdAuto"));
    EXPECT_EQ(automatic->text(), QStringLiteral("自動找格子"));
    EXPECT_FALSE(automatic->isEnabled());

    panel->loadFile(unboxed.path);
    ASSERT_TRUE(panel->marks().complete());
    QTest::mouseClick(automatic, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains(u"格子的框線")) << messages.shown[0].toStdString();
    EXPECT_FALSE(panel->offsets());
    messages.shown.clear();

    panel->loadFile(fixture.path);
    ASSERT_TRUE(panel->marks().complete());
    QTest::mouseClick(automatic, Qt::LeftButton);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();
    ASSERT_TRUE(panel->offsets());
    EXPECT_TRUE(Child<QLabel>(calibrate, QStringLiteral("lblScanGuide"))->text().startsWith(u"自動找到 262 個格子"));
    EXPECT_EQ(panel->view()->overlay().boxesFound.size(), 262u);
    for (int n = 1; n <= ReferenceMarkCount; ++n)
        EXPECT_TRUE(panel->boxSnapped(n)) << n;
    const auto field = [&](QStringView name, int n) { return Child<QLineEdit>(calibrate, ElementName(name, n)); };
    EXPECT_NEAR(calibrate->measurement(2).dxMm, panel->offsets()->at(1).dxMm, 0.051);
    EXPECT_FALSE(field(u"txtDx", 2)->text().isEmpty());

    // A second scan refused: the fields keep nothing of the first one.
    panel->loadFile(unboxed.path);
    QTest::mouseClick(automatic, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_FALSE(panel->offsets());
    for (int n = 1; n <= ReferenceMarkCount; ++n) {
        EXPECT_TRUE(field(u"txtDx", n)->text().isEmpty()) << n;
        EXPECT_TRUE(field(u"txtDy", n)->text().isEmpty()) << n;
    }
    messages.shown.clear();
    panel->loadFile(fixture.path);
    QTest::mouseClick(automatic, Qt::LeftButton);
    ASSERT_TRUE(panel->offsets());

    // Box ① taken where no outline is, in the margin 1.5 mm high: the slip
    // looks crooked, but no warning comes from a box not found by its
    // outline.
    QTest::mouseClick(Child<QRadioButton>(calibrate, QStringLiteral("optBox_1")), Qt::LeftButton);
    fixture.clickBox(*panel, 1, QPointF(-5, -1.5) * (300 / 25.4));
    QTest::mouseClick(Child<QPushButton>(calibrate, QStringLiteral("cmdUseClick")), Qt::LeftButton);
    EXPECT_FALSE(panel->boxSnapped(1));
    QTest::mouseClick(Child<QPushButton>(calibrate, QStringLiteral("cmdSolve")), Qt::LeftButton);
    ASSERT_TRUE(calibrate->fit());
    EXPECT_TRUE(calibrate->fit()->crooked);
    EXPECT_TRUE(Child<QLabel>(calibrate, QStringLiteral("lblCrooked"))->text().isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();

    QTest::mouseClick(automatic, Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(calibrate, QStringLiteral("cmdSolve")), Qt::LeftButton);
    ASSERT_TRUE(calibrate->fit());
    EXPECT_TRUE(Child<QLabel>(calibrate, QStringLiteral("lblCrooked"))->text().isEmpty());
    QTest::mouseClick(Child<QPushButton>(calibrate, QStringLiteral("cmdApply")), Qt::LeftButton);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();
    EXPECT_LT(WorstMarkErrorMm(setPrinter.geometry(), slip), 0.3);
}

} // namespace
