#include "print/calibration/CalibrationSolver.h"
#include "print/RecordingPrinter.h"
#include "print/calibration/CalibrationFields.h"
#include "print/calibration/LeastSquares.h"
#include "print/calibration/PatternMarks.h"
#include "print/calibration/ReferenceMarks.h"
#include "print/calibration/TestPattern.h"
#include "support/TestGeometries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A printer and slip that do not match the geometry printed with: the boxes
// lie where `truth` puts them, and the printer moves what it is asked to
// print by a scale about the page origin, a shift, a drift per bet area and a
// turn of the slip about mark 1 (lengths in mm).
struct SyntheticPrinter {
    const char* name;
    SlipType slip;
    PrintGeometry printedWith;
    PrintGeometry truth;
    double scaleX = 1, scaleY = 1;
    double shiftX = 0, shiftY = 0;
    double driftX = 0, driftY = 0;
    double turn = 0; // radians

    // Where the printer puts the centre of `mark` printed with `g` (twips).
    SlipPoint printed(const PrintGeometry& g, const PatternMark& mark) const
    {
        const SlipPoint c = PatternMarkCentre(g, slip, mark);
        const int area = mark.kind == PatternMark::Kind::MultiDraw ? BetAreaCount(slip) + 1 : mark.betArea;
        double x = c.x * scaleX + (shiftX + (area - 1) * driftX) * TwipsPerMm;
        double y = c.y * scaleY + (shiftY + (area - 1) * driftY) * TwipsPerMm;
        if (turn != 0) {
            const SlipPoint pivot = PatternMarkCentre(printedWith, slip, {});
            const double dx = x - pivot.x;
            const double dy = y - pivot.y;
            x = pivot.x + dx * std::cos(turn) - dy * std::sin(turn);
            y = pivot.y + dx * std::sin(turn) + dy * std::cos(turn);
        }
        return {x, y};
    }

    // How far `mark` lands from the centre of its box (mm).
    MarkOffset miss(const PrintGeometry& g, const PatternMark& mark) const
    {
        const SlipPoint p = printed(g, mark);
        const SlipPoint box = PatternMarkCentre(truth, slip, mark);
        return {(p.x - box.x) / TwipsPerMm, (p.y - box.y) / TwipsPerMm};
    }

    // What a user measures at the reference marks of a test print.
    std::array<MarkOffset, ReferenceMarkCount> measure() const
    {
        std::array<MarkOffset, ReferenceMarkCount> offsets;
        const auto marks = CalibrationReferenceMarks(printedWith, slip);
        for (int i = 0; i < ReferenceMarkCount; ++i)
            offsets[std::size_t(i)] = miss(printedWith, marks[std::size_t(i)].mark);
        return offsets;
    }

    // The largest miss over every mark of the pattern printed with `g` (mm).
    double largestMiss(const PrintGeometry& g) const
    {
        double largest = 0;
        for (const PatternMark& mark : TestPatternMarks(slip)) {
            const MarkOffset m = miss(g, mark);
            largest = std::max(largest, std::hypot(m.dxMm, m.dyMm));
        }
        return largest;
    }
};

std::vector<SyntheticPrinter> ExpressiblePrinters()
{
    const PrintGeometry d;
    const PrintGeometry off = Moved(d,
                                    {{&PrintGeometry::LEFT, 80},
                                     {&PrintGeometry::TOP, -60},
                                     {&PrintGeometry::DOT2DOT_W, 12},
                                     {&PrintGeometry::DOT2DOT_H, -8},
                                     {&PrintGeometry::DOT2AMT, 30},
                                     {&PrintGeometry::FIX, -10},
                                     {&PrintGeometry::MD, 150},
                                     {&PrintGeometry::P_HEIGHT, 25}});
    const PrintGeometry laserOff = Moved(LaserGeometry(),
                                         {{&PrintGeometry::LEFT, -140},
                                          {&PrintGeometry::DOT2DOT_W, -9},
                                          {&PrintGeometry::DOT2AMT, -20},
                                          {&PrintGeometry::P_HEIGHT, 14}});
    return {
        {"shifted", SlipType::FourStar, d, d, 1, 1, 1.5, -2.0},
        {"another geometry", SlipType::FourStar, d, off},
        {"another geometry on the three-digit slip", SlipType::ThreeStar, d, off},
        {"scaled in x and y", SlipType::FourStar, d, d, 1.006, 0.994},
        {"drift per bet area", SlipType::ThreeStar, d, d, 1, 1, 0, 0, 0.4, -0.3},
        {"everything at once", SlipType::ThreeStar, LaserGeometry(), laserOff, 0.996, 1.004, -0.7, 1.2, -0.2, 0.25},
        {"everything at once, four-digit slip", SlipType::FourStar, LaserGeometry(), laserOff, 1.003, 0.997, 2.5, -1.5, 0.3,
         0.2},
    };
}

