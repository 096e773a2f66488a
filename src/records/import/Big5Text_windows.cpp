#include "records/import/Big5Text.h"

#include <climits>

#include <windows.h>

namespace {

constexpr UINT Big5CodePage = 950;

} // namespace

std::optional<QString> DecodeBig5Strictly(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QString();
    if (bytes.size() > INT_MAX)
        return std::nullopt;
    const int inSize = static_cast<int>(bytes.size());
    // MB_ERR_INVALID_CHARS refuses a byte sequence that is no character of
    // the code page instead of putting a default character in its place.
    const int needed = ::MultiByteToWideChar(Big5CodePage, MB_ERR_INVALID_CHARS, bytes.constData(), inSize, nullptr, 0);
    if (needed <= 0)
        return std::nullopt;
    QString text(needed, Qt::Uninitialized);
    const int written = ::MultiByteToWideChar(Big5CodePage, MB_ERR_INVALID_CHARS, bytes.constData(), inSize,
                                              reinterpret_cast<wchar_t*>(text.data()), needed);
    if (written != needed)
        return std::nullopt;
    return text;
}
