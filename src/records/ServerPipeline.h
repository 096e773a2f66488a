#pragma once

#include "records/RecordsError.h"

#include <QByteArray>

#include <vector>

class ServerLink;

// Writes sent in pipeline mode without waiting for each answer: their
// results are read in batches, before the next statement that waits and at
// the commit; the first failure is the one told.
class ServerPipeline {
public:
    // Sends a prepared statement; every PipelineBatch statements the results
    // are read.
    RecordsError queue(ServerLink& link, const QByteArray& name, const std::vector<const char*>& values);
    // Reads every queued result and leaves pipeline mode.
    RecordsError end(ServerLink& link);
    // Forgets what was queued (the connection is closed).
    void drop();

private:
    // Sends a sync and reads every queued result up to it.
    RecordsError collect(ServerLink& link);

    bool active_ = false;
    int queued_ = 0;
};
