// The records on a PostgreSQL server, through libpq's C API.
//
// Statements are prepared once per connection and SQL text. Inside a
// transaction, writes that return no rows are sent in pipeline mode without
// waiting for each answer, and their results are collected in batches, before
// the next statement that reads and at the commit; the first failure fails
// the transaction, which then writes nothing. The rows of one INSERT are
// gathered into many-row statements; once there are more than one such
// statement holds, they stream to the server by COPY instead, up to the next
// other statement.
#include "records/ConnectionEngine.h"
#include "records/RecordsDatabase.h"
#include "records/NumberTexts.h"
#include "records/ServerDialect.h"
#include "records/ServerSettings.h"
#include "records/SocketWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QThread>

#include <libpq-fe.h>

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

void setError(RecordsError* error, RecordsError value)
{
    if (error)
        *error = value;
}

RecordsError classifyState(const char* state)
{
    if (!state)
        return RecordsError::StatementFailed;
    const auto is = [&](const char* code) { return std::strcmp(state, code) == 0; };
    if (is("23505"))
        return RecordsError::AlreadyExists;
    if (std::strncmp(state, "08", 2) == 0 || is("57P01") || is("57P02") || is("57P03"))
        return RecordsError::ServerGone;
    if (is("40001") || is("40P01") || is("55P03") || is("53300"))
        return RecordsError::Busy;
    if (is("25006"))
        return RecordsError::ReadOnly;
    if (is("53100"))
        return RecordsError::DiskFull;
    return RecordsError::StatementFailed;
}

RecordsError classifyResult(PGconn* conn, const PGresult* result)
{
    if (PQstatus(conn) == CONNECTION_BAD)
        return RecordsError::ServerGone;
    return classifyState(result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr);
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
    int row_ = -1;
    RecordsError error_ = RecordsError::None;
};

