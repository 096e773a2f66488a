#include "print/scan/ScanReading.h"
#include "SyntheticScan.h"
#include "print/scan/ScanImage.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

SyntheticSlip PlainSlip(SlipType type = SlipType::FourStar)
{
    SyntheticSlip slip = CleanSyntheticSlip();
    slip.slip = type;
    return slip;
}

ScanReading Read(const QImage& image, double dpi, DpiSource source, const PrintGeometry& geometry,
                 SlipType slip = SlipType::FourStar, ScanWork* work = nullptr)
{
    return ReadScanMarks(image, 1, dpi, source, geometry, slip, work);
}

// The fields a refusal for the pattern's values names.
QList<int> NamedFields(const PatternCheck& check)
{
    switch (check.problem) {
    case PatternProblem::None:
        return {};
    case PatternProblem::ValueTooLarge:
        return {check.field};
    case PatternProblem::NoMarkSize:
        return {2, 3};
    case PatternProblem::MarksOverlap:
        return check.fields;
    }
    return {};
}

// Values a settings file can hold that make no readable pattern: a refusal
// that names the value, never an abort or an impossible allocation.
TEST(ScanReading, OddGeometriesAreRefusedByTheirValue)
{
    const SyntheticSlip slip = PlainSlip();
    const QImage image = RenderSyntheticScan(slip).image;
    struct Case {
        const char* name;
        int field;
        double value; // NaN: minus DOT_W or DOT_H
        ScanProblem cause;
        PatternProblem pattern;
    };
    using S = ScanProblem;
    using P = PatternProblem;
    const double minusDot = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c :
         {Case{"P_HEIGHT 0", 11, 0, S::Geometry, P::MarksOverlap},
          Case{"DOT2DOT_W -DOT_W", 4, minusDot, S::Geometry, P::MarksOverlap},
          Case{"DOT2DOT_H -DOT_H", 5, minusDot, S::Geometry, P::MarksOverlap},
          Case{"TOP 1e10", 0, 1e10, S::Geometry, P::ValueTooLarge},
          Case{"LEFT 1e10", 1, 1e10, S::Geometry, P::ValueTooLarge},
          Case{"MD 1e10", 10, 1e10, S::Geometry, P::ValueTooLarge},
          Case{"MD largest", 10, std::numeric_limits<double>::max(), S::Geometry, P::ValueTooLarge},
          Case{"DOT_W 0", 2, 0, S::Geometry, P::NoMarkSize}, Case{"DOT_H negative", 3, -60, S::Geometry, P::NoMarkSize},
          Case{"MD 900000", 10, 900000, S::TooLarge, P::None}}) {
        PrintGeometry g = slip.printed;
        g.field(c.field) = std::isnan(c.value) ? -g.field(c.field - 2) : c.value;
        const ScanReading reading = Read(image, 300, DpiSource::File, g);
        EXPECT_EQ(reading.marks.cause, c.cause) << c.name;
        EXPECT_EQ(reading.marks.geometry.problem, c.pattern) << c.name;
        if (c.pattern != P::None) {
            EXPECT_TRUE(NamedFields(reading.marks.geometry).contains(c.field)) << c.name;
        }
        if (c.pattern == P::ValueTooLarge) {
            EXPECT_EQ(reading.marks.geometry.value, c.value) << c.name;
        }
        if (c.cause == S::TooLarge) {
            const QSizeF pattern = reading.marks.patternMm;
            const QSizeF scan = reading.marks.scanMm;
            // Some 16 m of pattern against a slip-sized scan.
            EXPECT_GT(std::max(pattern.width(), pattern.height()), 10'000) << c.name;
            EXPECT_LT(std::max(scan.width(), scan.height()), 1000) << c.name;
        }
    }
}

