#pragma once

#include <QByteArray>
#include <QString>

// `text` in Big5 (code page 950), as the operator's older results files are
// written; empty when a character has no Big5 form. Qt's ICU codec on Linux,
// WideCharToMultiByte on Windows (Qt has no Big5 codec there): each in its
// own Big5Encoding_*.cpp.
QByteArray EncodeBig5(const QString& text);
