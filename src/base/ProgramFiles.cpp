#include "base/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QStandardPaths>
#include <QTemporaryFile>


bool DirectoryWritable(const QString& dir)
{
    // Permission bits alone do not tell: read-only mounts, access lists and
    // the superuser all differ from them. Creating a file does.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".tavrin-write-test-XXXXXX")));
    return probe.open();
}

bool BuildFolder(const QString& dir)
{
    return QFileInfo::exists(QDir(dir).filePath(QStringLiteral("CMakeCache.txt")));
}

namespace {

// Copies `from` to `staged` through a QSaveFile: `staged` appears, on disk,
// only once every byte of it is written.
bool StageCopy(const QString& from, const QString& staged)
{
    QFile source(from);
    QSaveFile target(staged);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            return false;
    }
    return target.commit();
}

} // namespace

QStringList CarryOverProgramFiles(const QString& from, const QString& to)
{
    const QDir source(from);
    const QDir target(to);
    for (QStringView name : ProgramFileNames) {
        if (QFileInfo::exists(target.filePath(name.toString())))
            return {};
    }
    // Every file is copied under a staging name first; they take their names
    // only once all are copied, a journal before its records file, so that a
    // copy cut off or refused leaves none of them (a later start tries again)
    // and the records file never appears without its journal.
    QStringList copied;
    QStringList staged;
    bool complete = true;
    for (QStringView name : ProgramFileNames) {
        // A journal left by a write that was cut off belongs to its file.
        const QString base = name.toString();
        for (const QString& file : {base, QString(base + QStringLiteral("-journal"))}) {
            if (!QFileInfo(source.filePath(file)).isFile())
                continue;
            const QString stagedPath = target.filePath(file + QStringLiteral(".carry"));
            complete = complete && StageCopy(source.filePath(file), stagedPath);
            copied << file;
            staged << stagedPath;
        }
    }
    qsizetype named = copied.size(); // copied[named..] have their names
    while (complete && named > 0 && QFile::rename(staged[named - 1], target.filePath(copied[named - 1])))
        --named;
    if (complete && named == 0)
        return copied;
    for (qsizetype i = 0; i < copied.size(); ++i)
        QFile::remove(i < named ? staged[i] : target.filePath(copied[i]));
    return {};
}

QString ProgramFilesDirectory(const QString& exeDir, const QString& userDataDir)
{
    if (userDataDir.isEmpty() ||
        (!PackageManagedDirectory(exeDir) && !BuildFolder(exeDir) && DirectoryWritable(exeDir)))
        return exeDir;
    // When the folder cannot be made, the windows that write report it as
    // they do for any folder they cannot write to.
    QDir().mkpath(userDataDir);
    return userDataDir;
}

QString ProgramFilesDirectory()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString dir =
        ProgramFilesDirectory(exeDir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // What a build folder kept before the program moved its files out.
    if (dir != exeDir && BuildFolder(exeDir))
        CarryOverProgramFiles(exeDir, dir);
    return dir;
}
