#include "SyntheticScan.h"
#include "print/scan/BoxGrid.h"
#include "print/scan/ScanReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using P = BoxGridProblem;

struct AutoCase {
    const char* name;
    SyntheticSlip slip;
    // The refusals that name the true cause of this scan; none: it must be
    // read, every reference offset within 0.3 mm (0.4 mm at 150 dpi).
    std::set<P> refusals;
    BoxRow row = BoxRow::None; // the row a row refusal names; None: either row
    int reference = 0; // the reference mark a missing box names
};

void PrintTo(const AutoCase& c, std::ostream* out)
{
    *out << c.name;
}

// A case from a miscalibrated small-mark slip, changed by `change`.
template <typename Change>
AutoCase Case(const char* name, Change change, std::set<P> refusals = {}, BoxRow row = BoxRow::None, int reference = 0)
{
    SyntheticSlip slip;
    slip.boxes = SmallMarkGeometry();
    slip.printed = MiscalibratedGeometry(slip.boxes);
    slip.printer = {0.3, -0.4, 1.002, 0.998};
    slip.turnDegrees = 0.6;
    slip.noise = 4;
    slip.blurPasses = 1;
    slip.seed = 901;
    change(slip);
    return {name, slip, std::move(refusals), row, reference};
}

// The same from the program's default geometry: marks nearly as large as
// their boxes, so that any offset prints them across the outlines.
void Large(SyntheticSlip& s)
{
    s.boxes = PrintGeometry{};
    s.printed = MiscalibratedGeometry(s.boxes);
}

class AutoCalibration : public testing::TestWithParam<AutoCase> {};

