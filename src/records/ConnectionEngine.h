#pragma once

#include "records/RecordsEngine.h"
#include "records/RecordsError.h"

#include <QString>

#include <memory>

struct ServerSettings;

// The one small interface that both engines implement: the records code
// reaches it only through RecordsDatabase, Statement and Transaction.

class StatementEngine {
public:
    virtual ~StatementEngine() = default;
    virtual void bindText(int index, const QString& text) = 0;
    virtual void bindNumber(int index, double number) = 0;
    virtual void bindNull(int index) = 0;
    virtual StatementStep step() = 0;
    // Runs a change at once and counts its rows; -1 when it failed.
    virtual qint64 change() = 0;
    virtual void reset() = 0;
    virtual QString text(int column) const = 0;
    virtual bool isNull(int column) const = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual RecordsError error() const = 0;
};

class ConnectionEngine {
public:
    virtual ~ConnectionEngine() = default;
    virtual RecordsEngine kind() const = 0;
    // Never null: a statement that cannot be prepared fails its steps.
    virtual std::unique_ptr<StatementEngine> prepare(const char* sql, StatementKind kind) = 0;
    virtual RecordsError exec(const char* sql) = 0;
    virtual RecordsError lastError() const = 0;
    virtual bool isReadOnly() const = 0;
    virtual RecordsError begin() = 0;
    virtual RecordsError commit() = 0;
    // Undoes the open transaction, if the engine has not ended it already.
    virtual void rollback() = 0;
};

// The engines, for RecordsDatabase.
std::unique_ptr<ConnectionEngine> OpenFileEngine(const QString& path, const QString& key, bool create,
                                                 int busyTimeoutMs, RecordsError* error);
std::unique_ptr<ConnectionEngine> ConnectServerEngine(const ServerSettings& settings, RecordsError* error);
