#pragma once

#include "records/RecordsDatabase.h"
#include "records/RecordsError.h"

#include <QDialog>
#include <QString>

#include <memory>

class GridData;
class Messages;
struct WindowServices;

// A records window: a modal dialog that holds its own connection to the
// records database from load to unload and reports every failure through
// the message window.
class RecordsWindow : public QDialog {
    Q_OBJECT

public:
    // Unloading closes and releases the connection.
    void done(int result) override;

    // False when the database could not be opened; the window then has told
    // the user why and is not to be shown.
    bool isConnected() const { return db_ != nullptr; }

protected:
    RecordsWindow(WindowServices& services, QWidget* parent);

    // Opens the window's connection (closing any it holds). On failure the
    // user is told why and false is returned.
    bool connectRecords();
    void disconnectRecords() { db_.reset(); }
    // The open connection; null while there is none.
    RecordsDatabase* db() const { return db_.get(); }

    // Connects and appends the stored customers to `customers`; on failure
    // the user is told why and false is returned.
    bool loadCustomers(GridData& customers);

    // True for RecordsError::None; otherwise shows the error's message.
    bool succeeded(RecordsError error);
    // Shows the message unless it is empty.
    void report(const QString& message);

    const QString& programDir() const { return programDir_; }
    Messages& messages() const { return messages_; }

private:
    QString programDir_;
    Messages& messages_;
    int busyTimeoutMs_;
    std::unique_ptr<RecordsDatabase> db_;
};
