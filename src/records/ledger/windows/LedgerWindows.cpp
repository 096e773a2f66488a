#include "records/ledger/windows/LedgerWindows.h"

#include "records/ledger/windows/frmDaily.h"
#include "records/ledger/windows/frmLedger.h"

void OpenLedgerWindow(QWidget* parent, WindowServices& services, const QString& customerNo)
{
    frmLedger window(services, customerNo, parent);
    if (window.isConnected())
        window.exec();
}

void OpenDailyWindow(QWidget* parent, WindowServices& services)
{
    frmDaily window(services, parent);
    if (window.isConnected())
        window.exec();
}
