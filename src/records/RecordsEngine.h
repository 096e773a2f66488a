#pragma once

// Where a connection keeps the records.
enum class RecordsEngine {
    File, // an encrypted SQLCipher file
    Server, // a PostgreSQL server, through libpq
};

// What one step of a statement came to.
enum class StatementStep { Row, Done, Failed };

// What a statement does, said where it is written, so that an engine
// chooses how to run it without reading its SQL.
enum class StatementKind {
    Query, // answered at once: a read, or anything whose answer is needed now
    Change, // an INSERT, UPDATE or DELETE without rows: inside a transaction a
            // server may send it without waiting, its failure told at the commit
    RowsInsert, // "INSERT INTO T (A, B) VALUES (?, ?)" run for many rows: a
                // server gathers them into many-row statements or a COPY
};
