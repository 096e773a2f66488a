#pragma once

#include "records/windows/BetListActions.h"
#include "records/windows/CustomerWindow.h"

class QWidget;
class ResultSet;
struct Selection;
struct WindowServices;

// Saving the result set and the selection's ticks and stakes for a
// customer, shown modally over `parent`; the time stamp is the services' clock.
void OpenSaveWindow(QWidget* parent, const ResultSet& results, const Selection& selection, WindowServices& services,
                    const BetListActions& betLists = {});
