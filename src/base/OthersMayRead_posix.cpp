#include "base/OthersMayRead.h"

#include <QFileInfo>

bool OthersMayRead(const QString& path)
{
    return (QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)) != 0;
}
