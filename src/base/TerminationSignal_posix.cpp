#include "base/TerminationSignal.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 2> HandledSignals{SIGTERM, SIGINT};

// The signal handler may only write to a descriptor; the event loop reads the other end.
int writeEnd = -1;
int readEnd = -1;
std::array<struct sigaction, HandledSignals.size()> previous{};

extern "C" void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignal::TerminationSignal(QObject* parent)
    : QObject(parent)
{
    Q_ASSERT(writeEnd < 0);
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        return; // the signals keep their default: the program ends at once
    writeEnd = ends[0];
    readEnd = ends[1];
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        if (::read(readEnd, &byte, 1) == 1)
            Q_EMIT received();
    });
    source_ = notifier;

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < HandledSignals.size(); ++i)
        ::sigaction(HandledSignals[i], &action, &previous[i]);
}

TerminationSignal::~TerminationSignal()
{
    if (!source_)
        return;
    for (std::size_t i = 0; i < HandledSignals.size(); ++i)
        ::sigaction(HandledSignals[i], &previous[i], nullptr);
    delete source_;
    ::close(writeEnd);
    ::close(readEnd);
    writeEnd = readEnd = -1;
}
