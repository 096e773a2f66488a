#pragma once

#include <cstddef>

// Bytes of heap the process holds now, for memory figures of a benchmark:
// the allocator's own count on Linux (glibc's mallinfo2), the process's
// private bytes on Windows. Each platform's count is in heap/HeapInUse_*.cpp.
std::size_t HeapInUse();
