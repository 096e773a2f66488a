// Opening a connection to the records server: the options by key, the
// attempt within ServerConnectTimeoutMs, why it failed, and the schema the
// records live in.
#include "records/ConnectionEngine.h"
#include "records/ServerLink.h"
#include "records/ServerSettings.h"
#include "records/SocketWait.h"

#include <QDeadlineTimer>

#include <cstring>

namespace {

void setError(RecordsError* error, RecordsError value)
{
    if (error)
        *error = value;
}

// Why a connection attempt failed: by the server's error code where it
// sent one, otherwise by the stage the attempt had reached. libpq's own
// texts are read in English, the only language it has for Traditional
// Chinese settings.
RecordsError classifyConnectFailure(PGconn* conn, ConnStatusType stage)
{
    const char* message = PQerrorMessage(conn);
    const auto says = [&](const char* text) { return std::strstr(message, text) != nullptr; };
    if (says(" 28P01:") || PQconnectionNeedsPassword(conn))
        return RecordsError::ServerLoginFailed;
    if (says(" 57P03:"))
        return RecordsError::ServerStarting;
    // Something else answers on the port: it is no database server at all.
    if (says("invalid response to SSL negotiation"))
        return RecordsError::ServerNotDatabase;
    // A server that cannot prove it knows the password is taken for an impostor.
    if (says("channel binding"))
        return RecordsError::ServerTlsRefused;
    if (stage == CONNECTION_SSL_STARTUP)
        return RecordsError::ServerTlsRefused;
    // CONNECTION_BAD: it never started, as when the host name is unknown.
    if (stage == CONNECTION_BAD || stage == CONNECTION_STARTED || stage == CONNECTION_MADE)
        return RecordsError::ServerUnreachable;
    return RecordsError::ServerRefused;
}

// Polls libpq until the connection is made or fails, within the connect timeout.
PostgresPollingStatusType pollConnection(PGconn* conn, ConnStatusType& stage)
{
    const QDeadlineTimer deadline(ServerConnectTimeoutMs);
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    stage = PQstatus(conn);
    while (polling != PGRES_POLLING_OK && polling != PGRES_POLLING_FAILED && stage != CONNECTION_BAD) {
        if (deadline.hasExpired())
            return PGRES_POLLING_ACTIVE; // neither made nor failed: no answer in time
        const int ready = WaitForSocket(PQsocket(conn), polling == PGRES_POLLING_READING ? SocketReadable : SocketWritable,
                                        static_cast<int>(deadline.remainingTime()));
        if (ready < 0)
            break;
        if (ready <= 0)
            continue;
        stage = PQstatus(conn);
        polling = PQconnectPoll(conn);
    }
    return polling;
}

// Sets the schema the records live in, by name, for the whole connection, so
// that a schema of the user's own name (first on the server's default path)
// never hides them. ServerSettingRefused when the schema does not exist.
RecordsError useSchema(ConnectionEngine& engine, const QString& schema)
{
    const std::unique_ptr<StatementEngine> exists =
        engine.prepare("SELECT nspname FROM pg_catalog.pg_namespace WHERE nspname = ?", StatementKind::Query);
    exists->bindText(1, schema);
    const StatementStep found = exists->step();
    if (found == StatementStep::Failed)
        return exists->error();
    if (found != StatementStep::Row)
        return RecordsError::ServerSettingRefused;
    const std::unique_ptr<StatementEngine> set =
        engine.prepare("SELECT pg_catalog.set_config('search_path', pg_catalog.quote_ident(?), false)",
                       StatementKind::Query);
    set->bindText(1, schema);
    return set->step() == StatementStep::Row ? RecordsError::None : set->error();
}

} // namespace

std::unique_ptr<ConnectionEngine> ConnectServerEngine(const ServerSettings& settings, RecordsError* error)
{
    if (CheckServerSettings(settings) != ServerSettingProblem::None) {
        setError(error, RecordsError::ServerSettingRefused);
        return nullptr;
    }
    ServerOptions options = ServerConnectOptions(settings);
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [key, value] : options) {
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectStartParams(keys.data(), values.data(), 0);
    for (auto& [key, value] : options)
        value.fill('\0'); // wipe these copies of the password
    if (!conn) {
        setError(error, RecordsError::ServerUnreachable);
        return nullptr;
    }
    // Server errors carry their code, whatever the language of the text.
    PQsetErrorVerbosity(conn, PQERRORS_VERBOSE);
    ConnStatusType stage = CONNECTION_BAD;
    const PostgresPollingStatusType polling = pollConnection(conn, stage);
    if (polling != PGRES_POLLING_OK) {
        const RecordsError why =
            polling == PGRES_POLLING_ACTIVE ? RecordsError::ServerUnreachable : classifyConnectFailure(conn, stage);
        PQfinish(conn);
        setError(error, why);
        return nullptr;
    }
    // Texts are compared and ordered by their UTF-8 bytes, as in the file.
    const char* encoding = PQparameterStatus(conn, "server_encoding");
    if (std::strcmp(encoding ? encoding : "", "UTF8") != 0) {
        PQfinish(conn);
        setError(error, RecordsError::ServerRefused);
        return nullptr;
    }
    PQsetErrorVerbosity(conn, PQERRORS_DEFAULT);
    // The server's notices are not for the user, nor for the terminal.
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    std::unique_ptr<ConnectionEngine> engine = MakeServerConnection(conn, settings.timeoutMs);
    const RecordsError schema = useSchema(*engine, settings.schema);
    setError(error, schema);
    return schema == RecordsError::None ? std::move(engine) : nullptr;
}
