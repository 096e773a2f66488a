#include "records/SocketWait.h"

#include <winsock2.h>

int WaitForSocket(int socket, bool forReading, int milliseconds)
{
    WSAPOLLFD watched{};
    watched.fd = static_cast<SOCKET>(socket);
    watched.events = forReading ? POLLRDNORM : POLLWRNORM;
    const int ready = ::WSAPoll(&watched, 1, milliseconds);
    return ready == SOCKET_ERROR ? -1 : ready;
}
