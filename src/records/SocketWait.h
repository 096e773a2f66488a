#pragma once

// Waits at most `milliseconds` until `socket` (as libpq's PQsocket gives it)
// can be read, or written when `forReading` is false. Positive when it can,
// 0 when the time ran out or a signal came, negative on an error. poll on
// Linux, WSAPoll on Windows: each in its own SocketWait_*.cpp.
int WaitForSocket(int socket, bool forReading, int milliseconds);
