#pragma once

#include <QString>

#include <sys/stat.h>

// Opens `path` for reading as a file descriptor without waiting (a FIFO
// would wait for a writer on Linux) and without handing it to child
// processes; binary on Windows. -1 with errno set when it cannot be opened.
// Each platform's open is in its own OpenNoWait_*.cpp.
int OpenForReadingNoWait(const QString& path);

// Whether two fstat() readings of one file show the same size and time of
// the last change: to the nanosecond on Linux, to the second where Windows'
// C library keeps no finer time.
bool SameSizeAndTime(const struct stat& a, const struct stat& b);
