#pragma once

#include <QWidget>

// Holds widgets that take turns in one place, one of them shown at a time.
// Every child gets the same top-left corner and the full width; in Fill mode
// also the full height, otherwise its own preferred height. The size hints
// cover all children, shown or hidden, so the place never moves or resizes
// when another child is shown.
class SharedPlace : public QWidget {
public:
    enum Mode { Fill, Top };
    explicit SharedPlace(Mode mode, QWidget* parent = nullptr);

    // Adds a child (reparented here) to the place.
    void add(QWidget* child);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(QWidget* child);

    Mode mode_;
    QList<QWidget*> children_;
};
