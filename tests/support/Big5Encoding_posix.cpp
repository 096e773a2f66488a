#include "support/Big5Encoding.h"

#include <QStringEncoder>

QByteArray EncodeBig5(const QString& text)
{
    QStringEncoder encoder("Big5");
    QByteArray bytes = encoder.encode(text);
    return encoder.hasError() ? QByteArray() : bytes;
}
