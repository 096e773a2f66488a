#include "analysis/PayoffCharts.h"

#include "analysis/PayoffTexts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace {

struct Plot {
    QRectF frame;
    double xLow, xHigh, yLow, yHigh;

    double x(double v) const { return frame.left() + (v - xLow) / (xHigh - xLow) * frame.width(); }
    double y(double v) const { return frame.bottom() - (v - yLow) / (yHigh - yLow) * frame.height(); }
};

QRectF plotFrame(const QPainter& painter, const QRectF& area)
{
    const double line = QFontMetricsF(painter.font()).height();
    return area.adjusted(line * 5.5, line * 1.5, -line * 1.0, -line * 2.2);
}

// Round values from low to high for an axis: steps of 1, 2 or 5 times a power of ten.
std::vector<double> niceTicks(double low, double high)
{
    const double raw = (high - low) / 4;
    if (raw <= 0)
        return {low};
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double step = raw / power < 1.5 ? power : raw / power < 3.5 ? 2 * power : raw / power < 7.5 ? 5 * power
                                                                                                    : 10 * power;
    std::vector<double> ticks;
    for (double v = std::ceil(low / step) * step; v <= high + step * 1e-9; v += step)
        ticks.push_back(v);
    return ticks;
}

void axisText(QPainter& painter, const QRectF& box, int flags, const QString& text)
{
    painter.setPen(Qt::black);
    painter.drawText(box, flags, text);
}

void markLine(QPainter& painter, const Plot& plot, double value, const QColor& color, const QString& label, int row)
{
    if (value < plot.xLow || value > plot.xHigh)
        return;
    QPen pen(color);
    pen.setStyle(Qt::DashLine);
    pen.setWidthF(1.5);
    painter.setPen(pen);
    const double x = plot.x(value);
    painter.drawLine(QPointF(x, plot.frame.top()), QPointF(x, plot.frame.bottom()));
    const double line = QFontMetricsF(painter.font()).height();
    painter.drawText(QPointF(x + 4, plot.frame.top() + line * (row + 1)), label);
}

} // namespace

void DrawPayoffHistogram(QPainter& painter, const QRectF& area, const PrizeDistribution& d, long long cost,
                         double expected)
{
    painter.save();
    painter.fillRect(area, Qt::white);
    if (d.values.empty()) {
        painter.restore();
        return;
    }
    const double line = QFontMetricsF(painter.font()).height();
    const double highest = std::max<double>(static_cast<double>(d.values.back()), static_cast<double>(cost)) * 1.05;
    const double lowestExponent = std::floor(std::log10(1.0 / static_cast<double>(d.total)));
    const Plot plot{plotFrame(painter, area), 0, std::max(highest, 1.0), lowestExponent, 0};
    painter.setPen(Qt::black);
    painter.drawRect(plot.frame);
    // Probabilities gathered into columns of the prize axis.
    const int columns = std::max(20, static_cast<int>(plot.frame.width() / 6));
    std::vector<double> chance(static_cast<std::size_t>(columns), 0);
    for (std::size_t i = 0; i < d.values.size(); ++i) {
        const int c = std::min(columns - 1, static_cast<int>(static_cast<double>(d.values[i]) / plot.xHigh * columns));
        chance[static_cast<std::size_t>(c)] += d.probability(i);
    }
    const double width = plot.frame.width() / columns;
    for (int c = 0; c < columns; ++c) {
        const double p = chance[static_cast<std::size_t>(c)];
        if (p <= 0)
            continue;
        const double top = plot.y(std::max(lowestExponent, std::log10(p)));
        painter.fillRect(QRectF(plot.frame.left() + c * width + 0.5, top, std::max(1.0, width - 1),
                                plot.frame.bottom() - top),
                         QColor(0x4A, 0x7B, 0xC8));
    }
    for (int e = static_cast<int>(lowestExponent); e <= 0; ++e) {
        const double y = plot.y(e);
        painter.setPen(QColor(0xD0, 0xD0, 0xD0));
        painter.drawLine(QPointF(plot.frame.left(), y), QPointF(plot.frame.right(), y));
        axisText(painter, QRectF(area.left(), y - line / 2, plot.frame.left() - area.left() - 4, line),
                 Qt::AlignRight | Qt::AlignVCenter, PercentText(std::pow(10.0, e)) % u'%');
    }
    for (const double v : niceTicks(0, plot.xHigh))
        axisText(painter, QRectF(plot.x(v) - line * 4, plot.frame.bottom() + 2, line * 8, line),
                 Qt::AlignHCenter | Qt::AlignTop, MoneyText(v));
    axisText(painter, QRectF(plot.frame.left(), plot.frame.bottom() + line, plot.frame.width(), line),
             Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("獎金（元）；機率為對數刻度"));
    markLine(painter, plot, static_cast<double>(cost), QColor(0xC0, 0, 0), QStringLiteral("投注金額"), 0);
    markLine(painter, plot, expected, QColor(0, 0x80, 0), QStringLiteral("期望獎金"), 1);
    painter.restore();
}

