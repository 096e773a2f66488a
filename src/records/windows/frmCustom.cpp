#include "records/windows/frmCustom.h"

#include "records/CustomerActions.h"
#include "records/CustomerRows.h"
#include "records/PurchaseBetList.h"
#include "records/PurchaseEntry.h"
#include "records/RecordsStatements.h"
#include "records/ledger/DayLimit.h"
#include "records/ledger/windows/LedgerWindows.h"
#include "records/windows/NoticePanel.h"
#include "records/windows/PurchaseListBox.h"
#include "records/windows/PurchaseTabs.h"
#include "base/FieldKeys.h"
#include "shell/FilteredField.h"
#include "shell/ButtonRow.h"
#include "shell/GridView.h"
#include "shell/LetterWidth.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Runs an action on every key pressed in the watched control.
class KeyWatcher : public QObject {
public:
    KeyWatcher(QObject* parent, std::function<void()> onKey)
        : QObject(parent)
        , onKey_(std::move(onKey))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Text from an input method counts as typed keys too.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
            onKey_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onKey_;
};

} // namespace

frmCustom::frmCustom(WindowServices& services, QWidget* parent)
    : RecordsWindow(services, parent)
    , services_(services)
    , questions_(services.questions)
{
    setObjectName(QStringLiteral("frmCustom"));
    setWindowTitle(QStringLiteral("客戶資料維護"));
    createControls();

    // Load: the grids, then the connection and the customers.
    SetupGrids();
    ClearResultGrids();
    LoadCustomers();
}

frmCustom::~frmCustom() = default;

void frmCustom::createControls()
{
    mfgCustom_H_ = new GridView(this);
    mfgCustom_H_->setObjectName(QStringLiteral("mfgCustom_H"));
    mfgCustom_H_->setGrid(customers_);
    // A long name gets the room the grid has free; a tooltip shows one cut off.
    mfgCustom_H_->setStretchColumn(1);
    mfgCustom_H_->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(mfgCustom_H_, &GridView::rowClicked, this, &frmCustom::customerRowClicked);

    auto* recordLabel = new QLabel(QStringLiteral("購買記錄"), this);
    recordLabel->setObjectName(QStringLiteral("Label6"));
    lstRecord_ = new PurchaseListBox(this);
    lstRecord_->setMinimumWidth(230);
    connect(lstRecord_, &PurchaseListBox::buttonPressed, this, &frmCustom::purchaseListPressed);
    auto* records = new QVBoxLayout;
    records->addWidget(recordLabel);
    records->addWidget(lstRecord_, 1);
    // The bet list of the selected purchase, to hand over or take to a spreadsheet.
    auto* listButtons = new QHBoxLayout;
    for (const auto& [name, caption] : {std::pair{QStringLiteral("cmdList"), QStringLiteral("投注明細")}, std::pair{QStringLiteral("cmdCsv"), QStringLiteral("匯出 CSV")}}) {
        QPushButton* button = CommandButton(caption, name, this, {0, 38});
        listButtons->addWidget(button);
        const bool csv = name == QStringLiteral("cmdCsv");
        connect(button, &QPushButton::clicked, this, [this, csv] {
            const auto& action = csv ? betLists_.exportCsv : betLists_.show;
            if (!action)
                return;
            if (std::optional<BetList> list = selectedBetList())
                action(this, *list);
        });
    }
    records->addLayout(listButtons);

    // The tabs take the room left; their grids scroll when it is less than they show.
    SSTab1_ = new PurchaseTabs(purchases_, this);

    auto* customer = new QVBoxLayout;
    customer->setSpacing(16);
    customer->addWidget(createEditBoxes());
    customer->addWidget(createButtons());
    customer->addStretch(1);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(14);
    lower->addLayout(customer);
    lower->addLayout(records);
    lower->addWidget(SSTab1_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(mfgCustom_H_, 2);
    layout->addLayout(lower, 3);

    picMsg_ = new NoticePanel(this);
    resize(1300, 780);
}

QLineEdit* frmCustom::addEditBox(QWidget* box, const QString& name, const QString& caption, int row)
{
    auto* grid = static_cast<QGridLayout*>(box->layout());
    auto* label = new QLabel(caption, box);
    label->setObjectName(QStringLiteral("Label") + QString::number(row + 1));
    auto* edit = new QLineEdit(box);
    edit->setObjectName(name);
    edit->setMinimumWidth(150);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

QWidget* frmCustom::createEditBoxes()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(10);
    txtCustom_No_ = addEditBox(box, QStringLiteral("txtCustom_No"), QStringLiteral("客戶代號"), 0);
    txtCustom_Name_ = addEditBox(box, QStringLiteral("txtCustom_Name"), QStringLiteral("客戶姓名"), 1);
    txtTEL1_ = addEditBox(box, QStringLiteral("txtTEL1"), QStringLiteral("電 話 一"), 2);
    txtTEL2_ = addEditBox(box, QStringLiteral("txtTEL2"), QStringLiteral("電 話 二"), 3);
    txtMemo1_ = addEditBox(box, QStringLiteral("txtMemo1"), QStringLiteral("備    註"), 4);
    // The most the customer buys in a day, in 元; empty for no limit.
    txtLimit_ = addEditBox(box, QStringLiteral("txtLimit"), QStringLiteral("每日上限"), 5);
    FilteredField::apply(*txtLimit_, IsAsciiDigit, 9);
    grid->setRowStretch(6, 1);
    txtCustom_No_->installEventFilter(new KeyWatcher(this, [this] { lstRecord_->reset(QString()); }));
    return box;
}

QWidget* frmCustom::createButtons()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    int placed = 0;
    const auto add = [&](const QString& name, const QString& caption, void (frmCustom::*handler)()) {
        QPushButton* button = CommandButton(caption, name, box, {120, 38});
        grid->addWidget(button, placed / 2, placed % 2);
        ++placed;
        connect(button, &QPushButton::clicked, this, handler);
    };
    add(QStringLiteral("cmdAdd"), QStringLiteral("新增"), &frmCustom::cmdAdd_Click);
    add(QStringLiteral("cmdEdit"), QStringLiteral("修改"), &frmCustom::cmdEdit_Click);
    add(QStringLiteral("cmdDel"), QStringLiteral("刪除客戶資料"), &frmCustom::cmdDel_Click);
    add(QStringLiteral("cmdDelRecord"), QStringLiteral("刪除購買記錄"), &frmCustom::cmdDelRecord_Click);
    add(QStringLiteral("Command1"), QStringLiteral("客戶資料對獎"), &frmCustom::Command1_Click);
    add(QStringLiteral("cmdLedger"), QStringLiteral("帳務"), &frmCustom::cmdLedger_Click);
    add(QStringLiteral("cmdExit"), QStringLiteral("結束"), &frmCustom::reject);
    return box;
}

