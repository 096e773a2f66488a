#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `content` atomically: the new text goes to
// a temporary file beside it, which takes the old file's place only once
// every byte of it is on disk. Returns false, with the reason in `error` when
// given, if anything failed; the old file is then as it was.
bool WriteFileAtomically(const QString& path, const QByteArray& content, QString* error = nullptr);
