#include "filter/windows/ConditionFrame.h"

#include "combine/PlayTypes.h"
#include "shell/ControlNames.h"
#include "shell/FilteredField.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QLabel* rowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A row of controls placed left to right in one grid cell.
QHBoxLayout* cellRow(QGridLayout* grid, int row)
{
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    grid->addLayout(line, row, 1);
    return line;
}

} // namespace

ConditionFrame::ConditionFrame(int group, QWidget* parent)
    : QGroupBox(ConditionGroupCaptions[static_cast<std::size_t>(group)].toString(), parent)
    , digits_(ConditionGroupDigits(group))
{
    setObjectName(group == 0 ? QStringLiteral("fraStar4") : QStringLiteral("fraStar3"));
    const QString digits = QString::number(digits_);
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    int row = 0;
    const auto range = [&](const QString& caption, QLineEdit* low, QLineEdit* high, int limit) {
        grid->addWidget(rowLabel(caption, this), row, 0);
        QHBoxLayout* line = cellRow(grid, row++);
        line->addWidget(low);
        line->addWidget(new QLabel(QStringLiteral("～"), this));
        line->addWidget(high);
        line->addWidget(new QLabel(u"(0–" % QString::number(limit) % u')', this));
        line->addStretch(1);
    };
    const int rangeWidth = fieldWidth(4);
    txtSumMin_ = addField(ElementName(u"txtSumMin", group), SumFieldLength, IsAsciiDigit, rangeWidth);
    txtSumMax_ = addField(ElementName(u"txtSumMax", group), SumFieldLength, IsAsciiDigit, rangeWidth);
    range(QStringLiteral("和值"), txtSumMin_, txtSumMax_, ConditionGroupMaxSum(group));
    txtSpanMin_ = addField(ElementName(u"txtSpanMin", group), SpanFieldLength, IsAsciiDigit, rangeWidth);
    txtSpanMax_ = addField(ElementName(u"txtSpanMax", group), SpanFieldLength, IsAsciiDigit, rangeWidth);
    range(QStringLiteral("跨度"), txtSpanMin_, txtSpanMax_, 9);

    std::vector<QString> counts;
    for (int n = 0; n <= digits_; ++n)
        counts.push_back(QString::number(n));
    grid->addWidget(rowLabel(QStringLiteral("奇數個數"), this), row, 0);
    chkOdd_ = addBoxes(grid, row++, u"chkOdd" % digits, counts);
    grid->addWidget(rowLabel(QStringLiteral("大數個數"), this), row, 0);
    chkBig_ = addBoxes(grid, row++, u"chkBig" % digits, counts);

    txtRoads_ = addField(ElementName(u"txtRoads", group), RoadsFieldLength, IsRoadsChar, fieldWidth(18));
    txtRoads_->setPlaceholderText(group == 0 ? QStringLiteral("例：2:1:1,1:2:1") : QStringLiteral("例：1:1:1,2:1:0"));
    grid->addWidget(rowLabel(QStringLiteral("012路"), this), row, 0);
    grid->addWidget(txtRoads_, row++, 1);

    std::vector<QString> forms;
    for (int f = 0; f < ConditionFormCount(group); ++f)
        forms.push_back(group == 0 ? FourDigitForms[static_cast<std::size_t>(f)].toString()
                                   : ThreeDigitForms[static_cast<std::size_t>(f)].toString());
    grid->addWidget(rowLabel(QStringLiteral("形態"), this), row, 0);
    chkForm_ = addBoxes(grid, row++, u"chkForm" % digits, forms);

    txtMust_ = addField(ElementName(u"txtMust", group), DigitsFieldLength, IsAsciiDigit, fieldWidth(12));
    optMustAny_ = new QRadioButton(QStringLiteral("含任一"), this);
    optMustAny_->setObjectName(ElementName(u"optMustAny", group));
    optMustAll_ = new QRadioButton(QStringLiteral("全含"), this);
    optMustAll_->setObjectName(ElementName(u"optMustAll", group));
    auto* mustChoice = new QButtonGroup(this);
    mustChoice->addButton(optMustAny_);
    mustChoice->addButton(optMustAll_);
    optMustAny_->setChecked(true);
    connect(optMustAll_, &QRadioButton::toggled, this, &ConditionFrame::changed);
    grid->addWidget(rowLabel(QStringLiteral("膽碼"), this), row, 0);
    QHBoxLayout* mustLine = cellRow(grid, row++);
    mustLine->addWidget(txtMust_);
    mustLine->addWidget(optMustAny_);
    mustLine->addWidget(optMustAll_);
    mustLine->addStretch(1);

    grid->addWidget(rowLabel(QStringLiteral("殺號"), this), row, 0);
    auto* kills = new QGridLayout;
    kills->setHorizontalSpacing(8);
    for (int p = 0; p < digits_; ++p) {
        QLineEdit* kill =
            addField(ElementName(QString(u"txtKill" % digits), p), DigitsFieldLength, IsAsciiDigit, fieldWidth(12));
        kills->addWidget(new QLabel(DigitColumnHeaders[static_cast<std::size_t>(p)].toString(), this), p / 2,
                         (p % 2) * 2);
        kills->addWidget(kill, p / 2, (p % 2) * 2 + 1);
        txtKill_.push_back(kill);
    }
    grid->addLayout(kills, row++, 1);

    chkNoRun_ = new QCheckBox(QStringLiteral("不要連號"), this);
    chkNoRun_->setObjectName(ElementName(u"chkNoRun", group));
    connect(chkNoRun_, &QCheckBox::toggled, this, &ConditionFrame::changed);
    grid->addWidget(rowLabel(QStringLiteral("連號"), this), row, 0);
    grid->addWidget(chkNoRun_, row++, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
}

int ConditionFrame::fieldWidth(int characters) const
{
    return fontMetrics().horizontalAdvance(QString(characters, u'0')) + 16;
}

QLineEdit* ConditionFrame::addField(const QString& name, int maxLength, FieldCharRule takes, int width)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    FilteredField::apply(*field, takes, maxLength);
    field->setFixedWidth(width);
    connect(field, &QLineEdit::textChanged, this, &ConditionFrame::changed);
    return field;
}