class ServerConnection final : public ConnectionEngine {
public:
    explicit ServerConnection(PGconn* conn)
        : conn_(conn)
    {
    }
    ~ServerConnection() override { PQfinish(conn_); }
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
            PGresult* result = PQexec(conn_, sql);
            const ExecStatusType status = PQresultStatus(result);
            error = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK ? RecordsError::None
                                                                            : classifyResult(conn_, result);
            PQclear(result);
        }
        return note(error);
    }

    RecordsError lastError() const override { return last_; }

    bool isReadOnly() const override { return false; }

    RecordsError begin() override
    {
        if (PQstatus(conn_) == CONNECTION_BAD)
            return note(RecordsError::ServerGone);
        const RecordsError error = exec("BEGIN");
        inTransaction_ = error == RecordsError::None;
        failed_ = RecordsError::None;
        return error;
    }

    RecordsError commit() override
    {
        RecordsError error = endPipeline();
        if (error == RecordsError::None)
            error = failed_;
        if (error != RecordsError::None) {
            rollback();
            return note(error);
        }
        PGresult* result = PQexec(conn_, "COMMIT");
        if (PQresultStatus(result) != PGRES_COMMAND_OK)
            error = classifyResult(conn_, result);
        else if (std::strcmp(PQcmdStatus(result), "COMMIT") != 0)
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
            PQputCopyEnd(conn_, "rolled back");
            readCopyEnd();
        }
        endPipeline();
        if (PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) != PQTRANS_IDLE)
            PQclear(PQexec(conn_, "ROLLBACK"));
        inTransaction_ = false;
        failed_ = RecordsError::None;
    }

    // Runs or queues a statement; None when it ran or was queued.
    RecordsError run(ServerStatement& stmt)
    {
        if (PQstatus(conn_) == CONNECTION_BAD)
            return note(RecordsError::ServerGone);
        if (inTransaction_ && failed_ != RecordsError::None)
            return failed_; // the transaction is lost already
        if (stmt.writeOnly_ && inTransaction_ && !stmt.rowsPrefix_.isEmpty())
            return addRow(stmt);
        const QByteArray* name = preparedName(stmt.sql_, stmt.parameterCount_);
        if (!name)
            return fail(last_);
        const std::vector<const char*> values = stmt.parameters();
        if (stmt.writeOnly_ && inTransaction_)
            return queue(*name, values);
        const RecordsError pending = endPipeline();
        if (pending != RecordsError::None)
            return pending;
        stmt.result_ = PQexecPrepared(conn_, name->constData(), stmt.parameterCount_, values.data(), nullptr,
                                      nullptr, 0);
        const ExecStatusType status = PQresultStatus(stmt.result_);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            return note(RecordsError::None);
        return fail(classifyResult(conn_, stmt.result_));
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
        PGresult* result = PQprepare(conn_, name.constData(), sql.constData(), parameterCount, nullptr);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        if (!ok)
            note(classifyResult(conn_, result));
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
        PGresult* result = PQexec(conn_, rows.copySql.constData());
        const bool started = PQresultStatus(result) == PGRES_COPY_IN;
        const RecordsError error = started ? RecordsError::None : classifyResult(conn_, result);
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
        const int put = copy_.data.isEmpty()
            ? 1
            : PQputCopyData(conn_, copy_.data.constData(), static_cast<int>(copy_.data.size()));
        copy_.data.resize(0); // keeps its room for the next chunk
        if (put == 1)
            return RecordsError::None;
        return fail(PQstatus(conn_) == CONNECTION_BAD ? RecordsError::ServerGone : RecordsError::StatementFailed);
    }

    // Ends the COPY, if one runs, and reads how it went.
    RecordsError endCopy()
    {
        if (!copying_)
            return RecordsError::None;
        RecordsError error = putCopy();
        copying_ = false;
        if (PQputCopyEnd(conn_, nullptr) != 1 && error == RecordsError::None)
            error = PQstatus(conn_) == CONNECTION_BAD ? RecordsError::ServerGone : RecordsError::StatementFailed;
        const RecordsError ended = readCopyEnd();
        if (error == RecordsError::None)
            error = ended;
        return error == RecordsError::None ? RecordsError::None : fail(error);
    }

    // Reads the results of an ended COPY; the first failure.
    RecordsError readCopyEnd()
    {
        RecordsError first = RecordsError::None;
        while (PGresult* result = PQgetResult(conn_)) {
            const ExecStatusType status = PQresultStatus(result);
            if (status != PGRES_COMMAND_OK && first == RecordsError::None)
                first = classifyResult(conn_, result);
            PQclear(result);
            if (status == PGRES_COPY_IN)
                break; // the end could not be sent: no other result comes
        }
        return first;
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
            if (PQenterPipelineMode(conn_) != 1)
                return fail(classifyResult(conn_, nullptr));
            pipeline_ = true;
        }
        if (PQsendQueryPrepared(conn_, name.constData(), static_cast<int>(values.size()), values.data(), nullptr,
                                nullptr, 0) != 1)
            return fail(PQstatus(conn_) == CONNECTION_BAD ? RecordsError::ServerGone : RecordsError::StatementFailed);
        if (++queued_ >= PipelineBatch)
            return collect();
        return RecordsError::None;
    }

    // Sends a sync and reads every queued result up to it.
    RecordsError collect()
    {
        queued_ = 0;
        RecordsError first = RecordsError::None;
        if (PQpipelineSync(conn_) != 1)
            first = RecordsError::ServerGone;
        while (first != RecordsError::ServerGone) {
            PGresult* result = PQgetResult(conn_);
            if (!result) {
                if (PQstatus(conn_) == CONNECTION_BAD)
                    first = RecordsError::ServerGone;
                continue; // the end of one query's results
            }
            const ExecStatusType status = PQresultStatus(result);
            if (status == PGRES_PIPELINE_SYNC) {
                PQclear(result);
                break;
            }
            if (status == PGRES_FATAL_ERROR && first == RecordsError::None)
                first = classifyResult(conn_, result);
            PQclear(result);
        }
        return first == RecordsError::None ? RecordsError::None : fail(first);
    }

    // Ends the COPY, sends the gathered rows, collects what is queued and
    // leaves pipeline mode.
    RecordsError endPipeline()
    {
        if (copying_)
            return endCopy(); // no rows are gathered and no pipeline runs meanwhile
        const RecordsError unsent = sendRows();
        if (!pipeline_)
            return unsent;
        const RecordsError collected = queued_ > 0 ? collect() : RecordsError::None;
        if (PQstatus(conn_) == CONNECTION_OK)
            PQexitPipelineMode(conn_);
        pipeline_ = false;
        return unsent != RecordsError::None ? unsent : collected;
    }

    PGconn* conn_;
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

