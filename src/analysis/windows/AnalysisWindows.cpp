#include "analysis/windows/AnalysisWindows.h"

#include "analysis/PayoffTexts.h"
#include "analysis/windows/frmPayoff.h"
#include "analysis/windows/frmTrend.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

void OpenTrendWindow(QWidget* parent, WindowServices& services)
{
    frmTrend window(services, parent);
    if (window.isConnected())
        window.exec();
}

void OpenPayoffWindow(QWidget* parent, WindowServices& services, const BetList& list)
{
    const PayoffBets bets = PayoffBetsOf(list);
    if (bets.empty()) {
        services.messages.ShowMessage(QString::fromUtf16(NothingToAnalyseMessage));
        return;
    }
    frmPayoff window(services, bets, parent);
    window.exec();
}
