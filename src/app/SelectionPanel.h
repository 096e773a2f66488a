#pragma once

#include "combine/PlayTypes.h"
#include "combine/RememberedSelection.h"
#include "combine/Selection.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

// The number-selection panel picBox1: five play frames with their tick,
// amount list and multiplier list; the ○ and Ｘ buttons per digit and per
// column; the ten selection columns of digit boxes.
class SelectionPanel : public QWidget {
    Q_OBJECT

public:
    explicit SelectionPanel(QWidget* parent = nullptr);

    // Start-up: creates digit boxes 1 to 9 of every column and the ○ and Ｘ
    // buttons of digits 1 to 9, hides columns 5 to 10.
    void createDigitBoxes();
    // Start-up: fills every amount and multiplier list and selects the first entry.
    void fillStakeLists();

    // The selection as it stands now.
    Selection selection() const;

    // What is kept for the next start (the page is the caller's), and
    // putting it back: ticks, amounts, multipliers, columns 5 to 10 shown.
    RememberedSelection remembered() const;
    void restore(const RememberedSelection& state);
    // The play ticks and stakes (multipliers at the same positions) of `selection`.
    void restorePlays(const Selection& selection);

    // "清除": unticks the play ticks and every digit box.
    void clearSelection();
    // " 多柱碰": turns the visibility of each digit box of columns 5 to 10.
    void toggleExtraColumns();

    // ○ and Ｘ on a digit row: digit d of columns 1 to 4.
    void setDigitRow(int digit, bool on);
    // ○ and Ｘ under a column: all digits of column index + 1 (index 0..3).
    void setColumn(int index, bool on);

    QCheckBox* digitBox(int column, int digit) const { return chkNum_[column - 1][digit]; }
    QCheckBox* playTick(int play) const { return chkPlay_[play]; }
    QComboBox* amountList(int play) const { return cboPlay_[play]; }
    QComboBox* multiplierList(int play) const { return cboPlay2_[play]; }

private:
    QWidget* createPlayFrames();
    QWidget* createColumns();
    QPushButton* createSmallButton(const QString& name, const QString& caption);
    QCheckBox* createDigitBox(int column, int digit);

    QGridLayout* columnsLayout_ = nullptr;
    std::array<QFrame*, PlayCount> Frame1_{};
    std::array<QCheckBox*, PlayCount> chkPlay_{};
    std::array<QComboBox*, PlayCount> cboPlay_{};
    std::array<QComboBox*, PlayCount> cboPlay2_{};
    // The column table: chkNum_[n - 1] is selection column n.
    std::array<std::array<QCheckBox*, 10>, SelectionColumns> chkNum_{};
    std::array<QPushButton*, 10> chkAll_X1_{};
    std::array<QPushButton*, 10> chkAll_X2_{};
    std::array<QPushButton*, 4> chkAll_Y1_{};
    std::array<QPushButton*, 4> chkAll_Y2_{};
    std::array<QLabel*, SelectionColumns> lblTitle_{};
};
