#include "records/SocketWait.h"

#include <cerrno>

#include <poll.h>

int WaitForSocket(int socket, int events, int milliseconds)
{
    pollfd watched{socket, static_cast<short>(((events & SocketReadable) ? POLLIN : 0) | ((events & SocketWritable) ? POLLOUT : 0)), 0};
    const int ready = ::poll(&watched, 1, milliseconds);
    return ready < 0 && errno == EINTR ? 0 : ready;
}
