#include "shell/WindowServices.h"

#include "shell/ChooserFolder.h"

#include <QFileDialog>

QString DialogFileChoosers::openFile(QWidget* parent, const QString& title, const QString& filter)
{
    const QString file = QFileDialog::getOpenFileName(parent, title, FileDialogFolder().start(), filter);
    FileDialogFolder().chosen(file);
    return file;
}

QStringList DialogFileChoosers::openFiles(QWidget* parent, const QString& title, const QString& filter)
{
    const QStringList files = QFileDialog::getOpenFileNames(parent, title, FileDialogFolder().start(), filter);
    if (!files.isEmpty())
        FileDialogFolder().chosen(files.front());
    return files;
}

QString DialogFileChoosers::saveFile(QWidget* parent, const QString& title, const QString& suggested,
                                     const QString& filter)
{
    const QString file = QFileDialog::getSaveFileName(parent, title, FileDialogFolder().start(suggested), filter);
    FileDialogFolder().chosen(file);
    return file;
}
