// The records on a PostgreSQL server, through libpq's C API: the connection
// and its transaction.
//
// Statements are prepared once per connection and SQL text
// (ServerStatementCache). Inside a transaction, writes declared as such are
// sent in pipeline mode without waiting for each answer (ServerPipeline),
// and their results are collected before the next statement that waits and
// at the commit; the first failure fails the transaction, which then writes
// nothing. The rows of a RowsInsert are gathered into many-row statements;
// once there are more than one such statement holds, they stream to the
// server by COPY instead, up to the next other statement (ServerRows). Every
// wait for the server has the statement timeout (ServerLink).
#include "records/ConnectionEngine.h"
#include "records/ServerLink.h"
#include "records/ServerPipeline.h"
#include "records/ServerRows.h"
#include "records/ServerStatement.h"
#include "records/ServerStatementCache.h"

#include <cstring>
#include <utility>

namespace {

class ServerConnection final : public ConnectionEngine, public ServerRunner {
public:
    ServerConnection(PGconn* conn, int timeoutMs)
        : link_(conn, timeoutMs)
    {
    }

    RecordsEngine kind() const override { return RecordsEngine::Server; }

    std::unique_ptr<StatementEngine> prepare(const char* sql, StatementKind kind) override
    {
        return std::make_unique<ServerStatement>(*this, sql, kind);
    }

