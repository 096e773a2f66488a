#include "records/SocketWait.h"

#include <winsock2.h>

int WaitForSocket(int socket, int events, int milliseconds)
{
    WSAPOLLFD watched{};
    watched.fd = static_cast<SOCKET>(socket);
    watched.events = static_cast<SHORT>(((events & SocketReadable) ? POLLRDNORM : 0) | ((events & SocketWritable) ? POLLWRNORM : 0));
    const int ready = ::WSAPoll(&watched, 1, milliseconds);
    return ready == SOCKET_ERROR ? -1 : ready;
}
