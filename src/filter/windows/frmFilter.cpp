#include "filter/windows/frmFilter.h"

#include "combine/ResultSet.h"
#include "filter/DeletionMethods.h"
#include "filter/DeletionUndo.h"
#include "filter/windows/ConditionFrame.h"
#include "shell/ButtonRow.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmFilter::frmFilter(ResultSet& results, const Selection& selection, DeletionUndo& undo,
                     const FilterConditions& start, Messages& messages, QWidget* parent)
    : QDialog(parent)
    , results_(results)
    , selection_(selection)
    , undo_(undo)
    , messages_(messages)
{
    setObjectName(QStringLiteral("frmFilter"));
    setWindowTitle(QStringLiteral("條件刪除"));

    auto* groups = new QHBoxLayout;
    groups->setSpacing(12);
    for (int g = 0; g < ConditionGroupCount; ++g) {
        frames_[static_cast<std::size_t>(g)] = new ConditionFrame(g, this);
        connect(frames_[static_cast<std::size_t>(g)], &ConditionFrame::changed, this, &frmFilter::updateCount);
        groups->addWidget(frames_[static_cast<std::size_t>(g)]);
    }

    lblCount_ = new QLabel(this);
    lblCount_->setObjectName(QStringLiteral("lblCount"));
    QFont bigger = lblCount_->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.15);
    lblCount_->setFont(bigger);

    auto* buttons = new ButtonRow(this);
    connect(buttons->add(QStringLiteral("刪除"), QStringLiteral("cmdApply")), &QPushButton::clicked, this,
            &frmFilter::cmdApply_Click);
    connect(buttons->add(QStringLiteral("清除條件"), QStringLiteral("cmdClear")), &QPushButton::clicked, this,
            &frmFilter::cmdClear_Click);
    connect(buttons->add(QStringLiteral("取消"), QStringLiteral("cmdCancel")), &QPushButton::clicked, this,
            &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addLayout(groups);
    layout->addWidget(lblCount_);
    layout->addWidget(buttons);

    setConditions(start);
}

frmFilter::~frmFilter() = default;

FilterConditions frmFilter::conditions() const
{
    FilterConditions conditions;
    for (int g = 0; g < ConditionGroupCount; ++g)
        conditions.groups[static_cast<std::size_t>(g)] = frames_[static_cast<std::size_t>(g)]->conditions();
    return conditions;
}

void frmFilter::setConditions(const FilterConditions& conditions)
{
    for (int g = 0; g < ConditionGroupCount; ++g)
        frames_[static_cast<std::size_t>(g)]->setConditions(conditions.groups[static_cast<std::size_t>(g)]);
    updateCount();
}

void frmFilter::updateCount()
{
    lblCount_->setText(ConditionCountText(CountConditions(conditions(), results_, selection_)));
}

void frmFilter::cmdApply_Click()
{
    const FilterConditions now = conditions();
    if (const QString fault = ConditionsFault(now); !fault.isEmpty()) {
        messages_.ShowMessage(fault);
        return;
    }
    ResultSnapshot before(results_);
    // Deleting nothing leaves nothing to take back.
    if (ApplyConditions(now, results_, selection_).removed > 0)
        undo_.record(std::move(before));
    accept();
    messages_.ShowMessage(DeletionDoneMessage.toString());
}

void frmFilter::cmdClear_Click()
{
    setConditions(FilterConditions{});
}

bool OpenFilterWindow(QWidget* parent, WindowServices& services, ResultSet& results, const Selection& selection,
                      DeletionUndo& undo, FilterConditions& conditions)
{
    frmFilter window(results, selection, undo, conditions, services.messages, parent);
    if (window.exec() != QDialog::Accepted)
        return false;
    conditions = window.conditions();
    return true;
}
