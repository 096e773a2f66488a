#pragma once

#include "records/RecordsError.h"

#include <QByteArray>

#include <span>

class RecordsDatabase;

// The schema version this program writes and reads (the file's
// user_version; on a server the one row of TAVRIN_SCHEMA).
// Version 1: NUMERIC, CUSTOM_H and CUSTOM_D; version 2 adds DRAW_RESULT (the
// draws of both games with their dates); version 3 the indexes of the prize
// check by the rules in force; version 4 LEDGER (payments and payouts), the
// counter name of purchases and the customers' daily limit.
inline constexpr int CurrentSchemaVersion = 4;

// One upgrade step: the statements that take a file of version `from` to
// version `from + 1`. They are written for the file; on a server the schema
// code turns their column types into the server's (INTEGER and REAL: double precision, TEXT:
// text sorted by its bytes) and makes the indexes of ServerUniqueIndexes
// unique.
struct SchemaStep {
    int from;
    std::span<const char* const> statements;
};

// The steps from every older version to the current one, in order.
std::span<const SchemaStep> SchemaUpgradeSteps();

// Indexes that are unique keys on a server, so that two counters adding the
// same customer number or draw period at once cannot both succeed. The file
// keeps them non-unique (its windows refuse duplicates themselves, and files
// from elsewhere may hold some).
inline constexpr const char* ServerUniqueIndexes[] = {"NUMERIC_VOU_NO", "CUSTOM_H_CUSTOM_NO"};

// The tables of the records, in the order a copy fills them.
inline constexpr const char* RecordsTables[] = {"NUMERIC", "CUSTOM_H", "CUSTOM_D", "DRAW_RESULT", "LEDGER"};

// Creates the tables NUMERIC, CUSTOM_H and CUSTOM_D with their indexes, then
// runs every upgrade step, in one transaction. Only used on a newly created
// file or an empty server database.
RecordsError CreateRecordsSchema(RecordsDatabase& db);

// None when the three tables are present (in a file, with every column the
// program needs); NotRecordsFile when a table is missing; TablesUnusable
// when a file's column is; another error when the records cannot be read.
// Writes nothing.
RecordsError CheckRecordsSchema(RecordsDatabase& db);

// Reads the schema version and brings it to `current`: a file of
// that version is left alone; an older one is upgraded step by step in one
// transaction (all steps or none); a newer one is refused with NewerSchema.
// A file older than every step (version 0: written before versions were
// kept, or by another program) counts as version 1. In the same
// transaction the tables of a file another program wrote are fitted
// (RecordsTables.h): a failure of either leaves the file as it was. Nothing
// is written when nothing applies; missing indexes alone that cannot be
// written (a read-only file) are left out. On a server one counter at a
// time upgrades.
RecordsError UpgradeRecordsSchema(RecordsDatabase& db, std::span<const SchemaStep> steps = SchemaUpgradeSteps(),
                                  int current = CurrentSchemaVersion);

// The schema version; -1 when it cannot be read.
int RecordsSchemaVersion(RecordsDatabase& db);

// For a server database on first use: creates the schema when none of the
// tables is there yet (one counter at a time), then checks and upgrades it.
RecordsError PrepareServerSchema(RecordsDatabase& db);

// A schema statement as the engine runs it (see SchemaStep).
QByteArray SchemaStatementFor(const RecordsDatabase& db, const char* sql);