TEST(CalibrationSolverTest, FitPutsEveryMarkOfThePatternOnItsBox)
{
    for (const SyntheticPrinter& printer : ExpressiblePrinters()) {
        SCOPED_TRACE(printer.name);
        ASSERT_GT(printer.largestMiss(printer.printedWith), 0.5); // the case is worth fitting
        const CalibrationFit fit = SolveCalibration(printer.printedWith, printer.slip, printer.measure());

        EXPECT_LT(printer.largestMiss(fit.fitted), 0.1);
        EXPECT_FALSE(fit.crooked);
        // The largest remaining error is what the rounded values really leave.
        EXPECT_NEAR(fit.largestErrorMm, printer.largestMiss(fit.rounded), 0.05);
        EXPECT_LT(fit.largestErrorMm, 0.15);
        for (int field : {2, 3, 6, 9}) // DOT_W, DOT_H, PLAY2DOT, PLAY
            EXPECT_EQ(fit.fitted.field(field), printer.printedWith.field(field));
        for (int field : SolvedFields)
            EXPECT_EQ(fit.rounded.field(field), std::round(fit.fitted.field(field)));
    }
}

TEST(CalibrationSolverTest, CrookedSlipIsReportedAndTheOtherCorrectionsStillGiven)
{
    const PrintGeometry d;
    const PrintGeometry off = Moved(d,
                                    {{&PrintGeometry::LEFT, -50},
                                     {&PrintGeometry::DOT2DOT_W, 6},
                                     {&PrintGeometry::FIX, 8},
                                     {&PrintGeometry::DOT2AMT, 20},
                                     {&PrintGeometry::P_HEIGHT, -15}});
    SyntheticPrinter straight{"straight", SlipType::FourStar, d, off, 1.002, 0.998, 1.0, -1.0};
    // Turned about mark 1 so that mark 2 lies 0.6 mm below it.
    SyntheticPrinter crooked = straight;
    crooked.turn = std::asin(0.6 / (9 * (d.DOT_W + d.DOT2DOT_W) / TwipsPerMm));
    const CalibrationFit fit = SolveCalibration(d, crooked.slip, crooked.measure());

    EXPECT_TRUE(fit.crooked);
    EXPECT_NEAR(fit.crookMm, 0.6, 0.01);
    // The values are those of the slip laid straight...
    EXPECT_LT(straight.largestMiss(fit.fitted), 0.1);
    // ...and what the turn leaves on the crooked slip is not hidden.
    EXPECT_GT(fit.largestErrorMm, CrookedLimitMm);

    // Up is crooked just the same; 0.3 mm is still straight.
    std::array<MarkOffset, ReferenceMarkCount> offsets{};
    offsets[1].dyMm = -0.4;
    EXPECT_TRUE(SolveCalibration(d, SlipType::FourStar, offsets).crooked);
    offsets[0].dyMm = 0.1;
    offsets[1].dyMm = 0.4;
    EXPECT_FALSE(SolveCalibration(d, SlipType::FourStar, offsets).crooked);
}

TEST(CalibrationSolverTest, MarksLeftAtZeroChangeNothing)
{
    for (SlipType slip : {SlipType::ThreeStar, SlipType::FourStar}) {
        PrintGeometry g = LaserGeometry();
        g.FIX = 12.5; // a fraction stays as it is
        const CalibrationFit fit = SolveCalibration(g, slip, {});
        EXPECT_EQ(fit.fitted, g);
        EXPECT_EQ(fit.largestErrorMm, 0);
        EXPECT_FALSE(fit.crooked);
    }
}

TEST(CalibrationSolverTest, FieldsNoMeasurementReachesKeepTheirValues)
{
    // Marks of bet area 1 alone say nothing about FIX, P_HEIGHT or MD. Row 4
    // lies 0.5 mm lower than row 1 against their boxes, the right-most mark
    // 0.5 mm further right than the left-most.
    const PrintGeometry d;
    const std::vector<MeasuredMark> measured = {
        {{PatternMark::Kind::Digit, 1, 1, 0}, {0.5, -0.5}},
        {{PatternMark::Kind::Digit, 1, 1, 9}, {1.0, -0.5}},
        {{PatternMark::Kind::Digit, 1, 4, 0}, {0.5, 0.0}},
        {{PatternMark::Kind::Amount, 1, 0, 0}, {0.5, 0.3}},
    };
    const CalibrationFit fit = FitCalibration(d, SlipType::FourStar, measured);
    EXPECT_EQ(fit.fitted.FIX, d.FIX);
    EXPECT_EQ(fit.fitted.P_HEIGHT, d.P_HEIGHT);
    EXPECT_EQ(fit.fitted.MD, d.MD);
    EXPECT_NEAR(fit.fitted.LEFT, d.LEFT - 0.5 * TwipsPerMm, 1e-6);
    EXPECT_NEAR(fit.fitted.DOT2DOT_W, d.DOT2DOT_W - 0.5 * TwipsPerMm / 9, 1e-6);
    EXPECT_NEAR(fit.fitted.DOT2DOT_H, d.DOT2DOT_H - 0.5 * TwipsPerMm / 3, 1e-6);
    for (int field = 0; field < PrintGeometryFieldCount; ++field)
        EXPECT_TRUE(std::isfinite(fit.fitted.field(field)) && std::isfinite(fit.largestErrorMm));
}

