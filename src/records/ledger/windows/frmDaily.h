#pragma once

#include "base/GridData.h"
#include "records/ledger/DailyReport.h"
#include "records/windows/base/RecordsWindow.h"

class GridView;
class QLineEdit;
class QRadioButton;
struct WindowServices;

// 日報表: the sales, payments and payouts of a range of days, by day, by
// customer or by counter, to a PDF file or a CSV file. Holds its own
// connection from load to unload.
class frmDaily : public RecordsWindow {
    Q_OBJECT

public:
    explicit frmDaily(WindowServices& services, QWidget* parent = nullptr);
    ~frmDaily() override;

    const GridData& dailyGrid() const { return grid_; }
    const DailyReport& report() const { return report_; }

    // "查詢": reads the range of txtFrom and txtTo.
    void cmdFind_Click();
    // "存成 PDF" and "匯出 CSV": the report shown.
    void cmdPdf_Click();
    void cmdCsv_Click();

private:
    void regroup();
    DailyGrouping grouping() const;
    QString fileName(const QString& suffix) const;

    WindowServices& services_;
    DailySums sums_;
    bool read_ = false;
    DailyReport report_;
    GridData grid_{3, 7, 1, 0};

    QLineEdit* txtFrom_ = nullptr;
    QLineEdit* txtTo_ = nullptr;
    QRadioButton* optBy_[3] = {};
    GridView* mfgDaily_ = nullptr;
};
