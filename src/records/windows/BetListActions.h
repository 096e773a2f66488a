#pragma once

#include "combine/BetList.h"

#include <functional>

class QWidget;

// What the records windows do with the bet list of a purchase ("投注明細"
// and "匯出 CSV"); an empty one does nothing.
struct BetListActions {
    std::function<void(QWidget* parent, const BetList& list)> show;
    std::function<void(QWidget* parent, const BetList& list)> exportCsv;
};
