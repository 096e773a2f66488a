#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `content` atomically: the new text goes to
// a temporary file beside it, which takes the old file's place only once
// every byte of it is on disk. Returns false, with the reason for the user in
// `error` when given (Traditional Chinese), if anything failed; the old file
// is then as it was. (QSaveFile: fsync and rename on Linux, FlushFileBuffers
// and MoveFileEx on Windows.)
//
// A symbolic link is followed to the file it names, which is written in its
// place; the link stays. A path (or link target) that is a directory, a
// device, a pipe or a socket is refused and left alone: only a regular file
// is ever replaced.
// Who may read and write the file written: as the file it replaces allowed
// (a new file by the user's umask), or its owner only (a file holding a
// password).
enum class FileAccess { AsBefore, OwnerOnly };
bool WriteFileAtomically(const QString& path, const QByteArray& content, QString* error = nullptr,
                         FileAccess access = FileAccess::AsBefore);

// The file that writing `path` replaces: the path itself, or the end of the
// chain of symbolic links it starts. Empty, with the reason in `error`, when
// that is anything but a regular file or a name still free.
QString WritableFileTarget(const QString& path, QString* error = nullptr);
