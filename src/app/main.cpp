#include "Messages.h"
#include "frmTavrin.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSize(11);
    QApplication::setFont(font);

    DialogMessages messages;
    DialogQuestions questions;
    frmTavrin window(messages, questions);
    window.show();
    return app.exec();
}
