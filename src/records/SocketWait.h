#pragma once

// What to wait for on a socket: it can be read, written, or either.
enum SocketEvents { SocketReadable = 1, SocketWritable = 2 };

// Waits at most `milliseconds` until `socket` (as libpq's PQsocket gives it)
// is ready for one of `events` (SocketEvents or-ed). Positive when it is, 0
// when the time ran out or a signal came, negative on an error. poll on
// Linux, WSAPoll on Windows: each in its own SocketWait_*.cpp.
int WaitForSocket(int socket, int events, int milliseconds);
