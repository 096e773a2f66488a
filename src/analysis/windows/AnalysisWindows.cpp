#include "analysis/windows/AnalysisWindows.h"

#include "analysis/windows/frmTrend.h"

void OpenTrendWindow(QWidget* parent, WindowServices& services)
{
    frmTrend window(services, parent);
    if (window.isConnected())
        window.exec();
}
