#pragma once

#include "records/windows/BetListActions.h"

class QWidget;
struct WindowServices;

// Customer maintenance, shown modally over `parent`. When the records
// database cannot be opened the user is told why and no window is shown.
void OpenCustomerWindow(QWidget* parent, WindowServices& services, const BetListActions& betLists = {});
