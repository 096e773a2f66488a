#include "records/windows/RecordsWindows.h"

#include "records/windows/frmSave.h"

void OpenSaveWindow(QWidget* parent, const ResultSet& results, const Selection& selection, WindowServices& services,
                    const BetListActions& betLists)
{
    frmSave window(results, selection, services, parent);
    window.setBetListActions(betLists);
    if (window.isConnected())
        window.exec();
}
