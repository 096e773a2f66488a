#include "DrawsWindows.h"

#include "InfoBoxes.h"
#include "frmCustom_CHK.h"
#include "frmInput.h"

void OpenCustomerCheckWindow(QWidget* parent, const QString& programDir, Messages& messages, Questions&)
{
    DialogInfoBoxes infoBoxes;
    frmCustom_CHK window(programDir, messages, infoBoxes, parent);
    if (window.isConnected())
        window.exec();
}

void OpenDrawResultsWindow(QWidget* parent, const QString& programDir, Messages& messages, Questions&)
{
    frmInput window(programDir, messages, parent);
    if (window.isConnected())
        window.exec();
}
