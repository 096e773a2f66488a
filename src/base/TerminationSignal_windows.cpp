#include "base/TerminationSignal.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <windows.h>

namespace {

// The one instance, for the console's handler, which runs on a thread of its own.
QPointer<TerminationSignal> current;

// The end of the session reaches every top-level window as WM_ENDSESSION
// (after WM_QUERYENDSESSION agreed); the process is ended once the window
// procedure returns, so the request is delivered at once, on this thread.
class SessionEndFilter final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit SessionEndFilter(TerminationSignal* owner)
        : QObject(owner)
        , owner_(owner)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~SessionEndFilter() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG" || delivered_)
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_ENDSESSION && msg->wParam) {
            delivered_ = true;
            Q_EMIT owner_->received();
        }
        // Qt answers the message itself as well.
        return false;
    }

private:
    TerminationSignal* owner_;
    bool delivered_ = false;
};

// Ctrl+C and Ctrl+Break end the program as SIGINT does; closing the console,
// logging off and shutting down end the process when this returns, so the
// main thread gets the request and the handler waits until it was handled.
BOOL WINAPI OnConsoleControl(DWORD type)
{
    TerminationSignal* target = current.data();
    if (!target)
        return FALSE;
    const bool endsProcess = type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT;
    QMetaObject::invokeMethod(
        target, [target] { Q_EMIT target->received(); },
        endsProcess && target->thread() != QThread::currentThread() ? Qt::BlockingQueuedConnection
                                                                      : Qt::QueuedConnection);
    return TRUE;
}

} // namespace

TerminationSignal::TerminationSignal(QObject* parent)
    : QObject(parent)
{
    Q_ASSERT(current.isNull());
    current = this;
    if (QCoreApplication::instance())
        source_ = new SessionEndFilter(this);
    ::SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

TerminationSignal::~TerminationSignal()
{
    ::SetConsoleCtrlHandler(OnConsoleControl, FALSE);
    delete source_;
    current = nullptr;
}
