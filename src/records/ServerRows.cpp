#include "records/ServerRows.h"

#include "records/ServerDialect.h"
#include "records/ServerLink.h"
#include "records/ServerStatement.h"

#include <algorithm>

namespace {

// Rows of one INSERT sent as one statement inside a transaction; a full
// statement's rows and those that follow go by COPY.
constexpr int RowsPerInsert = 500;
// COPY data handed to libpq at a time.
constexpr qsizetype CopyChunk = 64 * 1024;

} // namespace

void GatheredRows::add(const ServerStatement& stmt)
{
    prefix = stmt.rowsPrefix();
    copySql = stmt.copySql();
    columns = stmt.parameterCount();
    values.insert(values.end(), stmt.values().begin(), stmt.values().end());
    isNull.insert(isNull.end(), stmt.nulls().begin(), stmt.nulls().end());
    ++count;
}

bool GatheredRows::full() const
{
    // The server takes at most 65,535 parameters a statement.
    return count >= std::min(RowsPerInsert, 65535 / std::max(columns, 1));
}

QByteArray GatheredRows::sql() const
{
    return prefix + InsertRowsValues(columns, count);
}

std::vector<const char*> GatheredRows::parameters() const
{
    std::vector<const char*> out(values.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = isNull[i] ? nullptr : values[i].constData();
    return out;
}

RecordsError ServerCopy::start(ServerLink& link, const GatheredRows& rows)
{
    RecordsError error = RecordsError::None;
    PGresult* result = link.exec(rows.copySql.constData(), error);
    const bool started = error == RecordsError::None && PQresultStatus(result) == PGRES_COPY_IN;
    if (!started && error == RecordsError::None)
        error = ServerResultError(link, result);
    PQclear(result);
    if (!started)
        return error;
    running_ = true;
    prefix_ = rows.prefix;
    const std::vector<const char*> values = rows.parameters();
    for (std::size_t first = 0; first < values.size(); first += static_cast<std::size_t>(rows.columns))
        AppendCopyRow(data_, values.data() + first, rows.columns);
    return put(link);
}

RecordsError ServerCopy::add(ServerLink& link, const std::vector<const char*>& values)
{
    AppendCopyRow(data_, values.data(), static_cast<int>(values.size()));
    return data_.size() >= CopyChunk ? put(link) : RecordsError::None;
}

RecordsError ServerCopy::put(ServerLink& link)
{
    const RecordsError error =
        data_.isEmpty() ? RecordsError::None : link.putCopyData(data_.constData(), static_cast<int>(data_.size()));
    data_.resize(0); // keeps its room for the next chunk
    return error;
}

RecordsError ServerCopy::end(ServerLink& link)
{
    if (!running_)
        return RecordsError::None;
    RecordsError error = put(link);
    running_ = false;
    const RecordsError sent = link.putCopyEnd(nullptr);
    if (error == RecordsError::None)
        error = sent;
    const RecordsError ended = sent == RecordsError::None ? readEnd(link) : sent;
    return error != RecordsError::None ? error : ended;
}

void ServerCopy::abandon(ServerLink& link)
{
    if (!running_)
        return;
    running_ = false;
    data_.clear();
    if (!link.isBad() && link.putCopyEnd("rolled back") == RecordsError::None)
        readEnd(link);
}

RecordsError ServerCopy::readEnd(ServerLink& link)
{
    RecordsError first = RecordsError::None;
    RecordsError error = RecordsError::None;
    while (PGresult* result = link.next(error)) {
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && first == RecordsError::None)
            first = ServerResultError(link, result);
        PQclear(result);
        if (status == PGRES_COPY_IN)
            break; // the end could not be sent: no other result comes
    }
    return first != RecordsError::None ? first : error;
}
