#pragma once

#include "print/PrintGeometry.h"
#include "support/TestGeometries.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QTransform>

#include <vector>

// How a printer misplaces what it prints: page twips (x, y) land at
// (scaleX x + shiftX, scaleY y + shiftY), shifts in millimetres.
struct PrinterDistortion {
    double shiftXMm = 0;
    double shiftYMm = 0;
    double scaleX = 1;
    double scaleY = 1;

    QPointF map(QPointF twips) const;
};

// A test slip as a scanner would see it: coloured box outlines where the
// slip's boxes are (`boxes`), black marks where a printer given `printed`
// and distorting by `printer` puts the test pattern.
struct SyntheticSlip {
    SlipType slip = SlipType::FourStar;
    PrintGeometry boxes;
    PrintGeometry printed;
    PrinterDistortion printer;
    double dpi = 300;
    double turnDegrees = 0; // how the slip lies on the scanner
    double noise = 0; // standard deviation of the noise, in levels
    int blurPasses = 0; // 3 x 3 box blurs
    int jpegQuality = -1; // a JPEG round trip when 0..100
    bool holdsDpi = true; // whether the image carries its resolution
    std::vector<int> leftOut; // pattern marks not printed
    std::vector<QPointF> blots; // extra black blots of mark size, page twips
    QColor outline{225, 45, 70}; // the boxes' ink
    // A real slip's boxes beyond the pattern: one more position at each end
    // of every row and one more bet area below the last.
    bool extraBoxes = false;
    // A stain of brownish ink over the box of pattern mark `stainedBox`.
    int stainedBox = -1;
    double outlineWidthMm = 0.25;
    // The slip bowed on the scanner: its rows curve by this much from end to
    // middle.
    double bendMm = 0;
    // Perspective: the slip's bottom edge this fraction wider than its top.
    double keystone = 0;
    int dust = 0; // small dark specks strewn over the slip
    // Uneven lighting: the brightness falls by this fraction from left to right.
    double lightFalloff = 0;
    unsigned seed = 12345; // of the noise and the dust
};

struct SyntheticScan {
    QImage image;
    QTransform pageToImage; // page twips -> image pixels
    // Page twips of the centres of the printed marks and of the boxes, one
    // per pattern mark.
    std::vector<QPointF> markCentres;
    std::vector<QPointF> boxCentres;

    QPointF toImage(QPointF twips) const { return pageToImage.map(twips); }
};

SyntheticScan RenderSyntheticScan(const SyntheticSlip& slip);


// A geometry a few twips off `g` in every solved field: what the printer was
// given before calibration.
PrintGeometry MiscalibratedGeometry(PrintGeometry g);

// A clean small-mark slip, printed 20 twips to the right, a little turned,
// noisy and blurred.
SyntheticSlip CleanSyntheticSlip();

// How far reference mark `number` (1..6) lies from the centre of its box on
// the slip, in mm to the right and downwards.
QPointF TrueReferenceOffsetMm(const SyntheticSlip& slip, const SyntheticScan& scan, int number);

// The farthest any mark of the pattern printed with `fitted` lands from the
// centre of its box on `slip` (its printer's distortion included), in mm.
double WorstMarkErrorMm(const PrintGeometry& fitted, const SyntheticSlip& slip);
