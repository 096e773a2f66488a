// The records on a PostgreSQL server, through libpq's C API.
//
// Statements are prepared once per connection and SQL text. Inside a
// transaction, writes that return no rows are sent in pipeline mode without
// waiting for each answer, and their results are collected in batches, before
// the next statement that reads and at the commit; the first failure fails
// the transaction, which then writes nothing. The rows of one INSERT are
// gathered into many-row statements; once there are more than one such
// statement holds, they stream to the server by COPY instead, up to the next
// other statement. Every wait for the server has the statement timeout
// (ServerLink).
#include "records/ConnectionEngine.h"
#include "records/RecordsDatabase.h"
#include "records/NumberTexts.h"
#include "records/ServerDialect.h"
#include "records/ServerLink.h"

#include <QLocale>

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Type numbers of the server's number types (pg_type.dat).
constexpr Oid Int8Oid = 20;
constexpr Oid Int2Oid = 21;
constexpr Oid Int4Oid = 23;
constexpr Oid NumericOid = 1700;
constexpr Oid Float4Oid = 700;
constexpr Oid Float8Oid = 701;

// Writes queued in a pipeline before their results are collected.
constexpr int PipelineBatch = 1000;
// Rows of one INSERT sent as one statement inside a transaction; a full
// statement's rows and those that follow go by COPY.
constexpr int RowsPerInsert = 500;
// COPY data handed to libpq at a time.
constexpr qsizetype CopyChunk = 64 * 1024;

RecordsError classifyResult(const ServerLink& link, const PGresult* result)
{
    if (link.isBad())
        return RecordsError::ServerGone;
    return ServerStateError(result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr);
}

bool isNumberType(Oid type)
{
    return type == NumericOid || type == Int8Oid || type == Int4Oid || type == Int2Oid || type == Float8Oid ||
        type == Float4Oid;
}

// A number's text as the file engine gives it, shared for small whole values.
QString numberText(const char* value, int length)
{
    if (length > 0 && length <= 4) {
        int n = 0;
        int i = 0;
        for (; i < length && value[i] >= '0' && value[i] <= '9'; ++i)
            n = n * 10 + (value[i] - '0');
        if (i == length && (length == 1 || value[0] != '0'))
            return SharedNumberText(n);
    }
    return QString::fromUtf8(PlainNumberText(value, length));
}

class ServerConnection;

class ServerStatement final : public StatementEngine {
public:
    ServerStatement(ServerConnection& connection, const char* sql)
        : connection_(connection)
        , sql_(WithNumberedParameters(sql, &parameterCount_))
        , writeOnly_(IsWriteWithoutRows(sql_))
        // Only a write can gather rows: reads skip the two pattern matches.
        , rowsPrefix_(writeOnly_ ? InsertRowsPrefix(sql) : QByteArray())
        , copySql_(rowsPrefix_.isEmpty() ? QByteArray() : InsertRowsCopy(rowsPrefix_))
        , values_(static_cast<std::size_t>(parameterCount_))
        , isNull_(static_cast<std::size_t>(parameterCount_), true)
    {
    }
    ~ServerStatement() override { PQclear(result_); }
    ServerStatement(const ServerStatement&) = delete;
    ServerStatement& operator=(const ServerStatement&) = delete;

    void bindText(int index, const QString& text) override
    {
        if (!inRange(index))
            return;
        // libpq reads a text up to its first NUL: such a text is refused
        // rather than stored cut short.
        if (text.contains(QChar(u'\0')))
            refused_ = true;
        values_[slot(index)] = text.toUtf8();
        isNull_[slot(index)] = false;
    }

