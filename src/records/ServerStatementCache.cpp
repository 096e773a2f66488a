#include "records/ServerStatementCache.h"

#include "records/ServerLink.h"

const QByteArray* ServerStatementCache::find(const QByteArray& sql) const
{
    const auto found = names_.find(sql);
    return found == names_.end() ? nullptr : &found->second;
}

const QByteArray* ServerStatementCache::prepare(ServerLink& link, const QByteArray& sql, int parameterCount,
                                                RecordsError& error)
{
    const QByteArray name = "tavrin_" + QByteArray::number(names_.size() + 1);
    error = RecordsError::None;
    PGresult* result = PQsendPrepare(link.get(), name.constData(), sql.constData(), parameterCount, nullptr) == 1
        ? link.last(error)
        : nullptr;
    const bool ok = error == RecordsError::None && result && PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok && error == RecordsError::None)
        error = ServerResultError(link, result);
    PQclear(result);
    return ok ? &names_.emplace(sql, name).first->second : nullptr;
}
