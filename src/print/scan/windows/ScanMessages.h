#pragma once

#include "print/PrintGeometry.h"
#include "print/scan/BoxGrid.h"
#include "print/scan/ScanImage.h"
#include "print/scan/ScanReading.h"

#include <QString>

// Why the file of `scan` could not be read, or that it was read scaled
// down; empty when neither.
QString ScanImageText(const ScanImage& scan);

// Why the marks of a scan cannot be measured, for the user; empty when they
// can.
QString ScanMarksProblemText(const ScanMarks& marks);

// "找到黑點 …": the counts for the user.
QString ScanMarkCountsText(const ScanMarks& marks);

// What the window says when "自動找格子" cannot place the boxes: the cause
// of `fit`, for the scan of `marks` read at `dpi` for `geometry` and `slip`.
QString BoxGridProblemText(const BoxGridFit& fit, const ScanMarks& marks, double dpi, const PrintGeometry& geometry,
                           SlipType slip);

// What the reading of a scan did unasked, for the user: the resolution
// estimated or corrected (from `askedDpi`, which came from `source`; the file
// stated `stampedDpi` when that was no scan's), the scan turned. Empty when
// nothing.
QString ScanReadingNote(const ScanReading& reading, double askedDpi, DpiSource source, double stampedDpi);

// Why the marks of a scan read without a resolution cannot be measured.
QString ScanReadingProblem(const ScanReading& reading, DpiSource source);
