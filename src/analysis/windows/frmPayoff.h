#pragma once

#include "analysis/Backtest.h"
#include "analysis/DrawHistory.h"
#include "analysis/PayoffDistribution.h"
#include "base/GridData.h"

#include <QDialog>

class ChartView;
class GridView;
class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;
struct WindowServices;

// 中獎分析: what a set of bets can win. 每期分布: the exact distribution of
// its prize over every pair of outcomes of the two games; 歷史回測: the set as
// if bought for each stored period of the range, against what chance gives.
// The stored draws are read once, through its own connection, at opening.
class frmPayoff : public QDialog {
    Q_OBJECT

public:
    frmPayoff(WindowServices& services, const PayoffBets& bets, QWidget* parent = nullptr);
    ~frmPayoff() override;

    const SetPayoff& payoff() const { return payoff_; }
    const Backtest& backtest() const { return backtest_; }
    const GridData& payoffGrid() const { return payoffGrid_; }
    const GridData& backtestGrid() const { return backtestGrid_; }

    void cmdCsv_Click();
    void cmdPdf_Click();

private:
    QWidget* createPayoffTab();
    QWidget* createBacktestTab();
    // The distribution and cost of the option chosen (合計, 四星彩, 三星彩).
    const PrizeDistribution& chosenDistribution() const;
    long long chosenCost() const;
    QString chosenName() const;
    void showPayoff();
    void showBacktest();
    bool backtestShown() const;

    WindowServices& services_;
    PayoffBets bets_;
    SetPayoff payoff_;
    PayoffSummary summary_; // of the option chosen
    DrawHistory history_;
    QString recordsProblem_; // why there is no backtest, when there is none
    Backtest backtest_;
    GridData payoffGrid_;
    GridData backtestGrid_;

    QTabWidget* tabs_ = nullptr;
    QLabel* lblCost_ = nullptr;
    QLabel* lblChance_ = nullptr;
    QLabel* lblExpected_ = nullptr;
    QLabel* lblRange_ = nullptr;
    QRadioButton* optGame_[3] = {};
    GridView* mfgPayoff_ = nullptr;
    ChartView* picHistogram_ = nullptr;
    QComboBox* cboRange_ = nullptr;
    GridView* mfgBacktest_ = nullptr;
    QLabel* lblBacktestTotal_ = nullptr;
    QLabel* lblBaseline_ = nullptr;
    QLabel* lblBacktestRules_ = nullptr;
    ChartView* picBacktest_ = nullptr;
};
