#include "records/import/ResultsSource.h"

#include "records/import/OpenNoWait.h"
#include "records/import/ShownText.h"
#include "records/import/WholeFileRead.h"

#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class FileProblem { None, Missing, Directory, NotRegular, Unreadable, Empty, TooLarge, Changed };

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
        switch (ReadWholeFile(fd, out)) {
        case WholeFileRead::Read:
            break;
        case WholeFileRead::Changed:
            problem = FileProblem::Changed;
            break;
        case WholeFileRead::Failed:
            problem = FileProblem::Unreadable;
            break;
        }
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
    case FileProblem::Changed:
        return QStringLiteral("檔案在讀取時被更改,資料未匯入 !");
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
    const QString name = ShownText(QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName());
    QByteArray bytes;
    const FileProblem problem = readRegularFile(path, bytes);
    if (problem != FileProblem::None)
        return {fileProblemMessage(problem, name), {}};
    return ResultsSourcesOf(name, std::move(bytes));
}

SourcesReading ResultsSourcesOf(const QString& name, QByteArray bytes)
{
    if (looksLikeZip(name, bytes))
        return ReadZipSources(name, bytes);
    SourcesReading reading;
    reading.sources.push_back({name, std::move(bytes)});
    return reading;
}