void DrawBacktestChart(QPainter& painter, const QRectF& area, const Backtest& b)
{
    painter.save();
    painter.fillRect(area, Qt::white);
    if (b.rows.empty()) {
        painter.restore();
        return;
    }
    double low = 0, high = 0;
    for (const BacktestRow& row : b.rows) {
        low = std::min({low, row.low, static_cast<double>(row.cumulative)});
        high = std::max({high, row.high, static_cast<double>(row.cumulative)});
    }
    if (high - low < 1)
        high = low + 1;
    const double margin = (high - low) * 0.05;
    const double line = QFontMetricsF(painter.font()).height();
    const Plot plot{plotFrame(painter, area), 0, std::max(1.0, static_cast<double>(b.rows.size())), low - margin,
                    high + margin};
    // The band, then the expected line, the zero line and the outcome.
    QPainterPath band;
    band.moveTo(plot.x(0), plot.y(0));
    for (std::size_t i = 0; i < b.rows.size(); ++i)
        band.lineTo(plot.x(static_cast<double>(i + 1)), plot.y(b.rows[i].high));
    for (std::size_t i = b.rows.size(); i-- > 0;)
        band.lineTo(plot.x(static_cast<double>(i + 1)), plot.y(b.rows[i].low));
    band.closeSubpath();
    painter.fillPath(band, QColor(0xF2, 0xD8, 0x9A));
    painter.setPen(Qt::black);
    painter.drawRect(plot.frame);
    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.drawLine(QPointF(plot.frame.left(), plot.y(0)), QPointF(plot.frame.right(), plot.y(0)));
    QPen expected(QColor(0, 0x80, 0));
    expected.setStyle(Qt::DashLine);
    expected.setWidthF(1.5);
    QPolygonF expectedLine{QPointF(plot.x(0), plot.y(0))};
    QPolygonF outcomeLine{QPointF(plot.x(0), plot.y(0))};
    for (std::size_t i = 0; i < b.rows.size(); ++i) {
        expectedLine << QPointF(plot.x(static_cast<double>(i + 1)), plot.y(b.rows[i].expected));
        outcomeLine << QPointF(plot.x(static_cast<double>(i + 1)), plot.y(static_cast<double>(b.rows[i].cumulative)));
    }
    painter.setPen(expected);
    painter.drawPolyline(expectedLine);
    QPen outcome(QColor(0x20, 0x40, 0xA0));
    outcome.setWidthF(2);
    painter.setPen(outcome);
    painter.drawPolyline(outcomeLine);
    for (const double v : niceTicks(plot.yLow, plot.yHigh))
        axisText(painter, QRectF(area.left(), plot.y(v) - line / 2, plot.frame.left() - area.left() - 4, line),
                 Qt::AlignRight | Qt::AlignVCenter, MoneyText(v));
    axisText(painter, QRectF(plot.frame.left(), plot.frame.bottom() + 2, plot.frame.width(), line * 2),
             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
             QString::number(b.rows.size()) % u" 期　藍：累計損益　綠虛線：期望　黃帶：九成範圍");
    painter.restore();
}