    void bindNumber(int index, double number) override
    {
        if (!inRange(index))
            return;
        constexpr double limit = 9007199254740992.0; // 2^53: every whole double below is exact
        QByteArray& value = values_[slot(index)];
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) <= limit)
            value = QByteArray::number(static_cast<qint64>(number));
        else
            value = QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
        isNull_[slot(index)] = false;
    }

    void bindNull(int index) override
    {
        if (inRange(index))
            isNull_[slot(index)] = true;
    }

    StatementStep step() override;

    qint64 change() override
    {
        counted_ = true;
        const StatementStep step = this->step();
        counted_ = false;
        if (step != StatementStep::Done)
            return -1;
        return result_ ? QByteArray(PQcmdTuples(result_)).toLongLong() : 0;
    }

    void reset() override
    {
        PQclear(result_);
        result_ = nullptr;
        ran_ = false;
        row_ = -1;
    }

    QString text(int column) const override
    {
        if (!hasValue(column))
            return {};
        const char* value = PQgetvalue(result_, row_, column);
        const int length = PQgetlength(result_, row_, column);
        if (isNumberType(PQftype(result_, column)))
            return numberText(value, length);
        return QString::fromUtf8(value, length);
    }

    bool isNull(int column) const override { return !hasValue(column); }

    int columnCount() const override { return result_ ? PQnfields(result_) : 0; }

    QString columnName(int column) const override
    {
        // Names the server folded to lower case read as the schema writes them.
        return result_ ? QString::fromUtf8(PQfname(result_, column)).toUpper() : QString();
    }

    RecordsError error() const override { return error_; }

private:
    friend class ServerConnection;

    bool inRange(int index) const { return index >= 1 && index <= parameterCount_; }
    static std::size_t slot(int index) { return static_cast<std::size_t>(index - 1); }
    bool hasValue(int column) const
    {
        return result_ && row_ >= 0 && row_ < PQntuples(result_) && column >= 0 && column < PQnfields(result_) &&
            !PQgetisnull(result_, row_, column);
    }
    // The bound values as libpq takes them (Null for a Null).
    std::vector<const char*> parameters() const
    {
        std::vector<const char*> out(values_.size());
        for (std::size_t i = 0; i < values_.size(); ++i)
            out[i] = isNull_[i] ? nullptr : values_[i].constData();
        return out;
    }

    ServerConnection& connection_;
    int parameterCount_ = 0;
    QByteArray sql_;
    bool writeOnly_;
    QByteArray rowsPrefix_; // for an INSERT of one row of parameters
    QByteArray copySql_; // the COPY that takes its rows
    std::vector<QByteArray> values_;
    std::vector<bool> isNull_;
    PGresult* result_ = nullptr;
    bool ran_ = false;
    bool counted_ = false; // run at once: its rows are counted
    bool refused_ = false; // a text holding NUL was bound
    int row_ = -1;
    RecordsError error_ = RecordsError::None;
};

class ServerConnection final : public ConnectionEngine {
public:
    ServerConnection(PGconn* conn, int timeoutMs)
        : link_(conn, timeoutMs)
    {
    }
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    RecordsEngine kind() const override { return RecordsEngine::Server; }

    std::unique_ptr<StatementEngine> prepare(const char* sql) override
    {
        return std::make_unique<ServerStatement>(*this, sql);
    }

