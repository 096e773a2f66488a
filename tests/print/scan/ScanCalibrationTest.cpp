#include "SyntheticScan.h"
#include "print/calibration/CalibrationSolver.h"
#include "print/scan/BoxSnap.h"
#include "print/scan/ScanMarks.h"
#include "print/scan/ScanMeasurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct ScanCase {
    const char* name;
    SlipType slip;
    PrintGeometry truth;
    double dpi;
    double turnDegrees;
    double noise;
    int blurPasses;
    int jpegQuality;
    PrinterDistortion printer;
    double markTwips; // the printed marks' DOT_W and DOT_H
    double toleranceMm; // for every mark of the fitted pattern
};

// Clicks up to two pixels off the box centres.
constexpr std::array<QPointF, ReferenceMarkCount> ClickErrors = {{{2, -1}, {-2, 2}, {1, 2}, {-1, -2}, {2, 0}, {0, -2}}};

double DistanceMm(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) / TwipsPerMm;
}

void PrintTo(const ScanCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScanCalibration : public testing::TestWithParam<ScanCase> {};

// A scan of a test print, six clicks near the box centres, and the fitted
// geometry lands every mark of the pattern on its box.
TEST_P(ScanCalibration, FittedGeometryPutsEveryMarkOnItsBox)
{
    const ScanCase& c = GetParam();
    SyntheticSlip slip;
    slip.slip = c.slip;
    slip.boxes = c.truth;
    slip.printed = MiscalibratedGeometry(c.truth);
    slip.printed.DOT_W = slip.printed.DOT_H = c.markTwips;
    slip.printer = c.printer;
    slip.dpi = c.dpi;
    slip.turnDegrees = c.turnDegrees;
    slip.noise = c.noise;
    slip.blurPasses = c.blurPasses;
    slip.jpegQuality = c.jpegQuality;
    const SyntheticScan scan = RenderSyntheticScan(slip);

    const ScanMarks marks = FindScanMarks(scan.image, c.dpi, slip.printed, c.slip);
    ASSERT_TRUE(marks.complete()) << static_cast<int>(marks.cause);
    EXPECT_EQ(marks.missingCount(), 0);
    EXPECT_EQ(marks.strayCount(), 0);
    EXPECT_NEAR(marks.match.transform.angle() * 180 / std::numbers::pi, c.turnDegrees, 0.1);

    ReferencePoints markCentres;
    ReferencePoints boxCentres;
    for (int i = 0; i < ReferenceMarkCount; ++i) {
        const int j = marks.referencePattern[i];
        const QPointF trueBox = scan.toImage(scan.boxCentres[j]);
        const std::optional<SnappedBox> box = SnapToBox(scan.image, trueBox + ClickErrors[i], c.dpi);
        ASSERT_TRUE(box) << "box " << i + 1 << " at " << trueBox.x() << "," << trueBox.y();
        EXPECT_TRUE(box->symmetric()) << "box " << i + 1 << ": " << box->asymmetryMm;
        const std::optional<QPointF> snapped = box->centre;
        ASSERT_TRUE(snapped) << "box " << i + 1 << " at " << trueBox.x() << "," << trueBox.y();
        EXPECT_LT(std::hypot(snapped->x() - trueBox.x(), snapped->y() - trueBox.y()),
                  std::max(0.5, 0.06 * c.dpi / 25.4))
            << "box " << i + 1 << " at " << trueBox.x() << "," << trueBox.y() << " snapped " << snapped->x() << ","
            << snapped->y();
        markCentres[i] = marks.referenceCentre(i + 1);
        boxCentres[i] = *snapped;
    }
    const std::optional<ReferenceOffsets> offsets = MeasureMarkOffsets(markCentres, boxCentres, c.dpi);
    ASSERT_TRUE(offsets);

    // What the frmCalibrate fields hold: tenths of a millimetre.
    ReferenceOffsets typed = *offsets;
    for (int i = 0; i < ReferenceMarkCount; ++i) {
        const int j = marks.referencePattern[i];
        const QPointF truth = (scan.markCentres[j] - scan.boxCentres[j]) / TwipsPerMm;
        EXPECT_NEAR((*offsets)[i].dxMm, truth.x(), c.toleranceMm / 2) << "mark " << i + 1;
        EXPECT_NEAR((*offsets)[i].dyMm, truth.y(), c.toleranceMm / 2) << "mark " << i + 1;
        typed[i] = {std::round(typed[i].dxMm * 10) / 10, std::round(typed[i].dyMm * 10) / 10};
    }

    const CalibrationFit fit = SolveCalibration(slip.printed, c.slip, typed);
    EXPECT_FALSE(fit.crooked);
    const std::vector<PatternMark> pattern = TestPatternMarks(c.slip);
    double worst = 0;
    for (const PatternMark& mark : pattern) {
        const SlipPoint printed = PatternMarkCentre(fit.rounded, c.slip, mark);
        const SlipPoint box = PatternMarkCentre(c.truth, c.slip, mark);
        worst = std::max(worst, DistanceMm(c.printer.map({printed.x, printed.y}), {box.x, box.y}));
    }
    EXPECT_LT(worst, c.toleranceMm);
}

INSTANTIATE_TEST_SUITE_P(Scans, ScanCalibration,
                         testing::Values(ScanCase{"laser_4star_300dpi",
                                                  SlipType::FourStar,
                                                  SmallMarkGeometry(),
                                                  300,
                                                  1.3,
                                                  6,
                                                  1,
                                                  85,
                                                  {0.5, -0.4, 1.004, 0.997},
                                                  60,
                                                  0.2},
                                         ScanCase{"default_4star_600dpi",
                                                  SlipType::FourStar,
                                                  PrintGeometry{},
                                                  600,
                                                  -2,
                                                  4,
                                                  2,
                                                  90,
                                                  {-0.6, 0.8, 0.996, 1.003},
                                                  110,
                                                  0.2},
                                         ScanCase{"laser_3star_150dpi",
                                                  SlipType::ThreeStar,
                                                  SmallMarkGeometry(),
                                                  150,
                                                  0.7,
                                                  5,
                                                  1,
                                                  80,
                                                  {0.3, 0.3, 1.002, 1.002},
                                                  60,
                                                  0.3},
                                         ScanCase{"default_3star_300dpi_straight",
                                                  SlipType::ThreeStar,
                                                  PrintGeometry{},
                                                  300,
                                                  0,
                                                  3,
                                                  1,
                                                  -1,
                                                  {0, 0, 1, 1},
                                                  110,
                                                  0.2},
                                         ScanCase{"default_4star_150dpi_turned",
                                                  SlipType::FourStar,
                                                  PrintGeometry{},
                                                  150,
                                                  2,
                                                  5,
                                                  1,
                                                  75,
                                                  {1.0, -1.0, 1.003, 1.003},
                                                  110,
                                                  0.3}),
                         [](const testing::TestParamInfo<ScanCase>& test) { return std::string(test.param.name); });

} // namespace
