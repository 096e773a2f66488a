#include "records/import/OpenNoWait.h"

#include <QFile>

#include <fcntl.h>

int OpenForReadingNoWait(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
