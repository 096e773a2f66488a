#pragma once

#include "records/RecordsDatabase.h"
#include "records/RecordsError.h"

#include <QString>

#include <memory>

inline constexpr char16_t RecordsFileName[] = u"4star.mdb";

// How old an empty creation lock file ("4star.mdb.lock" that names no
// program: its program was killed between making it and writing into it)
// must be before it is taken over; a running program writes it at once.
inline constexpr qint64 UnownedLockMs = 1000;

// Removes what a program killed while it made a new records file left
// behind ("4star.mdb.XXXXXX" and its journal), unless another copy of the
// program is making one right now. Run at start.
void RemoveRecordsLeftovers(const QString& programDir);

// Path of the records database in the program's directory.
QString RecordsFilePath(const QString& programDir);

// How long a window's connection to the records file waits for another
// connection's write lock before it reports the records busy. The records
// windows take it from their services (WindowServices::subsystems), where
// tests set it short; unset, it is DefaultBusyTimeoutMs.
struct RecordsWait {
    int busyTimeoutMs = DefaultBusyTimeoutMs;
};

// Opens the window's connection to the records: to the server when
// Tavrin.ini names one (its tables are created on first use), else to
// "4star.mdb" in the program's directory with the password setting. A missing file is created with the three
// tables; an existing file is never changed, recreated or overwritten when it
// cannot be opened or read. On failure returns null, sets *code (when given)
// and *error (when given) to the message the window shows.
std::unique_ptr<RecordsDatabase> OpenRecords(const QString& programDir, QString* error, RecordsError* code = nullptr,
                                             int busyTimeoutMs = DefaultBusyTimeoutMs);

enum class FileMissing { Create, Refuse };

// The same for the file alone, whatever Tavrin.ini says of a server. With
// FileMissing::Refuse a missing file is not created (CannotOpen).
std::unique_ptr<RecordsDatabase> OpenRecordsFile(const QString& programDir, QString* error,
                                                 RecordsError* code = nullptr,
                                                 int busyTimeoutMs = DefaultBusyTimeoutMs,
                                                 FileMissing missing = FileMissing::Create);
