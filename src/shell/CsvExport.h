#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;
struct WindowServices;

// "匯出 CSV": asks for a file (suggesting `suggestedName` in the user's
// documents folder), asks before replacing one, and writes the header and
// rows there atomically; a failure is told to the user. Returns whether the
// file was written.
bool ExportCsvFile(QWidget* parent, WindowServices& services, const QString& suggestedName, const QStringList& header,
                   const std::vector<QStringList>& rows);
