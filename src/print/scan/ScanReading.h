#pragma once

#include "print/scan/ScanMarks.h"

#include <QImage>

#include <optional>

// Where the resolution a scan is read at comes from.
enum class DpiSource {
    File, // the file holds it
    Typed, // the user typed it
    None, // nothing: it is estimated from the marks
};

// What the reading did to the resolution that the user did not ask for.
enum class DpiChange {
    None,
    Estimated, // none was known: taken from the marks
    Corrected, // the one given did not fit the marks: the one that fits is used
};

// The marks of a scan as read: at which resolution, which way up, with what
// the user should know about both (the window words it).
struct ScanReading {
    ScanMarks marks;
    // The resolution of the file the marks were matched at (before any
    // scaling on reading); what txtDpi shows.
    double dpi = 0;
    // The marks were found in the scan turned by 180 degrees: `marks` are in
    // the turned image's coordinates.
    bool upsideDown = false;
    DpiChange dpiChange = DpiChange::None;
    // How far the rows of mark-shaped shapes lie turned, in degrees, when the
    // marks were refused as TooTurned.
    double turnDegrees = 0;
};

// Reads the marks of the test pattern of `geometry` and `slip` from `image`,
// an image of `scale` pixels per pixel of its file, at the file resolution
// `dpi` from `source`. When the marks do not fit that resolution, or none is
// known, the resolution that the marks' sizes and spacings fit is tried and
// said; a scan lying upside down is read turned; a scan of the other slip
// type, a resolution that fits nothing, are told by the marks' cause.
ScanReading ReadScanMarks(const QImage& image, double scale, double dpi, DpiSource source,
                          const PrintGeometry& geometry, SlipType slip, ScanWork* work = nullptr);

// The file resolutions that the mark-shaped shapes of `shapes` suggest for
// `geometry`, most likely first: from their spacing and from their size.
std::vector<double> EstimatedScanDpis(const ScanShapes& shapes, const PrintGeometry& geometry, double scale);

// How far the rows of the filled, mark-proportioned shapes of `shapes` lie
// turned, in degrees between -45 and 45: the most common direction from a
// shape to its nearest neighbour. None for too few shapes.
std::optional<double> EstimatedScanTurn(const ScanShapes& shapes, const PrintGeometry& geometry);

// A resolution near a usual one (150, 200, 300, 600 dpi ...) within 1.5 %
// is taken as that one; others are rounded to whole dpi.
double UsualScanDpi(double dpi);
