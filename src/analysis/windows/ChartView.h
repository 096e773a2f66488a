#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// A panel that the program draws itself: `draw` paints into the whole panel.
class ChartView : public QWidget {
    Q_OBJECT

public:
    using Draw = std::function<void(QPainter&, const QRectF&)>;
    explicit ChartView(QWidget* parent = nullptr);
    void setDraw(Draw draw);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Draw draw_;
};
