#include "shell/WindowServices.h"

#include "shell/ChooserFolder.h"
#include "shell/FileDialogs.h"

QString DialogFileChoosers::openFile(QWidget* parent, const QString& title, const QString& filter)
{
    const QString file =
        RunFileDialog(parent, FileDialogKind::OpenOne, title, FileDialogFolder().start(), filter).value(0);
    FileDialogFolder().chosen(file);
    return file;
}

QStringList DialogFileChoosers::openFiles(QWidget* parent, const QString& title, const QString& filter)
{
    const QStringList files = RunFileDialog(parent, FileDialogKind::OpenMany, title, FileDialogFolder().start(), filter);
    if (!files.isEmpty())
        FileDialogFolder().chosen(files.front());
    return files;
}

QString DialogFileChoosers::saveFile(QWidget* parent, const QString& title, const QString& suggested,
                                     const QString& filter)
{
    const QString file =
        RunFileDialog(parent, FileDialogKind::Save, title, FileDialogFolder().start(suggested), filter).value(0);
    FileDialogFolder().chosen(file);
    return file;
}
