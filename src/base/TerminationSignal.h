#pragma once

#include <QObject>

// Delivers a request to end the program on the event loop as `received()`,
// so that the program can close its main window as when the user closes it,
// instead of being cut off: SIGTERM and SIGINT on Linux; on Windows the end
// of the session (log-off, shut-down) and the console's Ctrl+C, Ctrl+Break and
// close. One instance at a time; the previous handling comes back when it is
// destroyed. Each platform's handling is in its own TerminationSignal_*.cpp.
class TerminationSignal : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

Q_SIGNALS:
    void received();

private:
    // What tells of the request on this platform (owned by this object).
    QObject* source_ = nullptr;
};
