#include "app/SelectionPanel.h"

#include "shell/ControlNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr std::array<QStringView, SelectionColumns> ColumnTitles = {u"一", u"二", u"三", u"四", u"五",
                                                                    u"六", u"七", u"八", u"九", u"十"};

// Grid layout of the columns part: row 0 titles, rows 1..10 digits 0..9,
// rows 11 and 12 the ○ and Ｘ under columns 1 to 4. Layout column 0 and 1 hold
// the ○ and Ｘ of the digit rows, 2.. the selection columns.
constexpr int DigitRow0 = 1;
constexpr int ColumnButtonsRow = DigitRow0 + 10;
constexpr int FirstColumn = 2;
constexpr int CellHeight = 40;

} // namespace

SelectionPanel::SelectionPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picBox1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(28);
    layout->addStretch(1);
    layout->addWidget(createPlayFrames(), 0, Qt::AlignTop);
    layout->addWidget(createColumns(), 0, Qt::AlignTop);
    layout->addStretch(1);
}

QWidget* SelectionPanel::createPlayFrames()
{
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    QFont tickFont = font();
    tickFont.setPointSizeF(tickFont.pointSizeF() * 1.25);
    tickFont.setBold(true);

    for (int i = 0; i < PlayCount; ++i) {
        auto* frame = new QFrame(box);
        frame->setObjectName(ElementName(u"Frame1", i));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFixedSize(230, 92);
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(12, 8, 12, 8);

        auto* tick = new QCheckBox(PlayTypes[i].name.toString(), frame);
        tick->setObjectName(ElementName(u"chkPlay", i));
        tick->setFont(tickFont);
        auto* amount = new QComboBox(frame);
        amount->setObjectName(ElementName(u"cboPlay", i));
        auto* multiplier = new QComboBox(frame);
        multiplier->setObjectName(ElementName(u"cboPlay2", i));
        multiplier->setMinimumWidth(90);
        // The two lists share one place; the amount list is never shown.
        grid->addWidget(tick, 0, 0);
        grid->addWidget(amount, 1, 0);
        grid->addWidget(multiplier, 1, 0);
        amount->hide();
        if (i != FourStraight && i != ThreeStraight) {
            tick->hide();
            multiplier->hide();
        }
        connect(multiplier, &QComboBox::currentIndexChanged, amount, &QComboBox::setCurrentIndex);

        Frame1_[i] = frame;
        chkPlay_[i] = tick;
        cboPlay_[i] = amount;
        cboPlay2_[i] = multiplier;
        column->addWidget(frame);
    }
    column->addStretch(1);
    return box;
}

QWidget* SelectionPanel::createColumns()
{
    auto* box = new QWidget(this);
    columnsLayout_ = new QGridLayout(box);
    columnsLayout_->setContentsMargins(0, 0, 0, 0);
    columnsLayout_->setHorizontalSpacing(6);
    columnsLayout_->setVerticalSpacing(1);
    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);

    for (int n = 1; n <= SelectionColumns; ++n) {
        auto* title = new QLabel(ColumnTitles[n - 1].toString(), box);
        title->setObjectName(ElementName(u"lblTitle", n - 1));
        title->setFont(titleFont);
        title->setAlignment(Qt::AlignCenter);
        title->setMinimumWidth(56);
        lblTitle_[n - 1] = title;
        columnsLayout_->addWidget(title, 0, FirstColumn + n - 1);
        // The layout holds element 0 of each column; the others are made at start-up.
        columnsLayout_->addWidget(createDigitBox(n, 0), DigitRow0, FirstColumn + n - 1, Qt::AlignHCenter);
    }

    chkAll_X1_[0] = createSmallButton(ElementName(u"chkAll_X1", 0), QStringLiteral("○"));
    chkAll_X2_[0] = createSmallButton(ElementName(u"chkAll_X2", 0), QStringLiteral("Ｘ"));
    columnsLayout_->addWidget(chkAll_X1_[0], DigitRow0, 0);
    columnsLayout_->addWidget(chkAll_X2_[0], DigitRow0, 1);

    for (int index = 0; index < 4; ++index) {
        chkAll_Y1_[index] = createSmallButton(ElementName(u"chkAll_Y1", index), QStringLiteral("○"));
        chkAll_Y2_[index] = createSmallButton(ElementName(u"chkAll_Y2", index), QStringLiteral("Ｘ"));
        columnsLayout_->addWidget(chkAll_Y1_[index], ColumnButtonsRow, FirstColumn + index, Qt::AlignHCenter);
        columnsLayout_->addWidget(chkAll_Y2_[index], ColumnButtonsRow + 1, FirstColumn + index, Qt::AlignHCenter);
        connect(chkAll_Y1_[index], &QPushButton::clicked, this, [this, index] { setColumn(index, true); });
        connect(chkAll_Y2_[index], &QPushButton::clicked, this, [this, index] { setColumn(index, false); });
    }
    connect(chkAll_X1_[0], &QPushButton::clicked, this, [this] { setDigitRow(0, true); });
    connect(chkAll_X2_[0], &QPushButton::clicked, this, [this] { setDigitRow(0, false); });

    for (int row = DigitRow0; row <= ColumnButtonsRow + 1; ++row)
        columnsLayout_->setRowMinimumHeight(row, CellHeight);
    return box;
}

