#pragma once

#include <QString>

class QWidget;
struct WindowServices;

// 帳務 over `parent`, showing the account of `customerNo` when it is not
// empty. When the records cannot be opened the user is told why and no
// window is shown.
void OpenLedgerWindow(QWidget* parent, WindowServices& services, const QString& customerNo = {});

// 日報表 over `parent`, the same way.
void OpenDailyWindow(QWidget* parent, WindowServices& services);
