#pragma once

#include "shell/SubsystemServices.h"

#include <QString>
#include <QStringList>

class Clock;
class InfoBoxes;
class ListDialogs;
class Messages;
class Questions;
class QWidget;

// The standard file dialogs. The program opens the platform's dialogs; tests
// answer themselves.
class FileChoosers {
public:
    virtual ~FileChoosers() = default;
    // A file to read; `filter` as in "圖檔 (*.png *.jpg)". Empty when cancelled.
    virtual QString openFile(QWidget* parent, const QString& title, const QString& filter) = 0;
    // Files to read, one or more chosen together. Empty when cancelled.
    virtual QStringList openFiles(QWidget* parent, const QString& title, const QString& filter) = 0;
    // A file to write, suggesting `suggested`. Empty when cancelled.
    virtual QString saveFile(QWidget* parent, const QString& title, const QString& suggested,
                             const QString& filter)
        = 0;
};

// The platform's dialogs, opening in the user's documents folder the first
// time and in the folder of the last chosen file afterwards.
class DialogFileChoosers final : public FileChoosers {
public:
    QString openFile(QWidget* parent, const QString& title, const QString& filter) override;
    QStringList openFiles(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filter) override;
};

// Everything a window may need from outside: built once at start and passed
// by reference to every window, which takes what it uses. What only one
// subsystem's windows take (the print windows' printer factory) is in
// `subsystems`, set by whoever builds the services.
struct WindowServices {
    QString programDir; // where 3Star.ini, 4Star.ini, Tavrin.ini and 4star.mdb live
    Messages& messages;
    Questions& questions;
    InfoBoxes& infoBoxes;
    Clock& clock;
    FileChoosers& files;
    ListDialogs& lists;
    SubsystemServices subsystems{};
};
