#pragma once

#include <QString>

// The records database password: the setting PASSWORD of the section
// "[DATABASE]" in Tavrin.ini of the program's directory, or "mowtik" when the
// file or the key is missing. The value is a secret: never log or show it.
QString DatabasePassword(const QString& programDir);

inline constexpr char16_t DatabasePasswordFileName[] = u"Tavrin.ini";
