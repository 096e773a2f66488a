#include "shell/SaveFileChoice.h"

#include "shell/ReplaceQuestion.h"
#include "shell/WindowServices.h"

#include <QDir>
#include <QStandardPaths>

QString WithSuffix(const QString& path, QStringView suffix)
{
    if (path.isEmpty() || path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}

QString ChooseFileToWrite(QWidget* parent, WindowServices& services, const QString& title,
                          const QString& suggestedName, const QString& filter, QStringView suffix)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString chosen = services.files.saveFile(parent, title, QDir(folder).filePath(suggestedName), filter);
    const QString path = WithSuffix(chosen, suffix);
    if (path.isEmpty() || !MayReplaceFile(services.questions, title, chosen, path))
        return {};
    return path;
}
