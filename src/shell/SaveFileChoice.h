#pragma once

#include <QString>
#include <QStringView>

class QWidget;
struct WindowServices;

// The file to write that a "匯出 CSV" or "存成 PDF" asks for: a save dialog
// titled `title` (through services.files) suggesting `suggestedName` in the
// user's documents folder (the home folder when there is none); `suffix`
// added unless the name chosen ends so (any case); the user asked before a
// file is replaced. Empty when cancelled or refused.
QString ChooseFileToWrite(QWidget* parent, WindowServices& services, const QString& title,
                          const QString& suggestedName, const QString& filter, QStringView suffix);

// `path` with `suffix` added unless it already ends so (any case); empty stays empty.
QString WithSuffix(const QString& path, QStringView suffix);
