#include "shell/frmMessage.h"

#include "shell/ButtonRow.h"
#include "shell/Messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmMessage::frmMessage(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QString());
    setModal(true);

    lblMsg_ = new QLabel(QStringLiteral("提示訊息"), this);
    lblMsg_->setObjectName(QStringLiteral("lblMsg"));
    lblMsg_->setAlignment(Qt::AlignCenter);
    lblMsg_->setTextFormat(Qt::PlainText);
    lblMsg_->setMinimumWidth(280);
    QFont big = lblMsg_->font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    lblMsg_->setFont(big);

    Command1_ = CommandButton(QStringLiteral("關閉"), QStringLiteral("Command1"), this, {100, 0});
    connect(Command1_, &QPushButton::clicked, this, &QDialog::accept);
    Command1_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    layout->addWidget(lblMsg_);
    layout->addWidget(Command1_, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMessage::setMessage(const QString& text)
{
    lblMsg_->setText(text);
}

bool frmMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void frmMessage::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event))
        event->ignore();
}

bool frmMessage::handleKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        accept();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        // Space and the rest would press the button: they are ignored here.
        return true;
    }
}

void DialogMessages::ShowMessage(const QString& text)
{
    frmMessage window(QApplication::activeWindow());
    window.setMessage(text);
    window.exec();
}
