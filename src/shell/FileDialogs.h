#pragma once

#include <QString>
#include <QStringList>

class QDateTime;
class QWidget;

// Qt's own file dialog (whatever the platform offers, so that it speaks
// the program's language), with the files' times written the Taiwan way,
// "2027/01/05 18:30", whatever the user's locale.
enum class FileDialogKind { OpenOne, OpenMany, Save };

// Shows the dialog modally, starting at `start` (a folder, or a file in
// one); the files chosen, none when cancelled.
QStringList RunFileDialog(QWidget* parent, FileDialogKind kind, const QString& title, const QString& start,
                          const QString& filter);

// How a file's time is written there.
QString FileDialogTimeText(const QDateTime& time);
