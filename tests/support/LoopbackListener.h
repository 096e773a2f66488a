#pragma once

// A listening TCP socket on 127.0.0.1 at a free port, for the tests that put
// something of their own where a server would be (Linux only).

#include <netinet/in.h>
#include <sys/socket.h>

// The listening socket (or -1); `port` is set to its port, 0 when it failed.
inline int ListenOnLoopback(int& port)
{
    port = 0;
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(socket, 4) == 0
        && ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    return socket;
}