void frmCustom::SetupGrids()
{
    SetupCustomerGrid(customers_, LetterWidthTwips(*this, 10));
    ClearResultGrids();
}

void frmCustom::ClearResultGrids()
{
    purchases_.ClearResultGrids(SSTab1_->columnWidthTwips());
}

void frmCustom::LoadCustomers()
{
    loadCustomers(customers_);
}

CustomerFields frmCustom::editFields() const
{
    return {txtCustom_No_->text(), txtCustom_Name_->text(), txtTEL1_->text(), txtTEL2_->text(), txtMemo1_->text(),
            txtLimit_->text()};
}

bool frmCustom::newCustomerTyped() const
{
    const CustomerFields fields = editFields();
    const bool typed = std::any_of(fields.begin(), fields.end(), [](const QString& text) { return !text.isEmpty(); });
    return typed && (fields[0].isEmpty() || FindCustomerRow(customers_, fields[0]) < 0);
}

void frmCustom::reject()
{
    if (newCustomerTyped() &&
        !questions_.Ask(QStringLiteral("提示訊息"), QStringLiteral("新增的客戶資料尚未存檔,確定要離開嗎?")))
        return;
    RecordsWindow::reject();
}

void frmCustom::customerRowClicked(int row)
{
    const std::array<QLineEdit*, 5> boxes = {txtCustom_No_, txtCustom_Name_, txtTEL1_, txtTEL2_, txtMemo1_};
    for (int c = 0; c < 5; ++c)
        boxes[static_cast<std::size_t>(c)]->setText(customers_.textAt(row, c));
    // The limit is not in the grid: read as stored now.
    QString limit;
    if (db() && row >= customers_.fixedRows() && row < customers_.rows() - 1)
        succeeded(CustomerDayLimit(*db(), customers_.textAt(row, 0), limit));
    txtLimit_->setText(limit);
    LoadPurchaseList();
}

