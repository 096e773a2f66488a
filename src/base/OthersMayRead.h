#pragma once

#include <QString>

// Whether users other than the file's owner may read the file at `path`:
// its group or world read bits on Linux; on Windows never inside the user's
// profile folder (which admits only the user, the administrators and the
// system), elsewhere an access list entry that lets everyone read it (Qt's
// NTFS permission lookup). Each platform's check is in its own
// OthersMayRead_*.cpp.
bool OthersMayRead(const QString& path);
