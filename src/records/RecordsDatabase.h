#pragma once

#include "records/RecordsEngine.h"
#include "records/RecordsError.h"

#include <QString>

#include <memory>

inline constexpr int DefaultBusyTimeoutMs = 3000;

class ConnectionEngine;
class StatementEngine;
struct ServerSettings;

// One connection to the records, on either engine. Obtained through open(),
// create() or connect(); closed when destroyed. Not copyable. The records
// code writes portable SQL with "?" parameters; each engine turns it into its
// own dialect. Schema statements differ and are chosen by engine().
class RecordsDatabase {
public:
    // Opens an existing file for reading and writing, never creating it.
    // The key is checked with a first read before anything can write, so a
    // wrong key or a file that is no database fails here and leaves the file
    // untouched. A read-only file opens; writes to it fail with ReadOnly.
    static std::unique_ptr<RecordsDatabase> open(const QString& path, const QString& key, RecordsError* error,
                                                 int busyTimeoutMs = DefaultBusyTimeoutMs);
    // Creates a new encrypted file at path, which must not exist yet or be
    // an empty file.
    static std::unique_ptr<RecordsDatabase> create(const QString& path, const QString& key, RecordsError* error,
                                                   int busyTimeoutMs = DefaultBusyTimeoutMs);
    // Connects to a records database on a server, giving up after
    // ServerConnectTimeoutMs. The error tells an unreachable server, a refused
    // login and a refused TLS connection apart.
    static std::unique_ptr<RecordsDatabase> connect(const ServerSettings& settings, RecordsError* error);

    ~RecordsDatabase();
    RecordsDatabase(const RecordsDatabase&) = delete;
    RecordsDatabase& operator=(const RecordsDatabase&) = delete;

    RecordsEngine engine() const;

    // Runs SQL without parameters and without results (schema, pragmas).
    RecordsError exec(const char* sql);
    // The error of the last failed call on this connection, classified.
    RecordsError lastError() const;
    bool isReadOnly() const;
    // Text of the first column of the first row of a query, empty when none.
    QString queryText(const char* sql);

    // The engine behind the connection, for Statement and Transaction.
    explicit RecordsDatabase(std::unique_ptr<ConnectionEngine> engine);
    ConnectionEngine& connection() const { return *engine_; }

private:
    std::unique_ptr<ConnectionEngine> engine_;
};

// A prepared statement with positional "?" parameters (1-based) and columns
// (0-based). Values are always bound, never pasted into the SQL.
class Statement {
public:
    Statement(RecordsDatabase& db, const char* sql, StatementKind kind = StatementKind::Query);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QString& text);
    // Numbers: whole values are stored so that they read back without a
    // fraction ("25", never "25.0"); others keep their fraction.
    void bind(int index, double number);
    void bind(int index, int number) { bind(index, static_cast<double>(number)); }
    void bindNull(int index);

    using Step = StatementStep;
    Step step();
    // Runs a statement that returns no rows; true when it succeeded. Inside a
    // transaction on a server the failure of a write may show only at the
    // commit, which then fails with that error: nothing is written either way.
    bool execute() { return step() == Step::Done; }
    // Runs an UPDATE or DELETE at once (on a server never queued) and counts
    // the rows it changed: the count, or -1 when it failed (error()).
    qint64 change();
    // Rewinds for another run; the bound values stay.
    void reset();

    // The column's value as text; a Null reads as empty text. Numbers read
    // the same on both engines: whole values without a fraction,
    // also a whole number stored as a real ("93001", not "93001.0").
    QString text(int column) const;
    bool isNull(int column) const;
    int columnCount() const;
    QString columnName(int column) const;

    // The classified error of the last failed step.
    RecordsError error() const;

private:
    std::unique_ptr<StatementEngine> stmt_;
};

// A write transaction: on a file it takes the write lock at once (BEGIN
// IMMEDIATE); it rolls back when destroyed without commit().
class Transaction {
public:
    explicit Transaction(RecordsDatabase& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // None when the transaction began; every other value means nothing may be written.
    RecordsError beginError() const { return beginError_; }
    RecordsError commit();
    // The connection the transaction runs on: functions that write inside a
    // caller's transaction take the transaction and write through this.
    RecordsDatabase& database() const { return db_; }

private:
    RecordsDatabase& db_;
    RecordsError beginError_;
    bool open_ = false;
};
