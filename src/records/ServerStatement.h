#pragma once

#include "records/ConnectionEngine.h"

#include <QByteArray>

#include <libpq-fe.h>

#include <vector>

class ServerStatement;

// What runs a server statement: its connection.
class ServerRunner {
public:
    virtual ~ServerRunner() = default;
    // Runs or queues the statement; None when it ran or was queued. A
    // statement that ran holds its result (setResult).
    virtual RecordsError run(ServerStatement& stmt) = 0;
};

// One statement on a server connection: its SQL with numbered parameters,
// its kind as written, the values bound as libpq takes them, and the result
// of its last run, read row by row.
class ServerStatement final : public StatementEngine {
public:
    ServerStatement(ServerRunner& runner, const char* sql, StatementKind kind);
    ~ServerStatement() override;
    ServerStatement(const ServerStatement&) = delete;
    ServerStatement& operator=(const ServerStatement&) = delete;

    void bindText(int index, const QString& text) override;
    void bindNumber(int index, double number) override;
    void bindNull(int index) override;
    StatementStep step() override;
    qint64 change() override;
    void reset() override;
    QString text(int column) const override;
    bool isNull(int column) const override { return !hasValue(column); }
    int columnCount() const override { return result_ ? PQnfields(result_) : 0; }
    QString columnName(int column) const override;
    RecordsError error() const override { return error_; }

    // --- For the connection.
    const QByteArray& sql() const { return sql_; }
    int parameterCount() const { return parameterCount_; }
    // A write that returns no rows and need not be answered at once: inside a
    // transaction it may be queued, its failure told at the commit.
    bool mayWait() const { return kind_ != StatementKind::Query && !counted_; }
    bool isWrite() const { return kind_ != StatementKind::Query; }
    // A text holding NUL was bound: libpq would cut it short, so it is refused.
    bool refused() const { return refused_; }
    // For a RowsInsert: the text before its row of values, and the COPY that
    // takes its rows; empty otherwise.
    const QByteArray& rowsPrefix() const { return rowsPrefix_; }
    const QByteArray& copySql() const { return copySql_; }
    const std::vector<QByteArray>& values() const { return values_; }
    const std::vector<bool>& nulls() const { return isNull_; }
    // The bound values as libpq takes them (Null for a Null).
    std::vector<const char*> parameters() const;
    void setResult(PGresult* result);

private:
    bool inRange(int index) const { return index >= 1 && index <= parameterCount_; }
    static std::size_t slot(int index) { return static_cast<std::size_t>(index - 1); }
    bool hasValue(int column) const;

    ServerRunner& runner_;
    int parameterCount_ = 0;
    QByteArray sql_;
    StatementKind kind_;
    QByteArray rowsPrefix_;
    QByteArray copySql_;
    std::vector<QByteArray> values_;
    std::vector<bool> isNull_;
    PGresult* result_ = nullptr;
    bool ran_ = false;
    bool counted_ = false; // run at once: its rows are counted
    bool refused_ = false;
    int row_ = -1;
    RecordsError error_ = RecordsError::None;
};
