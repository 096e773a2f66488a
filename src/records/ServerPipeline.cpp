#include "records/ServerPipeline.h"

#include "records/ServerLink.h"

namespace {

// Writes queued in a pipeline before their results are collected.
constexpr int PipelineBatch = 1000;

} // namespace

RecordsError ServerPipeline::queue(ServerLink& link, const QByteArray& name, const std::vector<const char*>& values)
{
    if (!active_) {
        if (PQenterPipelineMode(link.get()) != 1)
            return ServerResultError(link, nullptr);
        active_ = true;
    }
    if (PQsendQueryPrepared(link.get(), name.constData(), static_cast<int>(values.size()), values.data(), nullptr,
                            nullptr, 0) != 1)
        return link.isBad() ? RecordsError::ServerGone : RecordsError::StatementFailed;
    if (++queued_ >= PipelineBatch)
        return collect(link);
    return RecordsError::None;
}

RecordsError ServerPipeline::collect(ServerLink& link)
{
    queued_ = 0;
    RecordsError first = RecordsError::None;
    if (PQpipelineSync(link.get()) != 1)
        first = RecordsError::ServerGone;
    while (first != RecordsError::ServerGone && first != RecordsError::ServerNoAnswer) {
        RecordsError error = RecordsError::None;
        PGresult* result = link.next(error);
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
            first = ServerResultError(link, result);
        PQclear(result);
    }
    return first;
}

RecordsError ServerPipeline::end(ServerLink& link)
{
    if (!active_)
        return RecordsError::None;
    const RecordsError collected = queued_ > 0 ? collect(link) : RecordsError::None;
    if (!link.isBad())
        PQexitPipelineMode(link.get());
    active_ = false;
    return collected;
}

void ServerPipeline::drop()
{
    active_ = false;
    queued_ = 0;
}