QPushButton* SelectionPanel::createSmallButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFixedSize(44, CellHeight - 4);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QCheckBox* SelectionPanel::createDigitBox(int column, int digit)
{
    auto* box = new QCheckBox(QString::number(digit), this);
    box->setObjectName(u"chkNum" % QString::number(column) % u'_' % QString::number(digit));
    QFont digitFont = font();
    digitFont.setPointSizeF(digitFont.pointSizeF() * 1.3);
    box->setFont(digitFont);
    chkNum_[column - 1][digit] = box;
    return box;
}

void SelectionPanel::createDigitBoxes()
{
    for (int n = 1; n <= SelectionColumns; ++n) {
        for (int d = 1; d <= 9; ++d) {
            QCheckBox* box = createDigitBox(n, d);
            columnsLayout_->addWidget(box, DigitRow0 + d, FirstColumn + n - 1, Qt::AlignHCenter);
            box->show();
        }
    }
    for (int n = 5; n <= SelectionColumns; ++n) {
        for (int d = 0; d <= 9; ++d)
            chkNum_[n - 1][d]->hide();
    }
    for (int d = 1; d <= 9; ++d) {
        chkAll_X1_[d] = createSmallButton(ElementName(u"chkAll_X1", d), QStringLiteral("○"));
        chkAll_X2_[d] = createSmallButton(ElementName(u"chkAll_X2", d), QStringLiteral("Ｘ"));
        columnsLayout_->addWidget(chkAll_X1_[d], DigitRow0 + d, 0);
        columnsLayout_->addWidget(chkAll_X2_[d], DigitRow0 + d, 1);
        connect(chkAll_X1_[d], &QPushButton::clicked, this, [this, d] { setDigitRow(d, true); });
        connect(chkAll_X2_[d], &QPushButton::clicked, this, [this, d] { setDigitRow(d, false); });
        chkAll_X1_[d]->show();
        chkAll_X2_[d]->show();
    }
}

void SelectionPanel::fillStakeLists()
{
    for (int i = 0; i < PlayCount; ++i) {
        cboPlay_[i]->clear();
        for (const QStringView amount : AmountEntries)
            cboPlay_[i]->addItem(amount.toString());
        cboPlay_[i]->setCurrentIndex(0);
        cboPlay2_[i]->clear();
        for (const QStringView multiplier : MultiplierEntries)
            cboPlay2_[i]->addItem(multiplier.toString());
        cboPlay2_[i]->setCurrentIndex(0);
    }
}

Selection SelectionPanel::selection() const
{
    Selection s;
    for (int n = 1; n <= SelectionColumns; ++n) {
        for (int d = 0; d <= 9; ++d)
            s.tick(n, d, chkNum_[n - 1][d] && chkNum_[n - 1][d]->isChecked());
    }
    for (int i = 0; i < PlayCount; ++i) {
        s.plays[i] = chkPlay_[i]->isChecked();
        s.stakes[i] = cboPlay_[i]->currentIndex();
    }
    return s;
}

RememberedSelection SelectionPanel::remembered() const
{
    RememberedSelection state;
    state.selection = selection();
    for (int i = 0; i < PlayCount; ++i)
        state.multipliers[i] = cboPlay2_[i]->currentIndex();
    state.extraColumnsShown = !chkNum_[4][0]->isHidden();
    return state;
}

void SelectionPanel::restore(const RememberedSelection& state)
{
    for (int n = 1; n <= SelectionColumns; ++n) {
        for (int d = 0; d <= 9; ++d)
            chkNum_[n - 1][d]->setChecked(state.selection.isTicked(n, d));
    }
    for (int i = 0; i < PlayCount; ++i) {
        chkPlay_[i]->setChecked(state.selection.plays[i]);
        // The multiplier list sets the amount list; the amount itself comes after.
        cboPlay2_[i]->setCurrentIndex(state.multipliers[i]);
        cboPlay_[i]->setCurrentIndex(state.selection.stakes[i]);
    }
    if (state.extraColumnsShown == chkNum_[4][0]->isHidden())
        toggleExtraColumns();
}

void SelectionPanel::restorePlays(const Selection& selection)
{
    for (int i = 0; i < PlayCount; ++i) {
        chkPlay_[i]->setChecked(selection.plays[i]);
        cboPlay2_[i]->setCurrentIndex(selection.stakes[i]);
        cboPlay_[i]->setCurrentIndex(selection.stakes[i]);
    }
}

void SelectionPanel::clearSelection()
{
    for (QCheckBox* tick : chkPlay_)
        tick->setChecked(false);
    for (const auto& column : chkNum_) {
        for (QCheckBox* box : column) {
            if (box)
                box->setChecked(false);
        }
    }
}

void SelectionPanel::toggleExtraColumns()
{
    for (int n = 5; n <= SelectionColumns; ++n) {
        for (QCheckBox* box : chkNum_[n - 1])
            box->setHidden(!box->isHidden());
    }
}

void SelectionPanel::setDigitRow(int digit, bool on)
{
    for (int n = 1; n <= 4; ++n)
        chkNum_[n - 1][digit]->setChecked(on);
}

void SelectionPanel::setColumn(int index, bool on)
{
    if (index < 0 || index > 3)
        return;
    for (QCheckBox* box : chkNum_[index])
        box->setChecked(on);
}
