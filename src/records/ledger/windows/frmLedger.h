#pragma once

#include "base/GridData.h"
#include "records/ledger/CustomerLedger.h"
#include "records/ledger/LedgerStore.h"
#include "records/windows/base/RecordsWindow.h"

class GridView;
class QCheckBox;
class QLabel;
class QLineEdit;
class Questions;
class Clock;
struct WindowServices;

// 帳務: one customer's account, oldest first, with what the customer owes
// and is owed; 收款 and 派彩 write a ledger entry each. Holds its own
// connection from load to unload.
class frmLedger : public RecordsWindow {
    Q_OBJECT

public:
    // Shows the account of `customerNo` at once when it is not empty.
    frmLedger(WindowServices& services, const QString& customerNo, QWidget* parent = nullptr);
    ~frmLedger() override;

    const GridData& ledgerGrid() const { return grid_; }
    // The customer whose account is shown; empty when none.
    const QString& shownCustomer() const { return shown_; }

    // "查詢": the account of the number in txtCustom_No.
    void cmdFind_Click();
    // "收款" and "派彩".
    void cmdPay_Click() { record(LedgerKind::Payment); }
    void cmdPayout_Click() { record(LedgerKind::Payout); }
    // "匯出 CSV": the grid as shown.
    void cmdCsv_Click();

private:
    QWidget* createInputs();
    void record(LedgerKind kind);
    // Reads the shown customer's account afresh and shows it.
    void showLedger();
    void clearLedger();

    WindowServices& services_;
    Questions& questions_;
    const Clock& clock_;
    QString counter_;
    QString shown_;
    GridData grid_{2, static_cast<int>(LedgerColumns.size()), 1, 0};

    QLineEdit* txtCustom_No_ = nullptr;
    QLabel* lblName_ = nullptr;
    GridView* mfgLedger_ = nullptr;
    QLabel* lblBalance_ = nullptr;
    QLineEdit* txtAmount_ = nullptr;
    QLineEdit* txtNote_ = nullptr;
    QCheckBox* chkCorrect_ = nullptr;
};
