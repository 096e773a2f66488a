#pragma once

// Where a connection keeps the records.
enum class RecordsEngine {
    File, // an encrypted SQLCipher file
    Server, // a PostgreSQL server, through libpq
};

// What one step of a statement came to.
enum class StatementStep { Row, Done, Failed };