    RecordsError exec(const char* sql) override
    {
        RecordsError error = endPipeline();
        if (error == RecordsError::None) {
            PGresult* result = link_.exec(sql, error);
            const ExecStatusType status = PQresultStatus(result);
            if (error == RecordsError::None && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
                error = classifyResult(link_, result);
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
            error = endPipeline();
        if (error != RecordsError::None) {
            rollback();
            return note(error);
        }
        PGresult* result = link_.exec("COMMIT", error);
        // A commit the server did not answer may have been made or not.
        if (error == RecordsError::ServerNoAnswer)
            error = RecordsError::ServerGone;
        else if (error == RecordsError::None && PQresultStatus(result) != PGRES_COMMAND_OK)
            error = classifyResult(link_, result);
        else if (error == RecordsError::None && std::strcmp(PQcmdStatus(result), "COMMIT") != 0)
            error = RecordsError::StatementFailed; // the server rolled the transaction back
        PQclear(result);
        inTransaction_ = false;
        failed_ = RecordsError::None;
        return note(error);
    }

    void rollback() override
    {
        rows_ = Rows{}; // gathered rows are never sent
        if (copying_) {
            copying_ = false;
            copy_.data.clear();
            if (link_.putCopyEnd("rolled back") == RecordsError::None)
                readCopyEnd();
        }
        endPipeline();
        if (!link_.isBad() && PQtransactionStatus(link_.get()) != PQTRANS_IDLE) {
            RecordsError ignored = RecordsError::None;
            PQclear(link_.exec("ROLLBACK", ignored));
        }
        inTransaction_ = false;
        failed_ = RecordsError::None;
    }

    // Runs or queues a statement; None when it ran or was queued.
    RecordsError run(ServerStatement& stmt)
    {
        if (link_.isBad())
            return note(RecordsError::ServerGone);
        if (inTransaction_ && failed_ != RecordsError::None)
            return failed_; // the transaction is lost already
        if (stmt.refused_)
            return fail(RecordsError::StatementFailed);
        if (stmt.writeOnly_ && inTransaction_ && !stmt.counted_ && !stmt.rowsPrefix_.isEmpty())
            return addRow(stmt);
        const QByteArray* name = preparedName(stmt.sql_, stmt.parameterCount_);
        if (!name)
            return fail(last_);
        const std::vector<const char*> values = stmt.parameters();
        if (stmt.writeOnly_ && inTransaction_ && !stmt.counted_)
            return queue(*name, values);
        const RecordsError pending = endPipeline();
        if (pending != RecordsError::None)
            return pending;
        RecordsError error = RecordsError::None;
        if (PQsendQueryPrepared(link_.get(), name->constData(), stmt.parameterCount_, values.data(), nullptr,
                                nullptr, 0) != 1)
            return fail(link_.isBad() ? RecordsError::ServerGone : RecordsError::StatementFailed);
        stmt.result_ = link_.last(error);
        // A write of its own that the server did not answer may have been made.
        if (error == RecordsError::ServerNoAnswer && stmt.writeOnly_ && !inTransaction_)
            error = RecordsError::ServerGone;
        if (error != RecordsError::None)
            return fail(error);
        const ExecStatusType status = PQresultStatus(stmt.result_);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            return note(RecordsError::None);
        return fail(classifyResult(link_, stmt.result_));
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
        const auto found = prepared_.find(sql);
        if (found != prepared_.end())
            return &found->second;
        if (endPipeline() != RecordsError::None)
            return nullptr;
        const QByteArray name = "tavrin_" + QByteArray::number(prepared_.size() + 1);
        RecordsError error = RecordsError::None;
        PGresult* result = PQsendPrepare(link_.get(), name.constData(), sql.constData(), parameterCount, nullptr) == 1
            ? link_.last(error)
            : nullptr;
        const bool ok = error == RecordsError::None && PQresultStatus(result) == PGRES_COMMAND_OK;
        if (!ok)
            note(error != RecordsError::None ? error : classifyResult(link_, result));
        PQclear(result);
        if (!ok)
            return nullptr;
        return &prepared_.emplace(sql, name).first->second;
    }

    // Rows of one INSERT gathered to go to the server as one statement.
    struct Rows {
        QByteArray prefix;
        QByteArray copySql;
        int columns = 0;
        int count = 0;
        std::vector<QByteArray> values;
        std::vector<bool> isNull;
    };

    RecordsError addRow(const ServerStatement& stmt)
    {
        if (copying_ && copy_.prefix != stmt.rowsPrefix_) {
            if (const RecordsError error = endCopy(); error != RecordsError::None)
                return error;
        }
        if (copying_) {
            const std::vector<const char*> values = stmt.parameters();
            AppendCopyRow(copy_.data, values.data(), stmt.parameterCount_);
            return copy_.data.size() >= CopyChunk ? putCopy() : RecordsError::None;
        }
        if (rows_.count > 0 && rows_.prefix != stmt.rowsPrefix_) {
            const RecordsError error = sendRows();
            if (error != RecordsError::None)
                return error;
        }
        rows_.prefix = stmt.rowsPrefix_;
        rows_.copySql = stmt.copySql_;
        rows_.columns = stmt.parameterCount_;
        rows_.values.insert(rows_.values.end(), stmt.values_.begin(), stmt.values_.end());
        rows_.isNull.insert(rows_.isNull.end(), stmt.isNull_.begin(), stmt.isNull_.end());
        ++rows_.count;
        // The server takes at most 65,535 parameters a statement.
        if (rows_.count >= std::min(RowsPerInsert, 65535 / std::max(rows_.columns, 1)))
            return rows_.copySql.isEmpty() ? sendRows() : startCopy();
        return RecordsError::None;
    }

    // Starts a COPY of the gathered rows' table, which then takes them and
    // the rows of the same INSERT that follow.
    RecordsError startCopy()
    {
        const Rows rows = std::exchange(rows_, Rows{});
        if (const RecordsError pending = endPipeline(); pending != RecordsError::None)
            return pending;
        RecordsError error = RecordsError::None;
        PGresult* result = link_.exec(rows.copySql.constData(), error);
        const bool started = error == RecordsError::None && PQresultStatus(result) == PGRES_COPY_IN;
        if (!started && error == RecordsError::None)
            error = classifyResult(link_, result);
        PQclear(result);
        if (!started)
            return fail(error);
        copying_ = true;
        copy_.prefix = rows.prefix;
        std::vector<const char*> values(static_cast<std::size_t>(rows.columns));
        for (std::size_t first = 0; first < rows.values.size(); first += values.size()) {
            for (std::size_t i = 0; i < values.size(); ++i)
                values[i] = rows.isNull[first + i] ? nullptr : rows.values[first + i].constData();
            AppendCopyRow(copy_.data, values.data(), rows.columns);
        }
        return putCopy();
    }

    // Hands the COPY data written so far to libpq.
    RecordsError putCopy()
    {
        const RecordsError error = copy_.data.isEmpty()
            ? RecordsError::None
            : link_.putCopyData(copy_.data.constData(), static_cast<int>(copy_.data.size()));
        copy_.data.resize(0); // keeps its room for the next chunk
        return error == RecordsError::None ? error : fail(error);
    }

    // Ends the COPY, if one runs, and reads how it went.
    RecordsError endCopy()
    {
        if (!copying_)
            return RecordsError::None;
        RecordsError error = putCopy();
        copying_ = false;
        const RecordsError put = link_.putCopyEnd(nullptr);
        if (error == RecordsError::None)
            error = put;
        const RecordsError ended = put == RecordsError::None ? readCopyEnd() : put;
        if (error == RecordsError::None)
            error = ended;
        return error == RecordsError::None ? RecordsError::None : fail(error);
    }

    // Reads the results of an ended COPY; the first failure.
    RecordsError readCopyEnd()
    {
        RecordsError first = RecordsError::None;
        RecordsError error = RecordsError::None;
        while (PGresult* result = link_.next(error)) {
            const ExecStatusType status = PQresultStatus(result);
            if (status != PGRES_COMMAND_OK && first == RecordsError::None)
                first = classifyResult(link_, result);
            PQclear(result);
            if (status == PGRES_COPY_IN)
                break; // the end could not be sent: no other result comes
        }
        return first != RecordsError::None ? first : error;
    }

    // Queues the gathered rows as one many-row INSERT.
    RecordsError sendRows()
    {
        if (rows_.count == 0)
            return RecordsError::None;
        const Rows rows = std::exchange(rows_, Rows{});
        const QByteArray* name = preparedName(rows.prefix + InsertRowsValues(rows.columns, rows.count),
                                              rows.columns * rows.count);
        if (!name)
            return fail(last_);
        std::vector<const char*> values(rows.values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = rows.isNull[i] ? nullptr : rows.values[i].constData();
        return queue(*name, values);
    }

    RecordsError queue(const QByteArray& name, const std::vector<const char*>& values)
    {
        if (const RecordsError copied = endCopy(); copied != RecordsError::None)
            return copied;
        if (!pipeline_) {
            if (PQenterPipelineMode(link_.get()) != 1)
                return fail(classifyResult(link_, nullptr));
            pipeline_ = true;
        }
        if (PQsendQueryPrepared(link_.get(), name.constData(), static_cast<int>(values.size()), values.data(),
                                nullptr, nullptr, 0) != 1)
            return fail(link_.isBad() ? RecordsError::ServerGone : RecordsError::StatementFailed);
        if (++queued_ >= PipelineBatch)
            return collect();
        return RecordsError::None;
    }

    // Sends a sync and reads every queued result up to it.
    RecordsError collect()
    {
        queued_ = 0;
        RecordsError first = RecordsError::None;
        if (PQpipelineSync(link_.get()) != 1)
            first = RecordsError::ServerGone;
        while (first != RecordsError::ServerGone && first != RecordsError::ServerNoAnswer) {
            RecordsError error = RecordsError::None;
            PGresult* result = link_.next(error);
            if (!result) {
                if (error != RecordsError::None)
                    first = error;
                continue; // the end of one query's results
            }
            const ExecStatusType status = PQresultStatus(result);
            if (status == PGRES_PIPELINE_SYNC) {
                PQclear(result);
                break;
            }
            if (status == PGRES_FATAL_ERROR && first == RecordsError::None)
                first = classifyResult(link_, result);
            PQclear(result);
        }
        return first == RecordsError::None ? RecordsError::None : fail(first);
    }

    // Ends the COPY, sends the gathered rows, collects what is queued and
    // leaves pipeline mode.
    RecordsError endPipeline()
    {
        if (link_.isBad()) {
            // Nothing queued or gathered can reach the server any more.
            rows_ = Rows{};
            copying_ = false;
            copy_.data.clear();
            pipeline_ = false;
            queued_ = 0;
            return RecordsError::ServerGone;
        }
        if (copying_)
            return endCopy(); // no rows are gathered and no pipeline runs meanwhile
        const RecordsError unsent = sendRows();
        if (!pipeline_)
            return unsent;
        const RecordsError collected = queued_ > 0 ? collect() : RecordsError::None;
        if (!link_.isBad())
            PQexitPipelineMode(link_.get());
        pipeline_ = false;
        return unsent != RecordsError::None ? unsent : collected;
    }

    ServerLink link_;
    std::unordered_map<QByteArray, QByteArray> prepared_;
    Rows rows_;
    // The COPY that takes the rows of one INSERT, while it runs.
    struct Copy {
        QByteArray prefix;
        QByteArray data; // not yet handed to libpq
    };
    Copy copy_;
    bool copying_ = false;
    bool pipeline_ = false;
    int queued_ = 0;
    bool inTransaction_ = false;
    RecordsError failed_ = RecordsError::None; // the first failure of the open transaction
    RecordsError last_ = RecordsError::None;
};

StatementStep ServerStatement::step()
{
    if (!ran_) {
        ran_ = true;
        PQclear(result_);
        result_ = nullptr;
        row_ = -1;
        error_ = connection_.run(*this);
        if (error_ != RecordsError::None)
            return StatementStep::Failed;
    }
    if (!result_)
        return StatementStep::Done; // a queued write
    if (row_ + 1 < PQntuples(result_)) {
        ++row_;
        return StatementStep::Row;
    }
    row_ = PQntuples(result_);
    return StatementStep::Done;
}

} // namespace

std::unique_ptr<ConnectionEngine> MakeServerConnection(PGconn* conn, int timeoutMs)
{
    return std::make_unique<ServerConnection>(conn, timeoutMs);
}
