#pragma once

#include "combine/Selection.h"
#include "filter/ConditionFilter.h"

#include <QDialog>

#include <array>

class ConditionFrame;
class DeletionUndo;
class Messages;
class QLabel;
class ResultSet;
struct WindowServices;

// "條件刪除": the conditions of both groups over the result set, with a live
// count of what they keep and remove over the ticked play types.
class frmFilter : public QDialog {
    Q_OBJECT

public:
    // `selection` holds the play ticks the conditions apply to; `start` is
    // what the controls show first. A deletion is recorded in `undo`.
    frmFilter(ResultSet& results, const Selection& selection, DeletionUndo& undo, const FilterConditions& start,
              Messages& messages, QWidget* parent = nullptr);
    ~frmFilter() override;

    // What the controls hold now.
    FilterConditions conditions() const;
    void setConditions(const FilterConditions& conditions);

    // "刪除": a faulty condition is named and nothing changes; otherwise the
    // failing bets go as one undo step, the window closes and "刪除完畢 !"
    // is shown.
    void cmdApply_Click();
    // "清除條件": every control back to its start.
    void cmdClear_Click();

private:
    void updateCount();

    ResultSet& results_;
    const Selection selection_;
    DeletionUndo& undo_;
    Messages& messages_;
    std::array<ConditionFrame*, ConditionGroupCount> frames_{};
    QLabel* lblCount_;
};

// Opens frmFilter modally over the result set with `conditions` in its
// controls. True when it removed bets; `conditions` then holds the ones
// applied, to show the next time.
bool OpenFilterWindow(QWidget* parent, WindowServices& services, ResultSet& results, const Selection& selection,
                      DeletionUndo& undo, FilterConditions& conditions);
