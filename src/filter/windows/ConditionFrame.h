#pragma once

#include "base/FieldKeys.h"
#include "filter/ConditionFilter.h"

#include <QGroupBox>

#include <vector>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QRadioButton;

// The controls of one group of conditions of "條件刪除": fraStar4 "四星"
// (index 0) or fraStar3 "三星" (index 1), each control named with the
// group's index (txtSumMin_0) or, for the arrays per digit count, form and
// position, by the group's digits and its own index (chkOdd4_2, txtKill3_1).
class ConditionFrame : public QGroupBox {
    Q_OBJECT

public:
    ConditionFrame(int group, QWidget* parent = nullptr);

    // What the controls hold, and the controls set to hold `conditions`.
    BetConditions conditions() const;
    void setConditions(const BetConditions& conditions);

Q_SIGNALS:
    // Any field edited or any box or option changed.
    void changed();

private:
    // A field's width for so many digits.
    int fieldWidth(int characters) const;
    QLineEdit* addField(const QString& name, int maxLength, FieldCharRule takes, int width);
    std::vector<QCheckBox*> addBoxes(QGridLayout* grid, int row, const QString& array,
                                     const std::vector<QString>& captions);

    int digits_;
    QLineEdit* txtSumMin_;
    QLineEdit* txtSumMax_;
    QLineEdit* txtSpanMin_;
    QLineEdit* txtSpanMax_;
    std::vector<QCheckBox*> chkOdd_;
    std::vector<QCheckBox*> chkBig_;
    QLineEdit* txtRoads_;
    std::vector<QCheckBox*> chkForm_;
    QLineEdit* txtMust_;
    QRadioButton* optMustAny_;
    QRadioButton* optMustAll_;
    std::vector<QLineEdit*> txtKill_;
    QCheckBox* chkNoRun_;
};
