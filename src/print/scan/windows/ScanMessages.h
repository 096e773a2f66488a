#pragma once

#include "print/PrintGeometry.h"
#include "print/scan/BoxGrid.h"

#include <QString>

// What the window says when "自動找格子" cannot place the boxes: the cause
// of `fit`, for the scan of `marks` read at `dpi` for `geometry` and `slip`.
QString BoxGridProblemText(const BoxGridFit& fit, const ScanMarks& marks, double dpi, const PrintGeometry& geometry,
                           SlipType slip);
