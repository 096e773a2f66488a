#pragma once

#include "analysis/TrendStats.h"

#include <QRectF>

class QPainter;

// picChart: per position a panel of ten bars, each digit's count in the
// range, with the count chance alone gives (the range's draws ÷ 10) as a
// dashed line across. Drawn into `area` of any paint device.
void DrawTrendChart(QPainter& painter, const QRectF& area, const TrendStats& stats);
