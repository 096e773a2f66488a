#pragma once

#include "base/GridData.h"
#include "records/CustomerRows.h"
#include "records/RecordsError.h"
#include "records/windows/PurchaseGrids.h"
#include "records/windows/BetListActions.h"
#include "records/windows/base/RecordsWindow.h"

#include <functional>
#include <optional>
#include <memory>

class GridView;
struct WindowServices;
class Messages;
class Questions;
class NoticePanel;
class PurchaseListBox;
class PurchaseTabs;
class QLineEdit;
class QPushButton;
class RecordsDatabase;

// Customer maintenance: the customers with their edit boxes, the purchase
// list of one customer, one purchase shown on five tabs, and the customer
// prize check. Holds its own connection to the records database from load
// to unload.
class frmCustom : public RecordsWindow {
    Q_OBJECT

public:
    explicit frmCustom(WindowServices& services, QWidget* parent = nullptr);
    ~frmCustom() override;

    // What "客戶資料對獎" opens; nothing until it is set.
    void setPrizeCheck(std::function<void(QWidget*)> open) { openPrizeCheck_ = std::move(open); }

    // What "投注明細" and "匯出 CSV" do with the selected purchase.
    void setBetListActions(BetListActions actions) { betLists_ = std::move(actions); }
    // The bet list of the purchase selected in the purchase list; nothing
    // when none is selected or it cannot be read (the user is told why).
    std::optional<BetList> selectedBetList();

    GridData& customerGrid() { return customers_; }
    PurchaseGrids& purchaseGrids() { return purchases_; }

    // Window procedures.
    void SetupGrids();
    void ClearResultGrids();
    void LoadCustomers();
    void LoadPurchaseList();
    void ShowPurchase();

    // "結束", Escape and the close control: a new customer typed but not
    // added is given up only when the user says so.
    void reject() override;

private:
    void createControls();
    QWidget* createEditBoxes();
    QWidget* createButtons();
    QLineEdit* addEditBox(QWidget* box, const QString& name, const QString& caption, int row);

    CustomerFields editFields() const;
    // Whether the boxes hold a customer not in the grid: typed, not added.
    bool newCustomerTyped() const;
    void customerRowClicked(int row);
    void purchaseListPressed(Qt::MouseButton button);
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDel_Click();
    void cmdDelRecord_Click();
    void Command1_Click();
    void cmdLedger_Click();

    WindowServices& services_;
    Questions& questions_;
    std::function<void(QWidget*)> openPrizeCheck_;
    BetListActions betLists_;

    GridData customers_{2, 5, 1, 0};
    PurchaseGrids purchases_;

    GridView* mfgCustom_H_ = nullptr;
    QLineEdit* txtCustom_No_ = nullptr;
    QLineEdit* txtCustom_Name_ = nullptr;
    QLineEdit* txtTEL1_ = nullptr;
    QLineEdit* txtTEL2_ = nullptr;
    QLineEdit* txtMemo1_ = nullptr;
    QLineEdit* txtLimit_ = nullptr;
    PurchaseListBox* lstRecord_ = nullptr;
    PurchaseTabs* SSTab1_ = nullptr;
    NoticePanel* picMsg_ = nullptr;
};
