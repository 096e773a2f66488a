#pragma once

#include <span>

// A system error code that a failed write reports, and what it means to the
// user (Traditional Chinese). The codes are errno values on Linux and the
// system's error codes (GetLastError) on Windows, as Qt's error texts give
// them; each platform's table is in its own WriteFailureReasons_*.cpp.
struct WriteFailureReason {
    int code;
    const char16_t* reason;
};

std::span<const WriteFailureReason> WriteFailureReasons();