// Lets the windows repaint while a connection is being opened on the
// user-interface thread; what the user types meanwhile waits.
void keepWindowsPainted()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Why a connection attempt failed: by the server's error code where it
// sent one, otherwise by the stage the attempt had reached.
RecordsError classifyConnectFailure(PGconn* conn, ConnStatusType stage)
{
    const char* message = PQerrorMessage(conn);
    if (std::strstr(message, " 28P01:") || PQconnectionNeedsPassword(conn))
        return RecordsError::ServerLoginFailed;
    if (stage == CONNECTION_SSL_STARTUP)
        return RecordsError::ServerTlsRefused;
    // CONNECTION_BAD: it never started, as when the host name is unknown.
    if (stage == CONNECTION_BAD || stage == CONNECTION_STARTED || stage == CONNECTION_MADE)
        return RecordsError::ServerUnreachable;
    return RecordsError::ServerRefused;
}

} // namespace

std::unique_ptr<ConnectionEngine> ConnectServerEngine(const ServerSettings& settings, RecordsError* error)
{
    const QByteArray host = settings.host.toUtf8();
    const QByteArray port = QByteArray::number(settings.port);
    const QByteArray database = settings.database.toUtf8();
    const QByteArray user = settings.user.toUtf8();
    QByteArray password = settings.password.toUtf8();
    const QByteArray sslMode = settings.sslMode.toUtf8();
    const QByteArray rootCert = settings.sslRootCert.toUtf8();
    std::vector<const char*> keys{"host", "port", "dbname", "user", "password", "sslmode", "application_name",
                                  "client_encoding",
                                  // A server that stops answering is noticed within about ten seconds.
                                  "keepalives", "keepalives_idle", "keepalives_interval", "keepalives_count",
                                  "tcp_user_timeout",
                                  // A change waits for another counter's lock as long as the file waits
                                  // for its lock, then is told the records are busy.
                                  "options"};
    const QByteArray options = "-c lock_timeout=" + QByteArray::number(DefaultBusyTimeoutMs);
    std::vector<const char*> values{host.constData(), port.constData(), database.constData(), user.constData(),
                                    password.constData(), sslMode.constData(), "tavrin", "UTF8", "1", "5", "2", "3",
                                    "10000", options.constData()};
    if (!rootCert.isEmpty()) {
        keys.push_back("sslrootcert");
        values.push_back(rootCert.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectStartParams(keys.data(), values.data(), 0);
    password.fill('\0'); // wipe this copy of the password
    if (!conn) {
        setError(error, RecordsError::ServerUnreachable);
        return nullptr;
    }
    // Server errors carry their code, whatever the language of the text.
    PQsetErrorVerbosity(conn, PQERRORS_VERBOSE);

    const QDeadlineTimer deadline(ServerConnectTimeoutMs);
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    ConnStatusType stage = PQstatus(conn);
    while (polling != PGRES_POLLING_OK && polling != PGRES_POLLING_FAILED && stage != CONNECTION_BAD) {
        if (deadline.hasExpired()) {
            PQfinish(conn);
            setError(error, RecordsError::ServerUnreachable);
            return nullptr;
        }
        const int ready = WaitForSocket(PQsocket(conn), polling == PGRES_POLLING_READING,
                                        static_cast<int>(std::min<qint64>(deadline.remainingTime(), 50)));
        if (ready < 0)
            break;
        if (ready <= 0) {
            keepWindowsPainted();
            continue;
        }
        stage = PQstatus(conn);
        polling = PQconnectPoll(conn);
    }
    if (polling != PGRES_POLLING_OK) {
        const RecordsError why = classifyConnectFailure(conn, stage);
        PQfinish(conn);
        setError(error, why);
        return nullptr;
    }
    // Texts are compared and ordered by their UTF-8 bytes, as in the file.
    if (std::strcmp(PQparameterStatus(conn, "server_encoding") ? PQparameterStatus(conn, "server_encoding") : "",
                    "UTF8") != 0) {
        PQfinish(conn);
        setError(error, RecordsError::ServerRefused);
        return nullptr;
    }
    PQsetErrorVerbosity(conn, PQERRORS_DEFAULT);
    // The server's notices are not for the user, nor for the terminal.
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    setError(error, RecordsError::None);
    return std::make_unique<ServerConnection>(conn);
}
