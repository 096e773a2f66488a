#pragma once

#include <QByteArray>

#include <functional>

enum class WholeFileRead { Read, Changed, Failed };

// Reads an open regular file whole, in chunks of `chunkBytes`. A file that is
// shortened, grown or written to while it is read (its size or modification
// time differs at the end, or it ends early or goes on past its size) is
// Changed, so that part of a file is never taken for the whole.
// `betweenChunks` runs after each chunk (tests change the file there).
WholeFileRead ReadWholeFile(int fd, QByteArray& out, qint64 chunkBytes = qint64(1) << 20,
                            const std::function<void()>& betweenChunks = {});
