#pragma once

#include <cstddef>

// Bytes of heap the process holds now: the allocator's own count on Linux
// (mallinfo2), the process's private bytes on Windows. Benchmarks report
// the difference around what they measure. Each platform's count is in its
// own HeapInUse_*.cpp.
std::size_t HeapInUse();
