#include "records/import/ResultsText.h"

#include "records/import/Big5Text.h"

#include <QStringDecoder>

namespace {

std::optional<QString> strictUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<DecodedText> DecodeResultsText(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        std::optional<QString> text = strictUtf8(bytes.mid(3));
        if (!text)
            return std::nullopt;
        return DecodedText{std::move(*text), ResultsEncoding::Utf8};
    }
    if (std::optional<QString> text = strictUtf8(bytes))
        return DecodedText{std::move(*text), ResultsEncoding::Utf8};
    if (std::optional<QString> text = DecodeBig5Strictly(bytes))
        return DecodedText{std::move(*text), ResultsEncoding::Big5};
    return std::nullopt;
}
