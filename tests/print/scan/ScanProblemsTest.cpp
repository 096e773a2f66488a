#include "SyntheticScan.h"
#include "print/scan/BoxSnap.h"
#include "print/scan/ScanImage.h"
#include "print/scan/ScanMarks.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

int PatternIndex(const ScanMarks& marks, int reference)
{
    return marks.referencePattern[reference - 1];
}

TEST(ScanMarks, NamesTheMissingReferenceMarksAndCountsStrays)
{
    SyntheticSlip slip = CleanSyntheticSlip();
    const ScanMarks clean = FindScanMarks(RenderSyntheticScan(slip).image, slip.dpi, slip.printed, slip.slip);
    ASSERT_TRUE(clean.complete()) << static_cast<int>(clean.cause);
    slip.leftOut = {PatternIndex(clean, 2), PatternIndex(clean, 5), 11, 12, 60};
    // Two blots in the margin, away from every mark.
    slip.blots = {{slip.printed.LEFT - 600, slip.printed.TOP + 3000},
                  {slip.printed.LEFT - 600, slip.printed.TOP + 5000}};

    const ScanMarks marks = FindScanMarks(RenderSyntheticScan(slip).image, slip.dpi, slip.printed, slip.slip);
    EXPECT_EQ(marks.cause, ScanProblem::MissingReferences);
    EXPECT_EQ(marks.missingReferences(), (QList<int>{2, 5}));
    EXPECT_TRUE(marks.crowdedReferences().isEmpty());
    EXPECT_EQ(marks.missingCount(), 5);
    EXPECT_EQ(marks.strayCount(), 2);
    EXPECT_EQ(marks.foundCount(), static_cast<int>(marks.pattern.size()) - 5);
}

// The reference list's laser values put the multi-draw row onto the last
// bet area's amount row: those blots run together and are not measured.
TEST(ScanMarks, MarksPrintedOntoOneAnotherAreNotTaken)
{
    SyntheticSlip slip = CleanSyntheticSlip();
    slip.boxes.MD = slip.printed.MD = 9050;
    const ScanMarks marks = FindScanMarks(RenderSyntheticScan(slip).image, slip.dpi, slip.printed, slip.slip);
    EXPECT_EQ(marks.cause, ScanProblem::MissingReferences);
    EXPECT_EQ(marks.missingReferences(), QList<int>{6});
    EXPECT_EQ(marks.crowdedReferences(), QList<int>{6});
}

