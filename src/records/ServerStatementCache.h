#pragma once

#include "records/RecordsError.h"

#include <QByteArray>
#include <QHashFunctions>

#include <unordered_map>

class ServerLink;

// The statements prepared on one connection, by SQL text: each text is
// prepared once and run by its name afterwards.
class ServerStatementCache {
public:
    // The name prepared for the text, or null when it is not yet prepared.
    const QByteArray* find(const QByteArray& sql) const;
    // Prepares the text (no pipeline may run); null with *error on a failure.
    const QByteArray* prepare(ServerLink& link, const QByteArray& sql, int parameterCount, RecordsError& error);

private:
    std::unordered_map<QByteArray, QByteArray> names_;
};
