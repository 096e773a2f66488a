#include "shell/ButtonRow.h"

#include <QHBoxLayout>
#include <QPushButton>

ButtonRow::ButtonRow(QWidget* parent)
    : QWidget(parent)
    , line_(new QHBoxLayout(this))
{
    line_->setContentsMargins(0, 6, 0, 0);
    line_->addStretch(1);
}

QPushButton* CommandButton(const QString& caption, const QString& name, QWidget* parent, QSize minimum)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    if (!minimum.isNull())
        button->setMinimumSize(minimum);
    return button;
}

QPushButton* ButtonRow::add(const QString& caption, const QString& name)
{
    QPushButton* button = CommandButton(caption, name, this, {110, 0});
    line_->insertWidget(line_->count() - 1, button);
    return button;
}
