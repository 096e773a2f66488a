#pragma once

#include <QString>
#include <QtGlobal>

// Every test runs on Qt's offscreen platform unless the caller chose another
// (QT_QPA_PLATFORM=xcb to watch a window test).
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The offscreen platform warns on every fixed-size window that it cannot
// pass size hints on; that line says nothing about the program.
inline void quietOffscreenWarnings()
{
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.contains(u"propagateSizeHints"))
                return;
            previous(type, context, message);
        });
}
