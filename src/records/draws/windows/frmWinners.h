#pragma once

#include "base/GridData.h"
#include "records/draws/DrawStore.h"
#include "records/draws/Winners.h"

#include <QDialog>

#include <memory>
#include <vector>

class GridView;
class Messages;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RecordsDatabase;
struct WindowServices;

// 中獎查詢: the winners of one stored draw among the stored purchases, this
// draw's or all of them, of every customer or one, by the rules of the
// draw's era. Holds its own connection from load to unload.
class frmWinners : public QDialog {
    Q_OBJECT

public:
    explicit frmWinners(WindowServices& services, QWidget* parent = nullptr);
    ~frmWinners() override;

    void done(int result) override;
    bool isConnected() const { return db_ != nullptr; }

    // The last check's winners as plain rows (for an export).
    const WinnersCheck& lastCheck() const { return check_; }
    const GridData& winnersGrid() const { return grid_; }

    // "查詢": checks the chosen draw and shows the winners.
    void cmdCheck_Click();
    // "匯出 CSV": the winners shown, as a CSV file; enabled once a check has run.
    void cmdCsv_Click();

private:
    QWidget* createChoices();
    void drawChosen(int index);
    // Empties the grid and the total: what is shown always belongs to the choices shown.
    void clearWinners();

    WindowServices& services_;
    Messages& messages_;
    std::unique_ptr<RecordsDatabase> db_;
    std::vector<StoredDraw> draws_;
    WinnersCheck check_;
    QString checkedVouNo_; // the draw of check_
    GridData grid_{2, static_cast<int>(WinnerColumns.size()), 1, 0};

    QComboBox* cboVou_ = nullptr;
    QRadioButton* optScope_[2] = {};
    QLineEdit* txtCustom_No_ = nullptr;
    GridView* mfgWinners_ = nullptr;
    QLabel* lblTotal_ = nullptr;
    QLabel* lblRules_ = nullptr;
    QPushButton* cmdCsv_ = nullptr;
};
