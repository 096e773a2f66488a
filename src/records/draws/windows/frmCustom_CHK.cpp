#include "records/draws/windows/frmCustom_CHK.h"

#include "records/CustomerRows.h"
#include "records/RecordsStatements.h"
#include "records/draws/PrizeCheck.h"
#include "records/draws/windows/DigitLists.h"
#include "shell/ButtonRow.h"
#include "shell/ControlNames.h"
#include "shell/GridView.h"
#include "shell/InfoBoxes.h"
#include "shell/LetterWidth.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption)
{
    return CommandButton(caption, name, parent, {110, 36});
}

} // namespace

frmCustom_CHK::frmCustom_CHK(WindowServices& services, QWidget* parent)
    : RecordsWindow(services, parent)
    , infoBoxes_(services.infoBoxes)
{
    setObjectName(QStringLiteral("frmCustom_CHK"));
    setWindowTitle(QStringLiteral("客戶資料對獎"));
    createControls();

    // Load: the lists, then the connection and the customers.
    SetupCheckWindow();
    LoadCustomers();
}

frmCustom_CHK::~frmCustom_CHK() = default;

void frmCustom_CHK::createControls()
{
    mfgCustom_H_ = new GridView(this);
    mfgCustom_H_->setObjectName(QStringLiteral("mfgCustom_H"));
    mfgCustom_H_->setGrid(customers_);
    // A long name gets the room the grid has free; a tooltip shows one cut off.
    mfgCustom_H_->setStretchColumn(1);
    connect(mfgCustom_H_, &GridView::rowClicked, this, &frmCustom_CHK::customerRowClicked);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(14);
    lower->addWidget(createCustomerPart());
    lower->addWidget(createCheckPart(), 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(mfgCustom_H_, 1);
    layout->addLayout(lower, 1);
    resize(1040, 700);
}

QWidget* frmCustom_CHK::createCustomerPart()
{
    auto* part = new QWidget(this);
    auto* grid = new QGridLayout(part);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(8);

    auto* numberLabel = new QLabel(QStringLiteral("客戶代號"), part);
    numberLabel->setObjectName(QStringLiteral("Label1"));
    txtCustom_No_ = new QLineEdit(part);
    txtCustom_No_->setObjectName(QStringLiteral("txtCustom_No"));
    auto* recordLabel = new QLabel(QStringLiteral("購買記錄"), part);
    recordLabel->setObjectName(QStringLiteral("Label2"));
    lstRecord_ = new QListWidget(part);
    lstRecord_->setObjectName(QStringLiteral("lstRecord"));
    lstRecord_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecord_->setMinimumWidth(230);

    grid->addWidget(numberLabel, 0, 0);
    grid->addWidget(txtCustom_No_, 0, 1);
    grid->addWidget(recordLabel, 1, 0, 1, 2);
    grid->addWidget(lstRecord_, 2, 0, 1, 2);
    grid->setRowStretch(2, 1);
    return part;
}

QWidget* frmCustom_CHK::createCheckPart()
{
    auto* part = new QWidget(this);

    auto* scope = new QGroupBox(part);
    scope->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QVBoxLayout(scope);
    static const QStringView captions[] = {u"單一客戶指定記錄", u"單一客戶所有記錄", u"所有客戶"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[i].toString(), scope);
        option->setObjectName(ElementName(u"Option1", i));
        options->addWidget(option);
        Option1_[static_cast<std::size_t>(i)] = option;
    }
    Option1_[0]->setChecked(true);

    cboCheck_ = new DigitLists(part);

    auto* cmdCheck2 = addButton(part, QStringLiteral("cmdCheck2"), QStringLiteral("比對"));
    connect(cmdCheck2, &QPushButton::clicked, this, &frmCustom_CHK::cmdCheck2_Click);
    auto* cmdExit = addButton(part, QStringLiteral("cmdExit"), QStringLiteral("離開"));
    connect(cmdExit, &QPushButton::clicked, this, &frmCustom_CHK::reject);

    lstCheck_ = new QListWidget(part);
    lstCheck_->setObjectName(QStringLiteral("lstCheck"));
    lstCheck_->setMinimumWidth(220);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdCheck2);
    buttons->addWidget(cmdExit);
    buttons->addStretch(1);

    auto* controls = new QVBoxLayout;
    controls->addWidget(scope);
    controls->addSpacing(8);
    controls->addWidget(cboCheck_);
    controls->addStretch(1);

    auto* row = new QHBoxLayout(part);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addLayout(controls);
    row->addLayout(buttons);
    row->addWidget(lstCheck_, 1);
    return part;
}

void frmCustom_CHK::SetupCheckWindow()
{
    SetupCustomerGrid(customers_, LetterWidthTwips(*this, 10));
    cboCheck_->reset();
}

void frmCustom_CHK::LoadCustomers()
{
    loadCustomers(customers_);
}

void frmCustom_CHK::customerRowClicked(int row)
{
    txtCustom_No_->setText(customers_.textAt(row, 0));
    LoadPurchaseList();
}

void frmCustom_CHK::LoadPurchaseList()
{
    lstRecord_->clear();
    if (!db())
        return;
    QStringList entries;
    if (succeeded(LoadPurchaseEntries(*db(), txtCustom_No_->text(), entries)))
        lstRecord_->addItems(entries);
}

void frmCustom_CHK::cmdCheck2_Click()
{
    lstCheck_->clear();
    if (!db())
        return;
    PrizeCheckRequest request;
    request.option = Option1_[0]->isChecked() ? CheckScopeOption::OnePurchase
        : Option1_[1]->isChecked()            ? CheckScopeOption::Customer
                                              : CheckScopeOption::AllCustomers;
    request.customerNo = txtCustom_No_->text();
    const QList<QListWidgetItem*> selected = lstRecord_->selectedItems();
    request.selectedEntry = selected.isEmpty() ? QString() : selected.front()->text();
    request.entryCount = lstRecord_->count();
    request.draw = cboCheck_->digits();

    const PrizeCheckOutcome outcome = RunPrizeCheck(*db(), request);
    if (outcome.refusal != PrizeCheckRefusal::None) {
        infoBoxes_.Inform(QStringLiteral("提示訊息"), PrizeCheckRefusalMessage(outcome.refusal));
        return;
    }
    if (!succeeded(outcome.error))
        return;
    lstCheck_->addItems(outcome.lines);
    lstCheck_->addItems(outcome.rules);
}
