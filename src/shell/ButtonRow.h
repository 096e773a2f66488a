#pragma once

#include <QSize>
#include <QWidget>

class QHBoxLayout;
class QPushButton;

// A command button with its caption and object name, at least `minimum` in
// size. It is never a default button, so Enter in a field never presses it.
QPushButton* CommandButton(const QString& caption, const QString& name, QWidget* parent, QSize minimum = QSize(0, 0));

// A row of equally sized command buttons, left-aligned. None of them is a
// default button, so Enter in a field never presses one.
class ButtonRow : public QWidget {
public:
    explicit ButtonRow(QWidget* parent = nullptr);

    // Adds a button with its caption and object name at the end of the row.
    QPushButton* add(const QString& caption, const QString& name);

private:
    QHBoxLayout* line_;
};
