#pragma once

#include "Messages.h"

#include <QStringList>

// Keeps the messages a window shows instead of opening frmMessage.
class RecordingMessages final : public Messages {
public:
    QStringList shown;
    void ShowMessage(const QString& text) override { shown << text; }
};
