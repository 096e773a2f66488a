#include "records/windows/frmSave.h"

#include "base/Clock.h"
#include "records/CustomerRows.h"
#include "records/PurchaseBetList.h"
#include "records/PurchaseEntry.h"
#include "records/PurchaseRows.h"
#include "records/RecordsStatements.h"
#include "records/ledger/DayLimit.h"
#include "records/ledger/ShopCounter.h"
#include "records/SamePurchase.h"
#include "records/windows/NoticePanel.h"
#include "records/windows/CustomerWindow.h"
#include "shell/ButtonRow.h"
#include "shell/GridView.h"
#include "shell/LetterWidth.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

frmSave::frmSave(const ResultSet& results, const Selection& selection, WindowServices& services, QWidget* parent)
    : RecordsWindow(services, parent)
    , results_(results)
    , selection_(selection)
    , services_(services)
    , clock_(services.clock)
    , questions_(services.questions)
{
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(QStringLiteral("存檔"));
    createControls();

    SetupCustomerGrid();
    LoadCustomers();
}

frmSave::~frmSave() = default;

void frmSave::createControls()
{
    mfgCustom_H_ = new GridView(this);
    mfgCustom_H_->setObjectName(QStringLiteral("mfgCustom_H"));
    mfgCustom_H_->setGrid(customers_);
    // A long name gets the room the grid has free; a tooltip shows one cut off.
    mfgCustom_H_->setStretchColumn(1);
    mfgCustom_H_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Moving through the grid by keyboard changes the current row as a click
    // does.
    connect(mfgCustom_H_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // The view also moves its cursor on its own (when it takes
                // the focus, say); only a customer row counts.
                if (current.isValid() && current.row() >= 1 && current.row() <= customers_.itemCount())
                    customers_.setRow(current.row());
            });

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(12);
    const auto add = [&](const QString& name, const QString& caption, void (frmSave::*handler)()) {
        QPushButton* button = CommandButton(caption, name, this, {140, 44});
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    add(QStringLiteral("cmdCustom"), QStringLiteral("客戶資料維護"), &frmSave::cmdCustom_Click);
    add(QStringLiteral("cmdPrint"), QStringLiteral("存  檔"), &frmSave::cmdPrint_Click);
    cmdList_ = add(QStringLiteral("cmdList"), QStringLiteral("投注明細"), &frmSave::cmdList_Click);
    cmdCsv_ = add(QStringLiteral("cmdCsv"), QStringLiteral("匯出 CSV"), &frmSave::cmdCsv_Click);
    cmdList_->setEnabled(false);
    cmdCsv_->setEnabled(false);
    add(QStringLiteral("cmdCancel"), QStringLiteral("離  開"), &frmSave::reject);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(14);
    layout->addWidget(mfgCustom_H_, 1);
    layout->addLayout(buttons);

    picMsg_ = new NoticePanel(this);
    resize(680, 480);
}

void frmSave::SetupCustomerGrid()
{
    ::SetupCustomerGrid(customers_, LetterWidthTwips(*this, 15));
    customers_.setRow(0);
}

void frmSave::LoadCustomers()
{
    if (!loadCustomers(customers_))
        return;
    // The current row is the last customer written, or the header row.
    customers_.setRow(customers_.itemCount());
    if (customers_.row() > 0)
        mfgCustom_H_->setCurrentIndex(mfgCustom_H_->model()->index(customers_.row(), 0));
}

void frmSave::cmdCustom_Click()
{
    OpenCustomerWindow(this, services_, betLists_);
    disconnectRecords();
    SetupCustomerGrid();
    LoadCustomers();
    // Without a connection there is nothing to save to.
    if (!db())
        reject();
}

void frmSave::cmdPrint_Click()
{
    if (!db())
        return;
    // With no customers the current row is the header row.
    if (customers_.row() < customers_.fixedRows()) {
        messages().ShowMessage(QStringLiteral("請先新增客戶資料 !!"));
        return;
    }
    const QString number = customers_.textAt(customers_.row(), 0);
    if (number.isEmpty()) {
        messages().ShowMessage(QStringLiteral("請先選擇客戶 !!"));
        return;
    }
    if (!questions_.Ask(QStringLiteral("提示訊息"),
                        QStringLiteral("確定要將號碼組合資料存檔到 [") % number % QStringLiteral("] ?")))
        return;
    // The rows are read out of the result set once, for the questions and the save.
    Purchase purchase;
    {
        NoticeGuard notice(*picMsg_, *this);
        purchase = PurchaseFromResults(results_, selection_, number, clock_);
    }
    if (!differentOrConfirmed(purchase))
        return;

    // A customer with a daily limit is asked about a purchase that goes past it.
    QString limit;
    if (!succeeded(CustomerDayLimit(*db(), number, limit)))
        return;
    if (!limit.isEmpty()) {
        QString overLimit;
        if (!succeeded(DayLimitQuestion(*db(), purchase, overLimit)))
            return;
        if (!overLimit.isEmpty() && !questions_.Ask(QStringLiteral("提示訊息"), overLimit))
            return;
    }
    RecordsError failure = RecordsError::None;
    {
        NoticeGuard notice(*picMsg_, *this);
        // Stamped when it is saved, after the questions.
        purchase.salDate = SalDateText(clock_.now());
        purchase.counter = ReadCounterName(programDir());
        failure = SaveCustomerPurchase(*db(), purchase);
    }
    if (failure == RecordsError::None) {
        // The purchase just saved is what the bet list shows.
        saved_ = BetListFromResults(results_, selection_, SalDateTime(purchase.salDate));
        saved_.customerNo = number;
        saved_.customerName = customers_.textAt(customers_.row(), 1);
        cmdList_->setEnabled(true);
        cmdCsv_->setEnabled(true);
    }
    // A failed save has written nothing.
    if (failure == RecordsError::CustomerMissing)
        messages().ShowMessage(QStringLiteral("客戶 [") + number + QStringLiteral("] 已被刪除,\r\n資料未存檔 !"));
    else
        messages().ShowMessage(failure == RecordsError::None ? QStringLiteral("存檔完畢 !")
                                                             : RecordsErrorMessage(failure));
}

bool frmSave::differentOrConfirmed(const Purchase& purchase)
{
    QString stored;
    {
        NoticeGuard notice(*picMsg_, *this);
        if (!succeeded(FindSamePurchase(*db(), purchase, stored)))
            return false;
    }
    if (stored.isEmpty())
        return true;
    const QString name = customers_.textAt(customers_.row(), 1);
    return questions_.Ask(QStringLiteral("提示訊息"), QStringLiteral("這組投注已經存給 ") % purchase.customerNo % u' ' % name %
                                                         QStringLiteral(" (") % PurchaseTimeText(stored) %
                                                         QStringLiteral("),要再存一次嗎?"));
}

void frmSave::cmdList_Click()
{
    if (betLists_.show && cmdList_->isEnabled())
        betLists_.show(this, saved_);
}

void frmSave::cmdCsv_Click()
{
    if (betLists_.exportCsv && cmdCsv_->isEnabled())
        betLists_.exportCsv(this, saved_);
}
