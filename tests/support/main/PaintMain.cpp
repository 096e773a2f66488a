#include "support/QuietOffscreen.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// Painting needs a GUI application for its fonts; no window is shown.
int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