// No click: the scan is read, "自動找格子" places the slip's boxes, and each
// of the six offsets it hands on lies within the tolerance of the truth;
// or it refuses, and the refusal is one that names the scan's true cause.
TEST_P(AutoCalibration, EveryOffsetIsTrueOrTheCauseIsNamed)
{
    const AutoCase& c = GetParam();
    const SyntheticSlip& slip = c.slip;
    const SyntheticScan scan = RenderSyntheticScan(slip);
    const DpiSource source = slip.holdsDpi ? DpiSource::File : DpiSource::None;
    const ScanReading reading =
        ReadScanMarks(scan.image, 1, slip.holdsDpi ? slip.dpi : 300, source, slip.printed, slip.slip);
    ASSERT_TRUE(reading.marks.complete()) << static_cast<int>(reading.marks.cause);
    EXPECT_NEAR(reading.dpi, slip.dpi, 0.5);
    const QImage image = reading.upsideDown ? scan.image.mirrored(true, true) : scan.image;
    const BoxGridFit fit = FindBoxGrid(image, reading.dpi, reading.marks, slip.printed, slip.slip);
    if (!fit.ok()) {
        EXPECT_TRUE(c.refusals.count(fit.problem)) << "refused: " << static_cast<int>(fit.problem);
        if ((fit.problem == P::RowBetweenBoxes || fit.problem == P::RowNotPlaced) && c.row != BoxRow::None) {
            EXPECT_EQ(fit.row, c.row);
        }
        if (fit.problem == P::ReferenceBoxMissing) {
            EXPECT_EQ(fit.reference, c.reference);
        }
        return;
    }
    ReferencePoints marks;
    for (int i = 0; i < ReferenceMarkCount; ++i)
        marks[i] = reading.marks.referenceCentre(i + 1);
    const std::optional<ReferenceOffsets> offsets = MeasureMarkOffsets(marks, fit.references, reading.dpi);
    ASSERT_TRUE(offsets);
    const double tolerance = slip.dpi <= 150 ? 0.4 : 0.3;
    for (int i = 0; i < ReferenceMarkCount; ++i) {
        const QPointF truth = TrueReferenceOffsetMm(slip, scan, i + 1);
        const double error = std::hypot((*offsets)[i].dxMm - truth.x(), (*offsets)[i].dyMm - truth.y());
        EXPECT_LT(error, tolerance) << ReferenceMarkSymbol(i + 1).toStdString() << " measured " << (*offsets)[i].dxMm
                                    << ", " << (*offsets)[i].dyMm << " true " << truth.x() << ", " << truth.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scans, AutoCalibration,
    testing::Values(Case("laser_4star_300dpi", [](SyntheticSlip&) {}),
                    Case("default_4star_600dpi_jpeg90",
                         [](SyntheticSlip& s) {
                             Large(s);
                             s.dpi = 600;
                             s.turnDegrees = -2;
                             s.jpegQuality = 90;
                         }),
                    // Marks printed at a pitch a fifth off the boxes': they run across
                    // the rows of boxes.
                    Case(
                        "marks_at_another_pitch_600dpi",
                        [](SyntheticSlip& s) {
                            Large(s);
                            s.printed.DOT_W = s.printed.DOT_H = 110;
                            s.dpi = 600;
                            s.turnDegrees = -2;
                        },
                        {P::NoFit, P::BetweenBoxes, P::RowNotPlaced, P::RowBetweenBoxes}, BoxRow::None),
                    // At 150 dpi a mark reaching its box's line is not told
                    // from the line: read, or refused as too soft.
                    Case("laser_3star_150dpi_jpeg80",
                         [](SyntheticSlip& s) {
                             s.slip = SlipType::ThreeStar;
                             s.dpi = 150;
                             s.jpegQuality = 80;
                         },
                         {P::TooSoft}),
                    Case("pale_outline_300dpi", [](SyntheticSlip& s) { s.outline = QColor(240, 170, 185); }),
                    Case("paler_outline_200dpi_jpeg75",
                         [](SyntheticSlip& s) {
                             s.outline = QColor(248, 205, 215);
                             s.dpi = 200;
                             s.jpegQuality = 75;
                         }),
                    Case("pale_thin_outline_300dpi_jpeg70",
                         [](SyntheticSlip& s) {
                             Large(s);
                             s.outline = QColor(238, 160, 178);
                             s.outlineWidthMm = 0.14;
                             s.jpegQuality = 70;
                         }),
                    Case("jpeg60_200dpi",
                         [](SyntheticSlip& s) {
                             s.dpi = 200;
                             s.jpegQuality = 60;
                         }),
                    Case("default_jpeg82_200dpi_3star",
                         [](SyntheticSlip& s) {
                             Large(s);
                             s.slip = SlipType::ThreeStar;
                             s.dpi = 200;
                             s.jpegQuality = 82;
                         }),
                    Case("default_jpeg88_200dpi_4star",
                         [](SyntheticSlip& s) {
                             Large(s);
                             s.dpi = 200;
                             s.jpegQuality = 88;
                             s.outline = QColor(70, 120, 205);
                         }),
                    // Soft outlines at the lowest resolution: read, or refused with the
                    // cause (the window names the resolution to scan at).
                    Case(
                        "default_jpeg65_150dpi",
                        [](SyntheticSlip& s) {
                            Large(s);
                            s.dpi = 150;
                            s.jpegQuality = 65;
                        },
                        {P::TooSoft, P::NoFit, P::TooFewBoxes, P::RowNotPlaced, P::ReferenceBoxMissing},
                        BoxRow::MultiDraw, 6),
                    Case("turned_4deg", [](SyntheticSlip& s) { s.turnDegrees = 4; }),
                    Case("turned_10deg", [](SyntheticSlip& s) { s.turnDegrees = 10; }),
                    Case("turned_minus_7deg_200dpi",
                         [](SyntheticSlip& s) {
                             s.turnDegrees = -7;
                             s.dpi = 200;
                         }),
                    // Marks printed across their outlines on a turned slip.
                    Case("default_turned_5deg_marks_across",
                         [](SyntheticSlip& s) {
                             Large(s);
                             s.turnDegrees = 5.2;
                             s.printer.shiftXMm = 0.9;
                         }),
                    Case("default_turned_minus_9_5deg_marks_across",
                         [](SyntheticSlip& s) {
                             Large(s);
                             s.turnDegrees = -9.5;
                             s.printer.shiftYMm = 0.8;
                         }),
                    Case("upside_down", [](SyntheticSlip& s) { s.turnDegrees = 180.8; }),
                    Case("no_resolution_150dpi",
                         [](SyntheticSlip& s) {
                             s.holdsDpi = false;
                             s.dpi = 150;
                         },
                         {P::TooSoft}),
                    // Small marks near the middle of their boxes read at 150 dpi.
                    Case("centred_small_marks_150dpi",
                         [](SyntheticSlip& s) {
                             s.printed = s.boxes;
                             s.printed.LEFT += 10;
                             s.printer = {0.2, 0.1, 1, 1};
                             s.dpi = 150;
                         }),
                    Case("no_resolution_200dpi",
                         [](SyntheticSlip& s) {
                             s.holdsDpi = false;
                             s.dpi = 200;
                         }),
                    Case("fix_off_by_30", [](SyntheticSlip& s) { s.printed.FIX = s.boxes.FIX + 30; }),
                    Case("md_off_by_200", [](SyntheticSlip& s) { s.printed.MD = s.boxes.MD + 200; }),
                    // The values in use half a row off the slip's: the row is found or
                    // said to lie between two rows, never taken one row over.
                    Case(
                        "default_md_off_by_155",
                        [](SyntheticSlip& s) {
                            Large(s);
                            s.printed.MD = s.boxes.MD + 155;
                        },
                        {P::RowBetweenBoxes}, BoxRow::MultiDraw),
                    Case(
                        "default_amount_off_by_150",
                        [](SyntheticSlip& s) {
                            Large(s);
                            s.printed.DOT2AMT = s.boxes.DOT2AMT + 150;
                        },
                        {P::RowBetweenBoxes}, BoxRow::Amount),
                    Case(
                        "extra_boxes_md_half_a_row_off",
                        [](SyntheticSlip& s) {
                            s.extraBoxes = true;
                            s.printed.MD = s.boxes.MD - 160;
                        },
                        {P::RowBetweenBoxes}, BoxRow::MultiDraw),
                    Case("marks_over_half_a_box_off", [](SyntheticSlip& s) { s.printer.shiftXMm = 2.4; }),
                    // A printer shift of about half a box down.
                    Case("default_shifted_half_a_box_down",
                         [](SyntheticSlip& s) {
                             Large(s);
                             s.printer.shiftYMm = 2.7;
                         },
                         {P::BetweenBoxes}),
                    Case("stain_over_a_box", [](SyntheticSlip& s) { s.stainedBox = 33; }),
                    Case("extra_boxes", [](SyntheticSlip& s) { s.extraBoxes = true; }),
                    Case("extra_boxes_marks_between_boxes",
                         [](SyntheticSlip& s) {
                             s.extraBoxes = true;
                             s.printer.shiftXMm = 3.2;
                         },
                         {P::BetweenBoxes}),
                    // Every mark printed across its box's right line: the boxes' size
                    // cannot be told, or the offsets are right.
                    Case("default_jpeg66_200dpi_every_mark_across",
                         [](SyntheticSlip& s) {
                             Large(s);
                             s.dpi = 200;
                             s.jpegQuality = 66;
                             s.printer.shiftXMm = 0.45;
                             s.turnDegrees = 0.4;
                         },
                         {P::MarksAcross}),
                    Case("bent_by_1mm",
                         [](SyntheticSlip& s) {
                             Large(s);
                             s.bendMm = 1;
                         }),
                    Case("keystone_3_percent",
                         [](SyntheticSlip& s) {
                             Large(s);
                             s.keystone = 0.03;
                             s.bendMm = -0.5;
                         }),
                    Case("dust_and_uneven_light",
                         [](SyntheticSlip& s) {
                             Large(s);
                             s.slip = SlipType::ThreeStar;
                             s.dust = 40;
                             s.lightFalloff = 0.25;
                             s.seed = 977;
                         })),
    [](const testing::TestParamInfo<AutoCase>& test) { return std::string(test.param.name); });

} // namespace
