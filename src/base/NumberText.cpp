#include "base/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

double NumberFromText(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }

    // Collect the digits and the fraction as ASCII for from_chars, which
    // does not depend on the locale.
    std::string ascii;
    bool anyDigit = false;
    auto takeDigits = [&] {
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            ascii.push_back(static_cast<char>(text[i].unicode()));
            anyDigit = true;
            ++i;
        }
    };
    takeDigits();
    if (i < n && text[i] == u'.') {
        ascii.push_back('.');
        ++i;
        takeDigits();
    }
    if (!anyDigit)
        return 0.0;

    double value = 0.0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::fixed);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves value untouched: decide between overflow and underflow.
        const auto firstNonZero = ascii.find_first_not_of("0.");
        const auto dot = ascii.find('.');
        const bool large = firstNonZero != std::string::npos && (dot == std::string::npos || firstNonZero < dot);
        value = large ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

QString DecimalText(double x)
{
    if (std::isfinite(x) && std::fabs(x) < 1e15 && x == std::trunc(x))
        return QString::number(static_cast<qint64>(x));
    return QString::number(x, 'g', 15);
}

QString RightAligned(double x, int width)
{
    return DecimalText(x).rightJustified(width, u' ', false);
}

const QString& DigitText(int digit)
{
    static const std::array<QString, 10> texts = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
    return texts[static_cast<std::size_t>(digit)];
}
