#pragma once

#include <QString>
#include <QtGlobal>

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
