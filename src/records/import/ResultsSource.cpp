#include "records/import/ResultsSource.h"

#include "records/import/OpenNoWait.h"

#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class FileProblem { None, Missing, Directory, NotRegular, Unreadable, Empty, TooLarge };

// Opens without blocking (a FIFO would wait for a writer) and reads only a
// regular file, whole.
FileProblem readRegularFile(const QString& path, QByteArray& out)
{
    const int fd = OpenForReadingNoWait(path);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileProblem::Missing : FileProblem::Unreadable;
    struct stat info {};
    FileProblem problem = FileProblem::None;
    if (::fstat(fd, &info) != 0)
        problem = FileProblem::Unreadable;
    else if (S_ISDIR(info.st_mode))
        problem = FileProblem::Directory;
    else if (!S_ISREG(info.st_mode))
        problem = FileProblem::NotRegular;
    else if (info.st_size == 0)
        problem = FileProblem::Empty;
    else if (info.st_size > MaxResultsBytes)
        problem = FileProblem::TooLarge;
    if (problem == FileProblem::None) {
        out.resize(static_cast<qsizetype>(info.st_size));
        qsizetype done = 0;
        while (done < out.size()) {
            const ssize_t n = ::read(fd, out.data() + done, static_cast<std::size_t>(out.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        // A file that shrank while being read is read as far as it goes.
        out.truncate(done);
        if (done == 0)
            problem = FileProblem::Empty;
    }
    ::close(fd);
    return problem;
}

QString fileProblemMessage(FileProblem problem, const QString& name)
{
    switch (problem) {
    case FileProblem::None:
        return {};
    case FileProblem::Missing:
        return QStringLiteral("找不到檔案 %1 !!").arg(name);
    case FileProblem::Directory:
        return QStringLiteral("%1 是資料夾,不是開獎檔 !!").arg(name);
    case FileProblem::NotRegular:
        return QStringLiteral("%1 不是一般檔案,無法匯入 !!").arg(name);
    case FileProblem::Unreadable:
        return QStringLiteral("無法讀取檔案 %1 !!").arg(name);
    case FileProblem::Empty:
        return EmptyFileMessage(name);
    case FileProblem::TooLarge:
        return QStringLiteral("%1 超過 50 MB,無法匯入 !!").arg(name);
    }
    return {};
}

bool looksLikeZip(const QString& name, const QByteArray& bytes)
{
    return bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06") || bytes.startsWith("PK\x07\x08")
        || name.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive);
}

} // namespace

QString EmptyFileMessage(const QString& name)
{
    return QStringLiteral("%1 是空的檔案 (0 位元組) !!").arg(name);
}

SourcesReading ReadResultsSources(const QString& path)
{
    const QString name = QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
    QByteArray bytes;
    const FileProblem problem = readRegularFile(path, bytes);
    if (problem != FileProblem::None)
        return {fileProblemMessage(problem, name), {}};
    if (looksLikeZip(name, bytes))
        return ReadZipSources(name, bytes);
    SourcesReading reading;
    reading.sources.push_back({name, std::move(bytes)});
    return reading;
}
