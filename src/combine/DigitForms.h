#pragma once

#include <QStringView>

#include <array>
#include <span>

// The forms of a bet by how its digits repeat, in box order. Four digits:
// 組24 (all different), 組12 (one pair), 組6 (two pairs), 組4 (three the
// same), 豹子 (four the same); three digits: 組六, 組三, 豹子.
inline constexpr std::array<QStringView, 5> FourDigitForms = {u"組24", u"組12", u"組6", u"組4", u"豹子"};
inline constexpr std::array<QStringView, 3> ThreeDigitForms = {u"組六", u"組三", u"豹子"};

// The form index of a bet of 3 or 4 digits 0..9.
int BetForm(std::span<const int> digits);

// Its name, from FourDigitForms or ThreeDigitForms.
QStringView BetFormName(std::span<const int> digits);
