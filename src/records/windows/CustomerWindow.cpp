#include "records/windows/CustomerWindow.h"

#include "records/draws/windows/DrawsWindows.h"
#include "records/windows/frmCustom.h"

void OpenCustomerWindow(QWidget* parent, WindowServices& services, const BetListActions& betLists)
{
    frmCustom window(services, parent);
    window.setBetListActions(betLists);
    window.setPrizeCheck([&](QWidget* over) { OpenCustomerCheckWindow(over, services); });
    if (window.isConnected())
        window.exec();
}
