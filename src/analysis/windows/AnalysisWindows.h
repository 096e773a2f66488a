#pragma once

class QWidget;
struct WindowServices;

// 走勢圖 frmTrend, shown modally over `parent` (the main window's and
// 開獎結果's "走勢圖"). When the records cannot be opened the user is told
// why and no window is shown.
void OpenTrendWindow(QWidget* parent, WindowServices& services);
