#pragma once

#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <unistd.h>

// Makes `path` a folder that this process may not write to while the object
// lives: its mode becomes read-only, and for the superuser, whom modes do not
// stop, file access is checked as the unprivileged user "nobody" (Linux
// file-system ids, this thread only). Folders the process must still write to
// meanwhile are handed to that user with `grant`.
class UnwritableFolder {
public:
    static constexpr uid_t Nobody = 65534;

    explicit UnwritableFolder(const QString& path)
        : path_(path)
        , mode_(QFile::permissions(path))
    {
        QFile::setPermissions(path,
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                  QFile::ReadOther | QFile::ExeOther);
        if (::geteuid() == 0) {
            ::setfsgid(Nobody);
            ::setfsuid(Nobody);
        }
    }
    ~UnwritableFolder()
    {
        if (::geteuid() == 0) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
        QFile::setPermissions(path_, mode_);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // Gives `path` to the user whose access is checked, so that it stays
    // writable for this process; called before the object is made.
    static bool grant(const QString& path)
    {
        return ::geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0;
    }

private:
    QString path_;
    QFile::Permissions mode_;
};