std::vector<QCheckBox*> ConditionFrame::addBoxes(QGridLayout* grid, int row, const QString& array,
                                                 const std::vector<QString>& captions)
{
    std::vector<QCheckBox*> boxes;
    QHBoxLayout* line = cellRow(grid, row);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* box = new QCheckBox(captions[i], this);
        box->setObjectName(ElementName(array, static_cast<int>(i)));
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &ConditionFrame::changed);
        line->addWidget(box);
        boxes.push_back(box);
    }
    line->addStretch(1);
    return boxes;
}

BetConditions ConditionFrame::conditions() const
{
    BetConditions c;
    c.sumMin = txtSumMin_->text();
    c.sumMax = txtSumMax_->text();
    c.spanMin = txtSpanMin_->text();
    c.spanMax = txtSpanMax_->text();
    for (std::size_t i = 0; i < chkOdd_.size(); ++i) {
        c.oddCounts[i] = chkOdd_[i]->isChecked();
        c.bigCounts[i] = chkBig_[i]->isChecked();
    }
    c.roads = txtRoads_->text();
    for (std::size_t i = 0; i < chkForm_.size(); ++i)
        c.forms[i] = chkForm_[i]->isChecked();
    c.must = txtMust_->text();
    c.mustAll = optMustAll_->isChecked();
    for (std::size_t p = 0; p < txtKill_.size(); ++p)
        c.kill[p] = txtKill_[p]->text();
    c.noRun = chkNoRun_->isChecked();
    return c;
}

void ConditionFrame::setConditions(const BetConditions& c)
{
    // One change signal for the lot: the window counts once afterwards.
    const QSignalBlocker quiet(this);
    txtSumMin_->setText(c.sumMin);
    txtSumMax_->setText(c.sumMax);
    txtSpanMin_->setText(c.spanMin);
    txtSpanMax_->setText(c.spanMax);
    for (std::size_t i = 0; i < chkOdd_.size(); ++i) {
        chkOdd_[i]->setChecked(c.oddCounts[i]);
        chkBig_[i]->setChecked(c.bigCounts[i]);
    }
    txtRoads_->setText(c.roads);
    for (std::size_t i = 0; i < chkForm_.size(); ++i)
        chkForm_[i]->setChecked(c.forms[i]);
    txtMust_->setText(c.must);
    (c.mustAll ? optMustAll_ : optMustAny_)->setChecked(true);
    for (std::size_t p = 0; p < txtKill_.size(); ++p)
        txtKill_[p]->setText(c.kill[p]);
    chkNoRun_->setChecked(c.noRun);
}
