#pragma once

#include "analysis/DrawHistory.h"
#include "analysis/TrendGrid.h"
#include "analysis/TrendStats.h"

#include <QDialog>

#include <memory>

class ChartView;
class GridView;
class QComboBox;
class QLabel;
class QRadioButton;
class QTableView;
struct WindowServices;

// 走勢圖: for the chosen game and range, a row per draw with each digit's
// skip at each position or the draw's attributes, the summary rows, the
// count chart, and the definitions of what is counted. Reads the draws once,
// through its own connection, when it opens.
class frmTrend : public QDialog {
    Q_OBJECT

public:
    explicit frmTrend(WindowServices& services, QWidget* parent = nullptr);
    ~frmTrend() override;

    // False when the records could not be opened (the user has been told).
    bool isConnected() const { return connected_; }
    const GridData& trendGrid() const { return *grid_; }
    const TrendStats& stats() const { return stats_; }

    void cmdCsv_Click();
    void cmdPdf_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createChoices();
    Game game() const;
    TrendView view() const;
    int rangeCount() const;
    // Reads the chosen game's draws out of the history, then refreshes.
    void gameChosen();
    // Builds the figures and the grid for the choices shown.
    void refresh();
    void fixSummaryRows();
    QStringList heading() const;

    WindowServices& services_;
    bool connected_ = false;
    bool readFailed_ = false; // the stored draws could not be read
    DrawHistory history_;
    GameDraws draws_;
    TrendStats stats_;
    std::unique_ptr<GridData> grid_;

    QComboBox* cboGame_ = nullptr;
    QComboBox* cboRange_ = nullptr;
    QRadioButton* optView_[2] = {};
    GridView* mfgTrend_ = nullptr;
    QTableView* summary_ = nullptr;
    // The summary view's viewport, compared without calling into the view,
    // which may be partly destroyed when its last events arrive.
    QObject* summaryViewport_ = nullptr;
    ChartView* picChart_ = nullptr;
    QLabel* lblDefinitions_ = nullptr;
};
