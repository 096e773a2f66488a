#pragma once

#include "print/PrintGeometry.h"
#include "print/calibration/PatternMarks.h"
#include "print/calibration/ReferenceMarks.h"
#include "print/scan/DarkShapes.h"
#include "print/scan/MarkMatching.h"
#include "print/scan/ScanWork.h"

#include <QList>
#include <QSizeF>

#include <array>
#include <vector>

// Why the marks of a scan cannot be measured, by cause.
enum class ScanProblem {
    None,
    Cancelled, // the user stopped the reading
    Geometry, // the pattern of the values cannot be told apart or is absurd
    TooLarge, // the pattern is larger than the scan
    TooMuchInk, // too many or too fragmented dark shapes to be a slip
    NoResolution, // the resolution is no positive number
    NoMarks, // nothing mark-shaped
    NoMatch, // mark-shaped shapes that do not make the pattern
    MissingReferences, // the pattern matched without some reference marks
    OtherSlip, // the marks make the other slip type's pattern
    TooTurned, // the marks lie in rows turned beyond what is read
};

// Why the test pattern of a geometry cannot be read from any scan.
enum class PatternProblem {
    None,
    ValueTooLarge, // a value not finite or absurdly large
    NoMarkSize, // DOT_W or DOT_H not above 0
    MarksOverlap, // neighbouring marks printed onto one another
};

struct PatternCheck {
    PatternProblem problem = PatternProblem::None;
    bool ok() const { return problem == PatternProblem::None; }
    int field = -1; // ValueTooLarge: the field (PrintGeometry::field) and its value
    double value = 0;
    QList<int> fields; // MarksOverlap: the fields whose values put them there
};

// More mark-shaped shapes than this many per pattern mark are far more than
// a slip holds: the matcher is not started.
inline constexpr int MaxShapesPerPatternMark = 4;

// The printed marks of a scanned test slip, matched to the test pattern.
struct ScanMarks {
    std::vector<PatternMark> pattern; // the marks DrawTestPattern draws, in order
    std::vector<SlipRect> patternRects; // their rectangles, twips
    std::vector<DarkShape> found; // the mark-shaped dark shapes of the scan
    MarkMatch match; // pattern rectangle centres (twips) -> scan pixels
    // Pattern marks printed onto or against another one: their blots run
    // together, so they are never taken as found.
    std::vector<bool> crowded;

    // For reference mark i + 1, its index in `pattern` and in `found` (-1
    // when it was not found).
    std::array<int, ReferenceMarkCount> referencePattern{};
    std::array<int, ReferenceMarkCount> referenceFound{};

    int missingCount() const; // pattern marks without a found mark
    int strayCount() const { return static_cast<int>(match.strays.size()); }
    int foundCount() const { return match.matched; }
    // Numbers 1..6 of the reference marks that were not found.
    QList<int> missingReferences() const;
    // Where the found mark of reference mark `number` lies, in pixels.
    QPointF referenceCentre(int number) const;

    // Of the missing reference marks, those printed onto or against another
    // pattern mark.
    QList<int> crowdedReferences() const;

    // None when all six reference marks were found; else why nothing can be
    // measured (the window words it).
    ScanProblem cause = ScanProblem::None;
    bool complete() const { return cause == ScanProblem::None; }
    // What the cause is told with.
    SlipType slip = SlipType::FourStar; // whose pattern was matched; OtherSlip: the one asked for
    PatternCheck geometry; // Geometry: the values at fault
    // TooMuchInk: the mark-sized shapes counted, 0 when the dark parts were
    // too many to part.
    int shapeCount = 0;
    QSizeF patternMm, scanMm; // TooLarge: the pattern's extent and the scan's size
};

// The dark shapes of a scan, found once and then matched at any resolution
// and either way up.
struct ScanShapes {
    std::vector<DarkShape> shapes;
    QSize imageSize;
    ScanProblem cause = ScanProblem::None; // Cancelled or TooMuchInk, else None
};

// The dark shapes of `image` of at least `minArea` pixels.
ScanShapes FindScanShapes(const QImage& image, int minArea, ScanWork* work = nullptr);
// The same shapes as seen in the image turned by 180 degrees.
ScanShapes TurnedHalfway(const ScanShapes& shapes);

// Matches the mark-shaped ones of `shapes` (an image at `dpi`) to the test
// pattern that DrawTestPattern draws for `geometry` and `slip`. Any geometry
// gives marks or a problem.
ScanMarks MatchScanMarks(const ScanShapes& shapes, double dpi, const PrintGeometry& geometry, SlipType slip);

// Finds the marks in `image` (read at `dpi`): FindScanShapes with the
// smallest area a mark has at `dpi`, then MatchScanMarks. `work`, when
// given, reports and can cancel.
ScanMarks FindScanMarks(const QImage& image, double dpi, const PrintGeometry& geometry, SlipType slip,
                        ScanWork* work = nullptr);
// The smallest area in pixels of a dark shape taken for a mark at `dpi`.
int SmallestMarkArea(const PrintGeometry& geometry, double dpi);

// Why the test pattern of `geometry` cannot be read from any scan, if it
// cannot: values that are not finite or absurdly large, marks of no size, or
// marks printed onto one another.
PatternCheck CheckPatternGeometry(const PrintGeometry& geometry, SlipType slip);

// The marks of the pattern as DrawTestPattern draws them, in twips.
std::vector<SlipRect> TestPatternRects(const PrintGeometry& geometry, SlipType slip);
