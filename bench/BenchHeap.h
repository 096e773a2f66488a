#pragma once

#include <malloc.h>

#include <cstddef>

// Bytes the heap has handed out (glibc), for memory figures of a benchmark.
inline std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
