#include "shell/frmList.h"

#include "shell/ButtonRow.h"
#include "shell/ControlNames.h"
#include "shell/ListDialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmList::frmList(const QString& title, const QString& text, const QStringList& lines, const QStringList& buttons,
                 QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmList"));
    setWindowTitle(title);
    setModal(true);

    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("lblText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);

    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("lstLines"));
    list->setUniformItemSizes(true); // thousands of lines stay quick
    list->addItems(lines);
    list->setMinimumSize(560, 280);

    auto* row = new QHBoxLayout;
    row->addStretch();
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton* button = CommandButton(buttons[i], ElementName(u"cmdAnswer", i), this, {100, 0});
        connect(button, &QPushButton::clicked, this, [this, i] {
            answer_ = i;
            accept();
        });
        row->addWidget(button);
    }
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list, 1);
    layout->addLayout(row);
}

int DialogListDialogs::ShowList(const QString& title, const QString& text, const QStringList& lines,
                                const QStringList& buttons)
{
    frmList window(title, text, lines, buttons, QApplication::activeWindow());
    window.exec();
    return window.answer();
}
