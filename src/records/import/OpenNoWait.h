#pragma once

#include <QString>

// Opens `path` for reading as a file descriptor without waiting (a FIFO
// would wait for a writer on Linux) and without handing it to child
// processes; binary on Windows. -1 with errno set when it cannot be opened.
// Each platform's open is in its own OpenNoWait_*.cpp.
int OpenForReadingNoWait(const QString& path);