TEST(ScanMarks, BlankOrForeignImagesFindNothing)
{
    QImage blank(1200, 1800, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const ScanMarks none = FindScanMarks(blank, 300, SmallMarkGeometry(), SlipType::FourStar);
    EXPECT_EQ(none.foundCount(), 0);
    EXPECT_EQ(none.cause, ScanProblem::NoMarks);

    // Marks of the three-digit pattern do not pass for the four-digit one.
    SyntheticSlip slip = CleanSyntheticSlip();
    slip.slip = SlipType::ThreeStar;
    const ScanMarks other = FindScanMarks(RenderSyntheticScan(slip).image, slip.dpi, slip.printed, SlipType::FourStar);
    EXPECT_FALSE(other.complete());
}

// Saves a white image at `dpi` as `fileName` and reads it back.
ScanImage SavedAndRead(const QTemporaryDir& dir, const QString& fileName, double dpi)
{
    QImage image(200, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    const QString path = dir.filePath(fileName);
    EXPECT_TRUE(image.save(path)) << fileName.toStdString();
    return LoadScanImage(path);
}

TEST(ScanImage, ResolutionComesFromTheFileWhenPlausible)
{
    QTemporaryDir dir;
    struct Case {
        const char* file;
        double dpi;
        double expected;
    };
    for (const Case& c : {Case{"a.png", 600, 600}, Case{"b.png", 72, 0}, Case{"c.png", 96, 0}, Case{"d.png", 2400, 0},
                          Case{"e.jpg", 300, 300}, Case{"f.bmp", 1200, 1200}, Case{"g.bmp", 75, 0},
                          Case{"h.png", 100, 100}, Case{"i.bmp", 100, 100}, Case{"j.png", 99.9, 0}}) {
        const ScanImage scan = SavedAndRead(dir, QString::fromLatin1(c.file), c.dpi);
        ASSERT_TRUE(scan.ok()) << c.file;
        EXPECT_EQ(scan.fileDpi, c.expected) << c.file;
        EXPECT_EQ(scan.problem, ScanImageProblem::None) << c.file;
        EXPECT_FALSE(scan.scaled()) << c.file;
        EXPECT_EQ(scan.image.format(), QImage::Format_RGB32);
    }
}

// TIFF needs Qt's image format plugins (qt6-image-formats-plugins).
TEST(ScanImage, TiffScansAreRead)
{
    if (!QImageReader::supportedImageFormats().contains("tiff"))
        GTEST_SKIP() << "Qt has no TIFF plugin here";
    QTemporaryDir dir;
    const ScanImage scan = SavedAndRead(dir, QStringLiteral("scan.tif"), 400);
    ASSERT_TRUE(scan.ok()) << static_cast<int>(scan.problem);
    EXPECT_EQ(scan.fileDpi, 400);
}

TEST(ScanImage, UnreadableFilesAreRefusedWithAMessage)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("slip.png"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG\r\n\x1a\nnot really");
    file.close();
    for (const QString& path : {garbage, dir.filePath(QStringLiteral("none.jpg"))}) {
        const ScanImage scan = LoadScanImage(path);
        EXPECT_FALSE(scan.ok());
        EXPECT_TRUE(scan.problem == ScanImageProblem::Unreadable || scan.problem == ScanImageProblem::Damaged)
            << static_cast<int>(scan.problem);
        EXPECT_EQ(scan.name, QFileInfo(path).fileName());
    }
}

TEST(ScanImage, LargeImagesAreReadScaledDown)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.jpg"));
    QImage large(2000, 2800, QImage::Format_RGB32);
    large.fill(Qt::white);
    large.setDotsPerMeterX(qRound(600 / 0.0254));
    large.setDotsPerMeterY(qRound(600 / 0.0254));
    ASSERT_TRUE(large.save(path));
    const ScanImage scan = LoadScanImage(path, 1'400'000);
    ASSERT_TRUE(scan.ok()) << static_cast<int>(scan.problem);
    EXPECT_LE(qint64(scan.image.width()) * scan.image.height(), 1'400'000);
    EXPECT_NEAR(scan.scale, 1 / std::sqrt(4.0), 0.01);
    EXPECT_EQ(scan.fileDpi, 600);
    EXPECT_NEAR(scan.imageDpi(600), 300, 3);
    EXPECT_TRUE(scan.scaled());
    EXPECT_EQ(scan.fileSize, QSize(2000, 2800));
}

// A page of 10,000 x 14,000 pixels: refused or scaled, never held whole.
TEST(ScanImage, HugeImagesAreRefusedOrScaledWithAMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    {
        QImage huge(10000, 14000, QImage::Format_Mono);
        huge.fill(1);
        ASSERT_TRUE(huge.save(path));
    }
    const ScanImage scan = LoadScanImage(path);

    if (scan.ok()) {
        EXPECT_LE(qint64(scan.image.width()) * scan.image.height(), MaxScanPixels);
        EXPECT_NEAR(scan.scale, static_cast<double>(scan.image.width()) / 10000, 1e-9);
        EXPECT_DOUBLE_EQ(scan.imageDpi(600), 600 * scan.scale);
        EXPECT_TRUE(scan.scaled());
    } else {
        EXPECT_EQ(scan.problem, ScanImageProblem::TooLarge);
        EXPECT_GT(scan.decodeMegabytes, 0);
        EXPECT_EQ(scan.fileSize, QSize(10000, 14000));
    }
}

// One box outline 4 x 3 mm at 300 dpi with its top-left corner at (100, 100).
QImage OneBox()
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(qRgb(250, 250, 250));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(230, 60, 80), 3));
    painter.drawRect(QRectF(100, 100, 47.24, 35.43));
    return image;
}

TEST(BoxSnap, SnapsToTheBoxCentreWithinOneMillimetre)
{
    const QImage image = OneBox();
    const QPointF centre(100 + 47.24 / 2, 100 + 35.43 / 2);
    const double mm = 300 / 25.4;
    struct Case {
        QPointF click;
        bool snaps;
    };
    for (const Case c : {Case{centre + QPointF(5, -4), true}, Case{{101, 118}, true}, Case{{100 - 0.7 * mm, 118}, true},
                         Case{{100 - 1.8 * mm, 118}, false}, Case{{250, 250}, false}}) {
        const std::optional<SnappedBox> snapped = SnapToBox(image, c.click, 300);
        ASSERT_EQ(snapped.has_value(), c.snaps) << c.click.x() << "," << c.click.y();
        if (snapped) {
            EXPECT_NEAR(snapped->centre.x(), centre.x(), 0.6);
            EXPECT_NEAR(snapped->centre.y(), centre.y(), 0.6);
            EXPECT_TRUE(snapped->symmetric());
        }
    }
}

TEST(BoxSnap, OutlineInBlackIsNoBox)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(QRectF(100, 100, 47, 35));
    painter.end();
    EXPECT_FALSE(SnapToBox(image, {123, 117}, 300));
}

} // namespace
