#include "base/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>

#include <array>

bool PackageManagedDirectory(const QString& dir)
{
    // Resolve links (/bin is often a link to /usr/bin) and "..".
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    const QString path = (canonical.isEmpty() ? QDir::cleanPath(QDir(dir).absolutePath()) : canonical) + u'/';
    if (path.startsWith(u"/usr/local/"))
        return false; // the local administrator's, not the package manager's
    static constexpr std::array<QStringView, 6> Managed = {u"/usr/", u"/bin/",   u"/sbin/",
                                                           u"/lib/", u"/lib64/", u"/opt/"};
    for (QStringView prefix : Managed) {
        if (path.startsWith(prefix))
            return true;
    }
    return false;
}
