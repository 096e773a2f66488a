#pragma once

#include "base/GridData.h"
#include "combine/BetList.h"
#include "records/windows/BetListActions.h"
#include "combine/Selection.h"
#include "records/RecordsError.h"
#include "records/windows/base/RecordsWindow.h"

#include <memory>

class Clock;
struct Purchase;
struct WindowServices;
class GridView;
class Messages;
class NoticePanel;
class Questions;
class RecordsDatabase;
class QPushButton;
class ResultSet;

// Saving the result set for a customer: the customers, the customer
// maintenance window, and "存  檔", which stores every bet of the ticked
// play types as one purchase with one time stamp. Holds its own connection
// to the records database from load to unload.
class frmSave : public RecordsWindow {
    Q_OBJECT

public:
    frmSave(const ResultSet& results, const Selection& selection, WindowServices& services, QWidget* parent = nullptr);
    ~frmSave() override;

    GridData& customerGrid() { return customers_; }

    // What "投注明細" and "匯出 CSV" do with the purchase just saved; both
    // are available once a save has succeeded.
    void setBetListActions(BetListActions actions) { betLists_ = std::move(actions); }
    const BetList& savedBetList() const { return saved_; }

    // Window procedures.
    void SetupCustomerGrid();
    void LoadCustomers();

private:
    void createControls();
    void cmdCustom_Click();
    void cmdPrint_Click();
    // Whether the result set is not stored for the customer already, or the
    // user wants it stored once more.
    bool differentOrConfirmed(const Purchase& purchase);
    void cmdList_Click();
    void cmdCsv_Click();

    const ResultSet& results_;
    Selection selection_;
    WindowServices& services_;
    const Clock& clock_;
    Questions& questions_;

    GridData customers_{2, 2, 1, 0};
    GridView* mfgCustom_H_ = nullptr;
    NoticePanel* picMsg_ = nullptr;
    QPushButton* cmdList_ = nullptr;
    QPushButton* cmdCsv_ = nullptr;
    BetListActions betLists_;
    BetList saved_;
};