TEST(CalibrationSolverTest, LeastSquaresSolvesAndLeavesUndeterminedUnknownsAtZero)
{
    // Overdetermined and consistent: x = (2, -1, 0.5); the fourth column is
    // zero and the fifth repeats the first.
    DenseMatrix a(5, 5);
    const double rows[5][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {2, -1, 3}};
    std::vector<double> b;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 3; ++c)
            a(r, c) = rows[r][c];
        a(r, 4) = rows[r][0];
        b.push_back(2 * rows[r][0] - rows[r][1] + 0.5 * rows[r][2]);
    }
    const std::vector<double> x = SolveLeastSquares(a, b);
    ASSERT_EQ(x.size(), 5u);
    EXPECT_NEAR(x[0] + x[4], 2, 1e-12);
    EXPECT_NEAR(x[1], -1, 1e-12);
    EXPECT_NEAR(x[2], 0.5, 1e-12);
    EXPECT_EQ(x[3], 0);
    EXPECT_TRUE(x[0] == 0 || x[4] == 0);

    // Inconsistent: the mean of the right-hand sides.
    DenseMatrix ones(3, 1);
    for (int r = 0; r < 3; ++r)
        ones(r, 0) = 1;
    EXPECT_NEAR(SolveLeastSquares(ones, {1, 2, 6})[0], 3, 1e-12);
    EXPECT_EQ(SolveLeastSquares(DenseMatrix(2, 2), {1, 1}), (std::vector<double>{0, 0}));
}

TEST(CalibrationSolverTest, ReferenceMarksAndThePatternAreWhatTheTestPrintDraws)
{
    for (SlipType slip : {SlipType::ThreeStar, SlipType::FourStar}) {
        const PrintGeometry g = LaserGeometry();
        RecordingPrinter printer;
        DrawTestPattern(printer, g, slip);
        std::vector<SlipPoint> drawn;
        for (const PrinterOperation& op : printer.operations())
            if (op.kind == PrinterOperation::Kind::FillRect)
                drawn.push_back({(op.x1 + op.x2) / 2.0, (op.y1 + op.y2) / 2.0});
        const std::vector<PatternMark> marks = TestPatternMarks(slip);
        ASSERT_EQ(marks.size(), drawn.size());
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const SlipPoint c = PatternMarkCentre(g, slip, marks[i]);
            EXPECT_NEAR(c.x, drawn[i].x, 0.01);
            EXPECT_NEAR(c.y, drawn[i].y, 0.01);
        }

        // 1, 2: first and last of digit row 1; 3: the last row; 4: the amount
        // row; 5: the last bet area; 6: 加注 2期.
        const auto ref = CalibrationReferenceMarks(g, slip);
        const double pitch = g.DOT_W + g.DOT2DOT_W;
        const int rows = DigitRowCount(slip);
        const int areas = BetAreaCount(slip);
        EXPECT_DOUBLE_EQ(ref[1].centre.x - ref[0].centre.x, 9 * pitch);
        EXPECT_DOUBLE_EQ(ref[1].centre.y, ref[0].centre.y);
        EXPECT_DOUBLE_EQ(ref[2].centre.y - ref[0].centre.y, (rows - 1) * (g.DOT_H + g.DOT2DOT_H));
        EXPECT_DOUBLE_EQ(ref[3].centre.y, AmountRowY(g, 1) + g.DOT_H / 2);
        EXPECT_DOUBLE_EQ(ref[4].centre.y - ref[0].centre.y, (areas - 1) * g.P_HEIGHT);
        EXPECT_DOUBLE_EQ(ref[5].centre.x, MultiDrawOrigin(g, areas, 0).x + g.DOT_W / 2);
        EXPECT_DOUBLE_EQ(ref[5].centre.y, g.MD + g.DOT_H / 2);
        EXPECT_EQ(ReferenceMarkSymbol(1), QStringLiteral("①"));
        EXPECT_EQ(ReferenceMarkSymbol(6), QStringLiteral("⑥"));
    }
}

TEST(CalibrationSolverTest, FittedValuesMustFitTheirFields)
{
    struct Case {
        int field;
        double value;
        bool fits;
    };
    const Case cases[] = {
        {1, 9999, true},   {1, 10000, false},   {0, -999, true},   {0, -1000, false},
        {10, 99999, true}, {10, 100000, false}, {11, -9999, true}, {8, -0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FitsCalibrationField(c.field, CalibrationValueText(c.value)), c.fits);
    }
    EXPECT_FALSE(FitsCalibrationField(8, QStringLiteral("12.5")));
}

} // namespace
