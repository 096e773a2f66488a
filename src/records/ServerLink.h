#pragma once

#include "records/RecordsError.h"

#include <QDeadlineTimer>

#include <memory>

#include <libpq-fe.h>

// The error of a server's SQLSTATE code; StatementFailed for none.
RecordsError ServerStateError(const char* state);

class ServerLink;
// The error of a failed result (ServerGone once the connection is bad).
RecordsError ServerResultError(const ServerLink& link, const PGresult* result);

// The engine over a connection libpq has opened, for ConnectServerEngine.
class ConnectionEngine;
std::unique_ptr<ConnectionEngine> MakeServerConnection(PGconn* conn, int timeoutMs);

// The libpq connection of one ServerConnection, with a deadline on every
// wait: nothing the program sends or waits for may take longer than the
// statement timeout. The connection is non-blocking; whatever is sent is
// flushed within the deadline, and every result is waited for within it.
//
// When the server does not answer in time, the statement is cancelled and
// the connection closed: the server rolls back whatever it had not
// committed, and this link is bad from then on (every later call fails
// with ServerGone).
class ServerLink {
public:
    ServerLink(PGconn* conn, int timeoutMs);
    ~ServerLink();
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    // Null once the link was closed.
    PGconn* get() const { return conn_; }
    bool isBad() const { return !conn_ || PQstatus(conn_) == CONNECTION_BAD; }

    // Sends what libpq holds; ServerNoAnswer when the server takes none of it
    // within the timeout, ServerGone when the connection broke off.
    RecordsError flush();
    // The next result of what was sent: null at the end of one query's
    // results (error None), or on a failure (ServerNoAnswer or ServerGone).
    PGresult* next(RecordsError& error);
    // Reads the results of a sent query up to their end and returns the
    // last (the caller clears it); null with *error on a failure. The first
    // failed result is kept over later ones.
    PGresult* last(RecordsError& error);
    // Sends SQL text without parameters and reads its results (last()).
    PGresult* exec(const char* sql, RecordsError& error);
    // COPY data and its end, put within the timeout.
    RecordsError putCopyData(const char* data, int size);
    RecordsError putCopyEnd(const char* failure);

private:
    // Puts COPY data or its end (`put` returns what PQputCopyData or
    // PQputCopyEnd return), waiting within the timeout while libpq's buffer
    // is full, then sends it on.
    template <typename Put>
    RecordsError putWithinTimeout(Put put);
    // Waits for the socket (SocketEvents or-ed) until the deadline;
    // false when it passed or the socket failed.
    bool waitFor(int events, const QDeadlineTimer& deadline);
    // Cancels what runs and closes the connection.
    RecordsError giveUp();
    RecordsError gone();

    PGconn* conn_;
    int timeoutMs_;
};
