#include "PatternCheck.h"
#include "print/RecordingPrinter.h"
#include "print/calibration/TestPattern.h"
#include "support/QtPrinters.h"
#include "support/TestGeometries.h"

#include <gtest/gtest.h>

namespace {

struct SlipCase {
    SlipType slip;
    int areas;
    int rows;
};

class TestPatternTest : public testing::TestWithParam<SlipCase> {};

TEST_P(TestPatternTest, OneTestPrintIsOnePageOfEveryMarkAndTheBetNumbers)
{
    const SlipCase c = GetParam();
    const PrintGeometry g = CalibratedGeometry();
    RecordingPrinter printer;
    ASSERT_TRUE(PrintTestPattern(printer, g, c.slip));

    const auto documents = printer.documents();
    ASSERT_EQ(documents.size(), 1u);
    ASSERT_EQ(documents[0].size(), 1u);
    const ExpectedPattern drawn = PatternOnPage(documents[0][0]);
    const ExpectedPattern expected = PatternOf(g, c.areas, c.rows);
    ASSERT_EQ(drawn.marks.size(), std::size_t(c.areas * (c.rows + 1) * 10 + 12));
    for (std::size_t i = 0; i < expected.marks.size(); ++i) {
        const SlipRect& e = expected.marks[i];
        const SlipRect& d = drawn.marks[i];
        EXPECT_FLOAT_EQ(float(d.x1), float(e.x1)) << "mark " << i;
        EXPECT_FLOAT_EQ(float(d.y1), float(e.y1)) << "mark " << i;
        EXPECT_FLOAT_EQ(float(d.x2), float(e.x2)) << "mark " << i;
        EXPECT_FLOAT_EQ(float(d.y2), float(e.y2)) << "mark " << i;
    }

    std::vector<const PrinterOperation*> texts;
    for (const PrinterOperation& op : documents[0][0])
        if (op.kind == PrinterOperation::Kind::Text)
            texts.push_back(&op);
    ASSERT_EQ(texts.size(), std::size_t(c.areas));
    for (int k = 1; k <= c.areas; ++k) {
        const PrinterOperation& t = *texts[k - 1];
        EXPECT_EQ(t.text, u' ' + QString::number(k));
        EXPECT_EQ(t.points, 9);
        EXPECT_FLOAT_EQ(t.x1, float(expected.numbers[k - 1].x()));
        EXPECT_FLOAT_EQ(t.y1, float(expected.numbers[k - 1].y()));
    }
    EXPECT_EQ(printer.operations().back().kind, PrinterOperation::Kind::EndDoc);
}

INSTANTIATE_TEST_SUITE_P(Slips, TestPatternTest,
                         testing::Values(SlipCase{SlipType::ThreeStar, 6, 3}, SlipCase{SlipType::FourStar, 5, 4}));

TEST(TestPatternTest, AFailedDocumentIsReported)
{
    RecordingPrinter printer;
    printer.failNextDocument(QStringLiteral("卡紙"));
    EXPECT_FALSE(PrintTestPattern(printer, PrintGeometry{}, SlipType::FourStar));
    EXPECT_EQ(printer.error(), QStringLiteral("卡紙"));
}

// The preview shows the printer's whole drawable page scaled into the panel,
// with exactly the marks the test print puts on paper.
TEST(CalibrationPreviewTest, ShowsTheRecordedMarksScaledFromThePage)
{
    struct Case {
        SlipType slip;
        PrintGeometry geometry;
        QSizeF page;
    };
    PrintGeometry shifted;
    shifted.LEFT = 4300;
    const std::vector<Case> cases = {
        {SlipType::FourStar, PrintGeometry{}, A4PageTwips()},
        {SlipType::ThreeStar, PrintGeometry{}, QSizeF(11520, 15840)}, // 8 x 11 in drawable
        {SlipType::FourStar, shifted, A4PageTwips()},
    };
    for (const Case& c : cases) {
        RecordingPrinter recorder(c.page.width(), c.page.height());
        PrintTestPattern(recorder, c.geometry, c.slip);
        const QImage preview =
            RenderCalibrationPreview(c.geometry, c.slip, QSize(246, 328), c.page, QColor(0xf0, 0xf0, 0xf0));
        ASSERT_EQ(preview.size(), QSize(246, 328));
        const QStringList problems = CheckPatternImage(preview, c.page, PatternOnPage(recorder.documents()[0][0]));
        EXPECT_TRUE(problems.isEmpty()) << "LEFT " << c.geometry.LEFT << ": " << problems.join(u"; ").toStdString();
        EXPECT_EQ(preview.pixel(2, 2), QColor(0xf0, 0xf0, 0xf0).rgb());
    }

    // The check sees a preview of other values: LEFT 320 against 4300.
    RecordingPrinter recorder;
    PrintTestPattern(recorder, shifted, SlipType::FourStar);
    const QImage unshifted =
        RenderCalibrationPreview(PrintGeometry{}, SlipType::FourStar, QSize(246, 328), A4PageTwips(), Qt::white);
    EXPECT_FALSE(CheckPatternImage(unshifted, A4PageTwips(), PatternOnPage(recorder.documents()[0][0])).isEmpty());
}

} // namespace
