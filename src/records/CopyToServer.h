#pragma once

#include "records/RecordsError.h"

#include <QString>
#include <QStringList>

class RecordsDatabase;

// What copying the records file to a server came to.
struct CopyOutcome {
    RecordsError error = RecordsError::None;
    // Why it was refused, in the program's language; empty on success.
    QString message;
    // One line per table with its row count ("CUSTOM_D 23000"), on success.
    QStringList counts;
};

// Copies every row of the records tables of the file into the server's
// records database in one transaction, the server's tables locked against
// other counters meanwhile. Refuses a server database that already holds
// records, and checks afterwards that every table holds as many rows as the
// file's; on any failure nothing is written to the server.
CopyOutcome CopyRecordsToServer(RecordsDatabase& file, RecordsDatabase& server);

// The message of the copy command for an error: as the windows' messages,
// but of the copy, and never telling to open a window again.
QString CopyErrorMessage(RecordsError error);

// `tavrin --copy-records-to-server` for the program's directory: the file
// 4star.mdb (FILE_PASSWORD) to the server of Tavrin.ini. Writes what it did
// (or why not) to *report; returns the exit code (0 on success).
int RunCopyRecordsToServer(const QString& programDir, QString* report);
