#pragma once

#include "analysis/Backtest.h"
#include "analysis/PayoffDistribution.h"

#include <QRectF>

class QPainter;

// picHistogram: the chance of each prize, on a logarithmic scale (the chance
// of no prize is large beside the rest), with the stake and the expected
// prize marked.
void DrawPayoffHistogram(QPainter& painter, const QRectF& area, const PrizeDistribution& distribution,
                         long long cost, double expected);

// picBacktest: 累計損益 over the periods, the expected line and the 90 % band.
void DrawBacktestChart(QPainter& painter, const QRectF& area, const Backtest& backtest);
