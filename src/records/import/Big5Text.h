#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Big5 in its Windows form (code page 950) to text, strictly: nothing when
// any byte sequence is not a character of the code page (Qt's ICU-backed
// decoder would drop it silently, so a damaged file would read as other
// digits). glibc's iconv on Linux, MultiByteToWideChar on Windows: each in
// its own Big5Text_*.cpp.
std::optional<QString> DecodeBig5Strictly(const QByteArray& bytes);
