#pragma once

#include "combine/BetList.h"
#include "combine/ResultSet.h"
#include "combine/StandardCombination.h"
#include "filter/ConditionFilter.h"
#include "filter/DeletionMethods.h"
#include "filter/DeletionUndo.h"
#include "records/windows/RecordsWindows.h"

#include <QString>
#include <QWidget>


class Messages;
class Questions;
struct WindowServices;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class ResultsPage;
class SelectionPanel;
struct WindowServices;

// The main window: the selection panel and the results page on one
// centred panel picMain, with three button groups that switch between them.
class frmTavrin : public QWidget {
    Q_OBJECT

public:
    // The program folder of `services` holds the settings and records files
    // (ProgramFilesDirectory()); every window opened from here gets `services`.
    explicit frmTavrin(WindowServices& services, QWidget* parent = nullptr);
    ~frmTavrin() override;

    ResultSet& results() { return results_; }
    SelectionPanel* selectionPanel() const { return picBox1_; }
    ResultsPage* resultsPage() const { return picBox2_; }

    // Start-up: digit boxes, stake lists, grid layout and draw-digit lists.
    void BuildSelectionPanel();
    // The "組合" run: page switch, wait notice, bets, tabs and totals.
    void CombineStandard();
    // The "重覆選號碼組合" run, likewise.
    void CombinPlayMix();

    // "復原": the result set as it was before the latest deletion still kept,
    // or the thinned set a combination run replaced, with its play ticks and stakes.
    void cmdUndo_Click();
    int undoSteps() const { return undo_.steps(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createMenu1();
    QWidget* createMenu2();
    QWidget* createMenu3();
    QWidget* createMenu(const QString& name);
    QPushButton* addButton(QWidget* menu, const QString& name, const QString& caption, bool shown = true);
    using CombinationRun = RunCounters (*)(const Selection&, ResultSet&, int);
    void runCombination(CombinationRun run);
    bool selectionUsable();
    // The directory of the program's settings and records files.
    const QString& programDir() const { return programDir_; }

    void cmdCombine_Click();
    void Command1_Click();
    void deleteBets(DeletionMethod method);
    void cmdCheck2_Click();
    // "現行規則對獎": the check by the rules in force.
    void cmdCheckNow_Click();
    void cmdBack_Click();
    void cmdCheck_Click();
    void showPage(bool results);
    BetList resultsBetList() const;
    BetListActions betListActions();
    void updateUndoButton();

    WindowServices& services_;
    const QString programDir_;
    // SHOW_ALL_BUTTONS = 1 in Tavrin.ini: the buttons hidden by default are shown.
    const bool showAllButtons_;
    Messages& messages_;
    Questions& questions_;
    ResultSet results_;
    QScrollArea* scroll_;
    QWidget* picMain_;
    QLabel* Label4_;
    QWidget* picMenu1_;
    QWidget* picMenu2_;
    QWidget* picMenu3_;
    SelectionPanel* picBox1_;
    ResultsPage* picBox2_;
    QPushButton* cmdCheck_ = nullptr;
    QPushButton* cmdUndo_ = nullptr;
    DeletionUndo undo_;
    // The selection the result set was made with: its play ticks and stakes.
    Selection madeWith_;
    // The conditions of "條件刪除" last applied, kept in Selection.ini.
    FilterConditions filterConditions_;
};
