#include "base/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>

bool PackageManagedDirectory(const QString& dir)
{
    // An installed program lives under Program Files (64- and 32-bit), which
    // belongs to the installer: its files go to the user's data folder.
    const QString path = QDir::cleanPath(QFileInfo(dir).absoluteFilePath()) + u'/';
    for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const QString root = QDir::fromNativeSeparators(qEnvironmentVariable(variable));
        if (!root.isEmpty() && path.startsWith(QDir::cleanPath(root) + u'/', Qt::CaseInsensitive))
            return true;
    }
    return false;
}
