#include "combine/DigitForms.h"

#include <bit>

int BetForm(std::span<const int> digits)
{
    unsigned present = 0;
    int firstCount = 0;
    for (const int d : digits) {
        present |= 1U << d;
        firstCount += d == digits[0] ? 1 : 0;
    }
    const int distinct = std::popcount(present);
    if (digits.size() == 3)
        return 3 - distinct;
    switch (distinct) {
    case 4:
        return 0; // 組24
    case 3:
        return 1; // 組12
    case 2:
        return firstCount == 2 ? 2 : 3; // 組6 (2 + 2) or 組4 (3 + 1)
    default:
        return 4; // 豹子
    }
}

QStringView BetFormName(std::span<const int> digits)
{
    const auto form = static_cast<std::size_t>(BetForm(digits));
    return digits.size() == 3 ? ThreeDigitForms[form] : FourDigitForms[form];
}
