#include "analysis/windows/ChartView.h"

#include <QPainter>

ChartView::ChartView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartView::setDraw(Draw draw)
{
    draw_ = std::move(draw);
    update();
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    if (draw_)
        draw_(painter, QRectF(rect()));
}
