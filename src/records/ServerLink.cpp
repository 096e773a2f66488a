#include "records/ServerLink.h"

#include "records/SocketWait.h"

#include <cstring>

RecordsError ServerStateError(const char* state)
{
    if (!state)
        return RecordsError::StatementFailed;
    const auto is = [&](const char* code) { return std::strcmp(state, code) == 0; };
    if (is("23505"))
        return RecordsError::AlreadyExists;
    if (is("57P03"))
        return RecordsError::ServerStarting;
    if (std::strncmp(state, "08", 2) == 0 || is("57P01") || is("57P02"))
        return RecordsError::ServerGone;
    if (is("40001") || is("40P01") || is("55P03") || is("53300"))
        return RecordsError::Busy;
    if (is("42501"))
        return RecordsError::ServerNoRights;
    if (is("25006"))
        return RecordsError::ReadOnly;
    if (is("53100"))
        return RecordsError::DiskFull;
    return RecordsError::StatementFailed;
}

RecordsError ServerResultError(const ServerLink& link, const PGresult* result)
{
    if (link.isBad())
        return RecordsError::ServerGone;
    return ServerStateError(result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr);
}

ServerLink::ServerLink(PGconn* conn, int timeoutMs)
    : conn_(conn)
    , timeoutMs_(timeoutMs)
{
    PQsetnonblocking(conn_, 1);
}

ServerLink::~ServerLink()
{
    PQfinish(conn_);
}

bool ServerLink::waitFor(int events, const QDeadlineTimer& deadline)
{
    for (;;) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0)
            return false;
        const int ready = WaitForSocket(PQsocket(conn_), events, static_cast<int>(remaining));
        if (ready > 0)
            return true;
        if (ready < 0)
            return false;
    }
}

RecordsError ServerLink::gone()
{
    return RecordsError::ServerGone;
}

RecordsError ServerLink::giveUp()
{
    if (conn_) {
        // The cancel stops a statement the server is running; closing the
        // connection ends the transaction, which the server then rolls back.
        if (PGcancel* cancel = PQgetCancel(conn_)) {
            char reason[256];
            PQcancel(cancel, reason, sizeof reason);
            PQfreeCancel(cancel);
        }
        PQfinish(conn_);
        conn_ = nullptr;
    }
    return RecordsError::ServerNoAnswer;
}

RecordsError ServerLink::flush()
{
    if (isBad())
        return gone();
    const QDeadlineTimer deadline(timeoutMs_);
    for (;;) {
        const int left = PQflush(conn_);
        if (left == 0)
            return RecordsError::None;
        if (left < 0)
            return gone();
        if (!waitFor(SocketReadable | SocketWritable, deadline))
            return giveUp();
        // Reading lets the server go on writing while it takes what is sent.
        if (PQconsumeInput(conn_) != 1)
            return gone();
    }
}

PGresult* ServerLink::next(RecordsError& error)
{
    error = flush();
    if (error != RecordsError::None)
        return nullptr;
    const QDeadlineTimer deadline(timeoutMs_);
    while (PQisBusy(conn_)) {
        if (!waitFor(SocketReadable, deadline)) {
            error = giveUp();
            return nullptr;
        }
        if (PQconsumeInput(conn_) != 1) {
            error = gone();
            return nullptr;
        }
    }
    PGresult* result = PQgetResult(conn_);
    if (!result && PQstatus(conn_) == CONNECTION_BAD)
        error = gone();
    return result;
}

PGresult* ServerLink::last(RecordsError& error)
{
    PGresult* kept = nullptr;
    for (;;) {
        PGresult* result = next(error);
        if (!result) {
            if (error != RecordsError::None) {
                PQclear(kept);
                return nullptr;
            }
            return kept;
        }
        const ExecStatusType status = PQresultStatus(result);
        const bool keptFailed = kept && PQresultStatus(kept) == PGRES_FATAL_ERROR;
        if (keptFailed) {
            PQclear(result);
        } else {
            PQclear(kept);
            kept = result;
        }
        if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT)
            return kept; // no end comes before the copy's data
    }
}

PGresult* ServerLink::exec(const char* sql, RecordsError& error)
{
    if (isBad()) {
        error = gone();
        return nullptr;
    }
    if (PQsendQuery(conn_, sql) != 1) {
        error = isBad() ? gone() : RecordsError::StatementFailed;
        return nullptr;
    }
    return last(error);
}

template <typename Put>
RecordsError ServerLink::putWithinTimeout(Put put)
{
    if (isBad())
        return gone();
    const QDeadlineTimer deadline(timeoutMs_);
    for (;;) {
        const int result = put();
        // Sent on at once, as the server takes it: the rows stream while
        // the next ones are made.
        if (result == 1)
            return flush();
        if (result < 0)
            return isBad() ? gone() : RecordsError::StatementFailed;
        // libpq's buffer is full: wait until the server takes some of it.
        if (!waitFor(SocketReadable | SocketWritable, deadline))
            return giveUp();
        if (PQconsumeInput(conn_) != 1 || PQflush(conn_) < 0)
            return gone();
    }
}

RecordsError ServerLink::putCopyData(const char* data, int size)
{
    return putWithinTimeout([&] { return PQputCopyData(conn_, data, size); });
}

RecordsError ServerLink::putCopyEnd(const char* failure)
{
    return putWithinTimeout([&] { return PQputCopyEnd(conn_, failure); });
}
