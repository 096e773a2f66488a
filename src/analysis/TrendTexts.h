#pragma once

#include "analysis/DrawHistory.h"

#include <QString>

// The texts of 走勢圖 that say what is shown.
inline constexpr char16_t TrendNote[] = u"每期開獎各自獨立：過去的號碼不會改變下一期任何號碼的機率。";
inline constexpr char16_t NoDrawsMessage[] = u"沒有開獎資料,請先匯入開獎檔 !!";

// The range choices of cboRange: the last 30, 50, 100, 300 draws, all.
inline constexpr int TrendRanges[] = {30, 50, 100, 300, 0};
QString TrendRangeCaption(int count);

// How the figures are counted and over which draws, with the periods left
// out (no digits of the game, or stored values that do not fit).
QString TrendDefinitions(const DrawHistory& history, Game game, int historyDraws, int rangeDraws);
