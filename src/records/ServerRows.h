#pragma once

#include "records/RecordsError.h"

#include <QByteArray>

#include <vector>

class ServerLink;
class ServerStatement;

// The rows of one INSERT gathered inside a transaction to go to the server
// as one many-row statement.
struct GatheredRows {
    QByteArray prefix; // the INSERT's text before its row of values
    QByteArray copySql; // the COPY that takes its rows
    int columns = 0;
    int count = 0;
    std::vector<QByteArray> values;
    std::vector<bool> isNull;

    void add(const ServerStatement& stmt);
    // As many rows as one statement takes: RowsPerInsert, and at most 65,535
    // parameters.
    bool full() const;
    // The many-row INSERT of the rows, with numbered parameters.
    QByteArray sql() const;
    std::vector<const char*> parameters() const;
};

// A COPY ... FROM STDIN that takes the rows of one INSERT once they are more
// than one statement holds, up to the next other statement (text format,
// every value escaped as data).
class ServerCopy {
public:
    bool isRunning() const { return running_; }
    // The INSERT whose rows it takes.
    const QByteArray& prefix() const { return prefix_; }
    // Starts the COPY with the gathered rows (no pipeline may run).
    RecordsError start(ServerLink& link, const GatheredRows& rows);
    // Adds one row; the data goes to libpq a chunk at a time.
    RecordsError add(ServerLink& link, const std::vector<const char*>& values);
    // Ends the COPY and reads how it went.
    RecordsError end(ServerLink& link);
    // Ends it without its rows (the transaction is rolled back).
    void abandon(ServerLink& link);

private:
    RecordsError put(ServerLink& link);
    RecordsError readEnd(ServerLink& link);

    bool running_ = false;
    QByteArray prefix_;
    QByteArray data_; // not yet handed to libpq
};