// Far more shapes than a slip holds are refused at once.
TEST(ScanReading, ImagesOfCountlessShapesAreRefused)
{
    QImage squares(2400, 2400, QImage::Format_RGB32);
    squares.fill(Qt::white);
    {
        QPainter painter(&squares);
        for (int y = 4; y < 2400; y += 24)
            for (int x = 4; x < 2400; x += 24)
                painter.fillRect(x, y, 12, 12, Qt::black);
    }
    // Half the pixels black at random: millions of runs.
    QImage speckled(3200, 3200, QImage::Format_RGB32);
    std::mt19937 random(3);
    for (int y = 0; y < speckled.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(speckled.scanLine(y));
        for (int x = 0; x < speckled.width(); ++x)
            line[x] = random() % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    // The squares are counted; the speckles are too many to part.
    for (const auto& [image, counted] : {std::pair{squares, true}, std::pair{speckled, false}}) {
        const ScanReading reading = Read(image, 300, DpiSource::File, SmallMarkGeometry());
        EXPECT_EQ(reading.marks.cause, ScanProblem::TooMuchInk);
        if (counted) {
            EXPECT_GT(reading.marks.shapeCount,
                      MaxShapesPerPatternMark * static_cast<int>(reading.marks.patternRects.size()));
        } else {
            EXPECT_EQ(reading.marks.shapeCount, 0);
        }
        EXPECT_TRUE(reading.marks.found.empty());
    }
}

TEST(ScanReading, ReportsProgressAndStopsWhenCancelled)
{
    const SyntheticSlip slip = PlainSlip();
    const QImage image = RenderSyntheticScan(slip).image;
    std::vector<double> reported;
    ScanWork all([&](double done) {
        reported.push_back(done);
        return true;
    });
    EXPECT_TRUE(Read(image, 300, DpiSource::File, slip.printed, slip.slip, &all).marks.complete());
    ASSERT_GT(reported.size(), 3u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_GE(reported.front(), 0);
    EXPECT_LE(reported.back(), 1);

    int calls = 0;
    ScanWork stop([&](double) { return ++calls < 3; });
    const ScanReading cancelled = Read(image, 300, DpiSource::File, slip.printed, slip.slip, &stop);
    EXPECT_EQ(cancelled.marks.cause, ScanProblem::Cancelled);
    EXPECT_FALSE(cancelled.marks.complete());
    EXPECT_EQ(calls, 3);
}

// The resolution comes from the marks when the file holds none, replaces a
// wrong one with a word, and an upside-down scan is read turned.
TEST(ScanReading, ResolutionAndOrientationComeFromTheMarks)
{
    struct Case {
        const char* name;
        double trueDpi;
        double givenDpi;
        DpiSource source;
        double turn;
        DpiChange change;
    };
    for (const Case& c : {Case{"file right", 300, 300, DpiSource::File, 0.8, DpiChange::None},
                          Case{"none 150", 150, 300, DpiSource::None, 0.8, DpiChange::Estimated},
                          Case{"none 200", 200, 300, DpiSource::None, -1, DpiChange::Estimated},
                          Case{"none 300", 300, 300, DpiSource::None, 0.5, DpiChange::Estimated},
                          Case{"file wrong", 200, 300, DpiSource::File, 0.8, DpiChange::Corrected},
                          Case{"typed wrong", 300, 240, DpiSource::Typed, 0.8, DpiChange::Corrected},
                          Case{"upside down", 300, 300, DpiSource::File, 180.7, DpiChange::None}}) {
        SyntheticSlip slip = PlainSlip();
        slip.dpi = c.trueDpi;
        slip.turnDegrees = c.turn;
        const QImage image = RenderSyntheticScan(slip).image;
        const ScanReading reading = Read(image, c.givenDpi, c.source, slip.printed);
        ASSERT_TRUE(reading.marks.complete()) << c.name << ": " << static_cast<int>(reading.marks.cause);
        EXPECT_EQ(reading.dpi, c.trueDpi) << c.name;
        EXPECT_EQ(reading.upsideDown, c.turn > 90) << c.name;
        EXPECT_EQ(reading.marks.missingCount(), 0) << c.name;
        EXPECT_EQ(reading.dpiChange, c.change) << c.name;
    }
}

// Beyond the turn that is read, the refusal says how far the scan lies
// turned.
TEST(ScanReading, AScanTurnedTooFarIsToldByItsTurn)
{
    for (const double turn : {19.0, -16.0}) {
        SyntheticSlip slip = PlainSlip();
        slip.turnDegrees = turn;
        const ScanReading reading = Read(RenderSyntheticScan(slip).image, 300, DpiSource::File, slip.printed);
        EXPECT_EQ(reading.marks.cause, ScanProblem::TooTurned) << turn;
        EXPECT_NEAR(reading.turnDegrees, turn, 1) << turn;
    }
}

TEST(ScanReading, AScanOfTheOtherSlipTypeIsNamed)
{
    const SyntheticSlip slip = PlainSlip(SlipType::ThreeStar);
    const QImage image = RenderSyntheticScan(slip).image;
    const ScanReading reading = Read(image, 300, DpiSource::File, slip.printed, SlipType::FourStar);
    EXPECT_EQ(reading.marks.cause, ScanProblem::OtherSlip);
    EXPECT_EQ(reading.marks.slip, SlipType::FourStar);
}

// 48-bit scans beyond Qt's usual 128 MB for one image are read at 8 bits a
// channel.
TEST(ScanImage, SixteenBitChannelsAreRead)
{
    QImage wide(4100, 4100, QImage::Format_RGBX64);
    wide.fill(QColor(200, 100, 50));
    wide.setDotsPerMeterX(qRound(300 / 0.0254));
    wide.setDotsPerMeterY(qRound(300 / 0.0254));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(wide.save(&buffer, "PNG"));
    }
    wide = QImage();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const ScanImage scan = LoadScanImage(buffer, QStringLiteral("wide.png"));
    ASSERT_TRUE(scan.ok()) << static_cast<int>(scan.problem);
    EXPECT_EQ(scan.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(scan.image.size(), QSize(4100, 4100));
    EXPECT_EQ(scan.image.pixel(2000, 3000), qRgb(200, 100, 50));
    EXPECT_EQ(scan.fileDpi, 300);
}

} // namespace
