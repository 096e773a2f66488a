#pragma once

#include <QObject>

class QSocketNotifier;

// Delivers SIGTERM and SIGINT on the event loop as `received()`, so that the
// program can close its main window as when the user closes it, instead of
// being cut off. One instance at a time; the signals' previous handling comes
// back when it is destroyed.
class TerminationSignal : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

Q_SIGNALS:
    void received();

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};