    RecordsError exec(const char* sql) override
    {
        RecordsError error = sendWrites();
        if (error == RecordsError::None) {
            PGresult* result = link_.exec(sql, error);
            const ExecStatusType status = PQresultStatus(result);
            if (error == RecordsError::None && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
                error = ServerResultError(link_, result);
            PQclear(result);
        }
        return note(error);
    }

    RecordsError lastError() const override { return last_; }

    bool isReadOnly() const override { return false; }

    RecordsError begin() override
    {
        if (link_.isBad())
            return note(RecordsError::ServerGone);
        const RecordsError error = exec("BEGIN");
        inTransaction_ = error == RecordsError::None;
        failed_ = RecordsError::None;
        return error;
    }

    RecordsError commit() override
    {
        // The first failure of the transaction is the one told.
        RecordsError error = failed_;
        if (error == RecordsError::None)
            error = sendWrites();
        if (error != RecordsError::None) {
            rollback();
            return note(error);
        }
        PGresult* result = link_.exec("COMMIT", error);
        // A commit the server did not answer may have been made or not.
        if (error == RecordsError::ServerNoAnswer)
            error = RecordsError::ServerGone;
        else if (error == RecordsError::None && PQresultStatus(result) != PGRES_COMMAND_OK)
            error = ServerResultError(link_, result);
        else if (error == RecordsError::None && std::strcmp(PQcmdStatus(result), "COMMIT") != 0)
            error = RecordsError::StatementFailed; // the server rolled the transaction back
        PQclear(result);
        inTransaction_ = false;
        failed_ = RecordsError::None;
        return note(error);
    }

    void rollback() override
    {
        rows_ = GatheredRows{}; // gathered rows are never sent
        copy_.abandon(link_);
        sendWrites();
        if (!link_.isBad() && PQtransactionStatus(link_.get()) != PQTRANS_IDLE) {
            RecordsError ignored = RecordsError::None;
            PQclear(link_.exec("ROLLBACK", ignored));
        }
        inTransaction_ = false;
        failed_ = RecordsError::None;
    }

    RecordsError run(ServerStatement& stmt) override
    {
        if (link_.isBad())
            return note(RecordsError::ServerGone);
        if (inTransaction_ && failed_ != RecordsError::None)
            return failed_; // the transaction is lost already
        if (stmt.refused())
            return fail(RecordsError::StatementFailed);
        const bool queued = inTransaction_ && stmt.mayWait();
        if (queued && !stmt.rowsPrefix().isEmpty())
            return addRow(stmt);
        const QByteArray* name = preparedName(stmt.sql(), stmt.parameterCount());
        if (!name)
            return fail(last_);
        const std::vector<const char*> values = stmt.parameters();
        if (queued)
            return queue(*name, values);
        if (const RecordsError pending = sendWrites(); pending != RecordsError::None)
            return pending;
        if (PQsendQueryPrepared(link_.get(), name->constData(), stmt.parameterCount(), values.data(), nullptr,
                                nullptr, 0) != 1)
            return fail(link_.isBad() ? RecordsError::ServerGone : RecordsError::StatementFailed);
        RecordsError error = RecordsError::None;
        PGresult* result = link_.last(error);
        // A write of its own that the server did not answer may have been made.
        if (error == RecordsError::ServerNoAnswer && stmt.isWrite() && !inTransaction_)
            error = RecordsError::ServerGone;
        const ExecStatusType status = PQresultStatus(result);
        if (error == RecordsError::None && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            error = ServerResultError(link_, result);
        if (error != RecordsError::None) {
            PQclear(result);
            return fail(error);
        }
        stmt.setResult(result);
        return note(RecordsError::None);
    }

private:
    RecordsError note(RecordsError error)
    {
        last_ = error;
        return error;
    }

    // A failure inside a transaction loses the whole transaction.
    RecordsError fail(RecordsError error)
    {
        if (inTransaction_ && failed_ == RecordsError::None)
            failed_ = error;
        return note(error);
    }

    // The name of the statement prepared for that SQL on this connection,
    // preparing it the first time; null when preparing failed.
    const QByteArray* preparedName(const QByteArray& sql, int parameterCount)
    {
        if (const QByteArray* name = statements_.find(sql))
            return name;
        if (sendWrites() != RecordsError::None)
            return nullptr;
        RecordsError error = RecordsError::None;
        const QByteArray* name = statements_.prepare(link_, sql, parameterCount, error);
        if (!name)
            note(error);
        return name;
    }

    RecordsError addRow(const ServerStatement& stmt)
    {
        if (copy_.isRunning() && copy_.prefix() != stmt.rowsPrefix()) {
            if (const RecordsError error = endCopy(); error != RecordsError::None)
                return error;
        }
        if (copy_.isRunning()) {
            const RecordsError error = copy_.add(link_, stmt.parameters());
            return error == RecordsError::None ? error : fail(error);
        }
        if (rows_.count > 0 && rows_.prefix != stmt.rowsPrefix()) {
            if (const RecordsError error = sendRows(); error != RecordsError::None)
                return error;
        }
        rows_.add(stmt);
        if (!rows_.full())
            return RecordsError::None;
        return rows_.copySql.isEmpty() ? sendRows() : startCopy();
    }

    // Starts a COPY of the gathered rows' table, which then takes them and
    // the rows of the same INSERT that follow.
    RecordsError startCopy()
    {
        const GatheredRows rows = std::exchange(rows_, GatheredRows{});
        if (const RecordsError pending = sendWrites(); pending != RecordsError::None)
            return pending;
        const RecordsError error = copy_.start(link_, rows);
        return error == RecordsError::None ? error : fail(error);
    }

    RecordsError endCopy()
    {
        const RecordsError error = copy_.end(link_);
        return error == RecordsError::None ? error : fail(error);
    }

    // Queues the gathered rows as one many-row INSERT.
    RecordsError sendRows()
    {
        if (rows_.count == 0)
            return RecordsError::None;
        const GatheredRows rows = std::exchange(rows_, GatheredRows{});
        const QByteArray* name = preparedName(rows.sql(), rows.columns * rows.count);
        if (!name)
            return fail(last_);
        return queue(*name, rows.parameters());
    }

    RecordsError queue(const QByteArray& name, const std::vector<const char*>& values)
    {
        if (const RecordsError copied = endCopy(); copied != RecordsError::None)
            return copied;
        const RecordsError error = pipeline_.queue(link_, name, values);
        return error == RecordsError::None ? error : fail(error);
    }

    // Ends the COPY, sends the gathered rows, collects what is queued and
    // leaves pipeline mode: nothing the connection holds is still unanswered.
    RecordsError sendWrites()
    {
        if (link_.isBad()) {
            // Nothing queued or gathered can reach the server any more.
            rows_ = GatheredRows{};
            copy_.abandon(link_);
            pipeline_.drop();
            return RecordsError::ServerGone;
        }
        if (copy_.isRunning())
            return endCopy(); // no rows are gathered and no pipeline runs meanwhile
        const RecordsError unsent = sendRows();
        const RecordsError collected = pipeline_.end(link_);
        if (collected != RecordsError::None)
            fail(collected);
        return unsent != RecordsError::None ? unsent : collected;
    }

    ServerLink link_;
    ServerStatementCache statements_;
    GatheredRows rows_;
    ServerCopy copy_;
    ServerPipeline pipeline_;
    bool inTransaction_ = false;
    RecordsError failed_ = RecordsError::None; // the first failure of the open transaction
    RecordsError last_ = RecordsError::None;
};

} // namespace

std::unique_ptr<ConnectionEngine> MakeServerConnection(PGconn* conn, int timeoutMs)
{
    return std::make_unique<ServerConnection>(conn, timeoutMs);
}
