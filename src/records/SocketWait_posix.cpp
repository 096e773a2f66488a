#include "records/SocketWait.h"

#include <cerrno>

#include <poll.h>

int WaitForSocket(int socket, bool forReading, int milliseconds)
{
    pollfd watched{socket, static_cast<short>(forReading ? POLLIN : POLLOUT), 0};
    const int ready = ::poll(&watched, 1, milliseconds);
    return ready < 0 && errno == EINTR ? 0 : ready;
}
