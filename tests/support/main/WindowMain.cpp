#include "support/QuietOffscreen.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

// A widget application with the program's font.
int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    quietOffscreenWarnings();
    QApplication app(argc, argv);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSize(11);
    QApplication::setFont(font);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
