#include "base/AtomicFile.h"

#include "base/WriteFailureReasons.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// Links followed before a chain counts as a loop (the kernel's own limit).
constexpr int MaxLinkHops = 40;

// Qt reports the system's reason as its text (qt_error_string); the text
// names the system's error code it came from.
QString ReasonFor(const QSaveFile& file)
{
    const QString said = file.errorString();
    if (!said.isEmpty()) {
        for (const WriteFailureReason& known : WriteFailureReasons())
            if (said.contains(qt_error_string(known.code)))
                return QString::fromUtf16(known.reason);
    }
    return QStringLiteral("檔案未能完整寫入");
}

// Writes on after a short write, so that the system says why it stopped.
bool WriteAll(QSaveFile& file, const QByteArray& content)
{
    qint64 done = 0;
    while (done < content.size()) {
        const qint64 wrote = file.write(content.constData() + done, content.size() - done);
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

void Report(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

} // namespace

QString WritableFileTarget(const QString& path, QString* error)
{
    QString target = path;
    for (int hops = 0;; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        if (hops == MaxLinkHops) {
            Report(error, QStringLiteral("連結一再指向連結，找不到真正的檔案"));
            return {};
        }
        target = info.symLinkTarget();
    }
    const QFileInfo info(target);
    if (info.isDir()) {
        Report(error, QStringLiteral("這個名稱是一個資料夾，不是檔案"));
        return {};
    }
    if (info.exists() && !info.isFile()) {
        Report(error, QStringLiteral("這個名稱是裝置或管線，不是一般檔案"));
        return {};
    }
    return target;
}

bool WriteFileAtomically(const QString& path, const QByteArray& content, QString* error, FileAccess access)
{
    const QString target = WritableFileTarget(path, error);
    if (target.isEmpty())
        return false;
    QSaveFile file(target);
    // Unbuffered, so that a short write (full disk, file size limit) shows at
    // once with the system's reason; commit() alone would put the cut file
    // in place of the old.
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Set on the new file before it holds a byte, so no one else ever reads it.
    const bool allowed = !opened || access == FileAccess::AsBefore ||
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool written = opened && allowed && WriteAll(file, content) &&
        file.flush() && file.size() == content.size() && file.commit();
    if (!written) {
        Report(error, ReasonFor(file));
        file.cancelWriting();
    }
    return written;
}
