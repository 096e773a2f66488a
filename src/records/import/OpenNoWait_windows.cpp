#include "records/import/OpenNoWait.h"

#include <fcntl.h>
#include <io.h>

int OpenForReadingNoWait(const QString& path)
{
    // Windows opens nothing that waits for a writer; text mode would turn
    // CR LF into LF and stop at Ctrl+Z.
    return ::_wopen(reinterpret_cast<const wchar_t*>(path.utf16()), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

bool SameSizeAndTime(const struct stat& a, const struct stat& b)
{
    return a.st_size == b.st_size && a.st_mtime == b.st_mtime;
}
