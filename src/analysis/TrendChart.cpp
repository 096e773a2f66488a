#include "analysis/TrendChart.h"

#include "analysis/TrendGrid.h"

#include <QPainter>
#include <QStringBuilder>

#include <algorithm>

void DrawTrendChart(QPainter& painter, const QRectF& area, const TrendStats& stats)
{
    painter.save();
    painter.fillRect(area, Qt::white);
    const int positions = stats.positions;
    if (positions <= 0) {
        painter.restore();
        return;
    }
    int highest = 1;
    for (const TrendColumn& c : stats.columns)
        highest = std::max(highest, c.count);
    const double expected = stats.rows / 10.0;
    const double top = std::max<double>(highest, expected) * 1.15;
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    const double panelWidth = area.width() / positions;
    for (int p = 0; p < positions; ++p) {
        const QRectF panel(area.left() + p * panelWidth, area.top(), panelWidth, area.height());
        const QRectF plot = panel.adjusted(line * 0.8, line * 1.4, -line * 0.8, -line * 1.3);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(panel.left(), panel.top(), panel.width(), line * 1.3), Qt::AlignCenter,
                         TrendPositionName(positions, p) % u"位");
        painter.drawLine(plot.bottomLeft(), plot.bottomRight());
        const double slot = plot.width() / 10;
        for (int d = 0; d < 10; ++d) {
            const int count = stats.columns[static_cast<std::size_t>(p * 10 + d)].count;
            const double h = plot.height() * count / top;
            const QRectF bar(plot.left() + d * slot + slot * 0.15, plot.bottom() - h, slot * 0.7, h);
            painter.fillRect(bar, QColor::fromRgba(TrendDrawnColors[p]).darker(115));
            painter.drawText(QRectF(plot.left() + d * slot, plot.bottom(), slot, line * 1.2), Qt::AlignCenter,
                             QString::number(d));
            painter.drawText(QRectF(plot.left() + d * slot, bar.top() - line, slot, line), Qt::AlignCenter,
                             QString::number(count));
        }
        const double y = plot.bottom() - plot.height() * expected / top;
        QPen dashed(QColor(0xB0, 0, 0));
        dashed.setStyle(Qt::DashLine);
        dashed.setWidthF(std::max(1.0, line / 12));
        painter.setPen(dashed);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.restore();
}
