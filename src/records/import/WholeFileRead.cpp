#include "records/import/WholeFileRead.h"

#include "records/import/OpenNoWait.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One read that waits out signals; -1 on an error.
ssize_t readSome(int fd, char* into, std::size_t bytes)
{
    for (;;) {
        const ssize_t n = ::read(fd, into, bytes);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

} // namespace

WholeFileRead ReadWholeFile(int fd, QByteArray& out, qint64 chunkBytes, const std::function<void()>& betweenChunks)
{
    struct stat before {};
    if (::fstat(fd, &before) != 0 || before.st_size < 0)
        return WholeFileRead::Failed;
    out.resize(static_cast<qsizetype>(before.st_size));
    qsizetype done = 0;
    while (done < out.size()) {
        const std::size_t want = static_cast<std::size_t>(std::min<qint64>(chunkBytes, out.size() - done));
        const ssize_t n = readSome(fd, out.data() + done, want);
        if (n < 0)
            return WholeFileRead::Failed;
        if (n == 0) // ended before its size: shortened meanwhile
            return WholeFileRead::Changed;
        done += n;
        if (betweenChunks)
            betweenChunks();
    }
    char extra = 0;
    const ssize_t more = readSome(fd, &extra, 1);
    if (more < 0)
        return WholeFileRead::Failed;
    struct stat after {};
    if (more > 0 || ::fstat(fd, &after) != 0 || !SameSizeAndTime(before, after))
        return WholeFileRead::Changed;
    return WholeFileRead::Read;
}