void frmCustom::LoadPurchaseList()
{
    const QString number = txtCustom_No_->text();
    lstRecord_->reset(number);
    if (!db())
        return;
    std::vector<PurchaseSummary> list;
    if (!succeeded(PurchaseList(*db(), number, list)))
        return;
    for (const PurchaseSummary& p : list) {
        if (!p.salDate.isEmpty())
            lstRecord_->addItem(PurchaseEntryText(p.salDate, p.rowCount));
    }
}

void frmCustom::purchaseListPressed(Qt::MouseButton button)
{
    NoticeGuard notice(*picMsg_, *this);
    if (button == Qt::LeftButton)
        ShowPurchase();
}

void frmCustom::ShowPurchase()
{
    ClearResultGrids();
    const QString number = lstRecord_->tag();
    const QString salDate = SalDateFromEntry(lstRecord_->selectedText());
    std::vector<StoredBet> rows;
    if (db() && !salDate.isEmpty())
        succeeded(PurchaseRows(*db(), number, salDate, rows));
    purchases_.ShowRows(rows);
    SSTab1_->showAmounts();
}

void frmCustom::cmdAdd_Click()
{
    if (db())
        report(AddCustomerRecord(*db(), customers_, editFields()));
}

void frmCustom::cmdEdit_Click()
{
    if (!db())
        return;
    const QString message = EditCustomerRecord(*db(), customers_, editFields());
    report(message);
    // The purchases stay the customer's: the list shows them again when
    // typing in the number box had emptied it.
    if (message.isEmpty() && lstRecord_->tag() != txtCustom_No_->text())
        LoadPurchaseList();
}

void frmCustom::cmdDel_Click()
{
    if (!db())
        return;
    bool confirmed = false;
    const QString message = DeleteCustomerRecord(*db(), customers_, editFields(), [&](const QString& question) {
        confirmed = questions_.Ask(QStringLiteral("提示訊息"), question);
        return confirmed;
    });
    report(message);
    if (!message.isEmpty() || !confirmed)
        return;
    // Nothing of the deleted customer stays on screen.
    for (QLineEdit* box : {txtCustom_No_, txtCustom_Name_, txtTEL1_, txtTEL2_, txtMemo1_, txtLimit_})
        box->clear();
    lstRecord_->reset(QString());
    ClearResultGrids();
}

void frmCustom::cmdDelRecord_Click()
{
    const QString entry = lstRecord_->selectedText();
    if (entry.trimmed().isEmpty())
        return;
    if (!questions_.Ask(QStringLiteral("提示訊息"), QStringLiteral("要將 ") % entry % QStringLiteral(" 資料移除 ?")))
        return;
    ClearResultGrids();
    if (!db() || !succeeded(DeletePurchase(*db(), lstRecord_->tag(), SalDateFromEntry(entry))))
        return;
    lstRecord_->removeSelected();
}

void frmCustom::cmdLedger_Click()
{
    // The customer chosen in the grid, or typed.
    if (txtCustom_No_->text().isEmpty()) {
        messages().ShowMessage(QStringLiteral("請先選擇客戶 !!"));
        return;
    }
    OpenLedgerWindow(this, services_, txtCustom_No_->text());
}

void frmCustom::Command1_Click()
{
    if (openPrizeCheck_)
        openPrizeCheck_(this);
}

std::optional<BetList> frmCustom::selectedBetList()
{
    if (!db())
        return std::nullopt;
    const QString entry = lstRecord_->selectedText();
    const QString number = lstRecord_->tag();
    const QString salDate = SalDateFromEntry(entry);
    std::vector<StoredBet> rows;
    if (!salDate.isEmpty() && !succeeded(PurchaseRows(*db(), number, salDate, rows)))
        return std::nullopt;
    // None chosen, or one deleted meanwhile (here or at another counter).
    if (rows.empty()) {
        messages().ShowMessage(QStringLiteral("請先選擇一筆購買記錄 !!"));
        return std::nullopt;
    }
    const int row = FindCustomerRow(customers_, number);
    const QString name = row >= 0 ? customers_.textAt(row, 1) : QString();
    return BetListFromStoredBets(rows, number, name, salDate);
}
