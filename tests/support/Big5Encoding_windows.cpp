#include "support/Big5Encoding.h"

#include <windows.h>

QByteArray EncodeBig5(const QString& text)
{
    if (text.isEmpty())
        return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = static_cast<int>(text.size());
    BOOL defaulted = FALSE;
    const int needed = ::WideCharToMultiByte(950, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, nullptr, &defaulted);
    if (needed <= 0 || defaulted)
        return {};
    QByteArray bytes(needed, Qt::Uninitialized);
    ::WideCharToMultiByte(950, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), needed, nullptr, &defaulted);
    return defaulted ? QByteArray() : bytes;
}
