#include "base/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QStringList CarryOverProgramFiles(const QString& from, const QString& to)
{
    const QDir source(from);
    const QDir target(to);
    for (QStringView name : ProgramFileNames) {
        if (QFileInfo::exists(target.filePath(name.toString())))
            return {};
    }
    QStringList copied;
    for (QStringView name : ProgramFileNames) {
        // A journal left by a write that was cut off belongs to its file.
        const QString base = name.toString();
        for (const QString& file : {base, QString(base + QStringLiteral("-journal"))}) {
            if (QFileInfo(source.filePath(file)).isFile() && QFile::copy(source.filePath(file), target.filePath(file)))
                copied << file;
        }
    }
    return copied;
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
