#pragma once

struct BetList;
class QWidget;
struct WindowServices;

// 走勢圖 frmTrend, shown modally over `parent` (the main window's and
// 開獎結果's "走勢圖"). When the records cannot be opened the user is told
// why and no window is shown.
void OpenTrendWindow(QWidget* parent, WindowServices& services);

// 中獎分析 frmPayoff for a set of bets (the results page's ticked play
// types), shown modally over `parent`; with no bets of 四星正彩 or 三星正彩 it
// says "沒有可分析的投注 !!" and opens nothing.
void OpenPayoffWindow(QWidget* parent, WindowServices& services, const BetList& bets);
