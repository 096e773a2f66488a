#include "base/OthersMayRead.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Qt reads the access list only while this is above zero; without it every
// file would look readable by all.
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;

bool OthersMayRead(const QString& path)
{
    // The user's own profile folder (where the installed program keeps its
    // files) admits only the user, the administrators and the system.
    const QString home = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)) + u'/';
    if (home.size() > 1 && QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(home, Qt::CaseInsensitive))
        return false;
    ++qt_ntfs_permission_lookup;
    const bool others = (QFileInfo(path).permissions() & QFileDevice::ReadOther) != 0;
    --qt_ntfs_permission_lookup;
    return others;
}
