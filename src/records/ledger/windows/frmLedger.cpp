#include "records/ledger/windows/frmLedger.h"

#include "base/Clock.h"
#include "base/CsvText.h"
#include "base/FieldKeys.h"
#include "records/RecordsStatements.h"
#include "records/ledger/LedgerActions.h"
#include "records/ledger/ShopCounter.h"
#include "shell/ButtonRow.h"
#include "shell/CsvExport.h"
#include "shell/FilteredField.h"
#include "shell/GridView.h"
#include "shell/LetterWidth.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLedger::frmLedger(WindowServices& services, const QString& customerNo, QWidget* parent)
    : RecordsWindow(services, parent)
    , services_(services)
    , questions_(services.questions)
    , clock_(services.clock)
    , counter_(ReadCounterName(services.programDir))
{
    setObjectName(QStringLiteral("frmLedger"));
    setWindowTitle(QStringLiteral("帳務"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(QStringLiteral("客戶代號"), this));
    txtCustom_No_ = new QLineEdit(customerNo, this);
    txtCustom_No_->setObjectName(QStringLiteral("txtCustom_No"));
    txtCustom_No_->setMinimumWidth(150);
    find->addWidget(txtCustom_No_);
    QPushButton* cmdFind = CommandButton(QStringLiteral("查詢"), QStringLiteral("cmdFind"), this, {110, 36});
    connect(cmdFind, &QPushButton::clicked, this, &frmLedger::cmdFind_Click);
    find->addWidget(cmdFind);
    lblName_ = new QLabel(this);
    lblName_->setObjectName(QStringLiteral("lblName"));
    find->addWidget(lblName_, 1);
    layout->addLayout(find);

    mfgLedger_ = new GridView(this);
    mfgLedger_->setObjectName(QStringLiteral("mfgLedger"));
    mfgLedger_->setGrid(grid_);
    layout->addWidget(mfgLedger_, 1);

    lblBalance_ = new QLabel(this);
    lblBalance_->setObjectName(QStringLiteral("lblBalance"));
    QFont bold = lblBalance_->font();
    bold.setBold(true);
    lblBalance_->setFont(bold);
    layout->addWidget(lblBalance_);
    layout->addWidget(createInputs());
    resize(980, 640);

    clearLedger();
    static constexpr int letters[] = {12, 4, 7, 7, 7, 16};
    for (int c = 0; c < grid_.cols(); ++c)
        grid_.setColWidth(c, LetterWidthTwips(*this, letters[c]));
    if (!connectRecords())
        return;
    if (!customerNo.isEmpty())
        cmdFind_Click();
    // Another number typed: what is shown (and what 收款 and 派彩 write to)
    // is no longer that customer's until 查詢.
    connect(txtCustom_No_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!shown_.isEmpty() && text != shown_)
            clearLedger();
    });
}

frmLedger::~frmLedger()
{
    // The view goes before the grid it shows.
    delete mfgLedger_;
}

QWidget* frmLedger::createInputs()
{
    auto* part = new QWidget(this);
    auto* row = new QHBoxLayout(part);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new QLabel(QStringLiteral("金額"), part));
    txtAmount_ = new QLineEdit(part);
    txtAmount_->setObjectName(QStringLiteral("txtAmount"));
    txtAmount_->setMaximumWidth(120);
    FilteredField::apply(*txtAmount_, IsAsciiDigit, 8);
    row->addWidget(txtAmount_);
    row->addWidget(new QLabel(QStringLiteral("備註"), part));
    txtNote_ = new QLineEdit(part);
    txtNote_->setObjectName(QStringLiteral("txtNote"));
    txtNote_->setMaxLength(MaxLedgerNote);
    txtNote_->setMinimumWidth(220);
    row->addWidget(txtNote_, 1);
    // The entry takes back an earlier one of its kind: written with the other sign.
    chkCorrect_ = new QCheckBox(QStringLiteral("更正"), part);
    chkCorrect_->setObjectName(QStringLiteral("chkCorrect"));
    row->addWidget(chkCorrect_);

    auto* buttons = new ButtonRow(part);
    connect(buttons->add(QStringLiteral("收款"), QStringLiteral("cmdPay")), &QPushButton::clicked, this,
            &frmLedger::cmdPay_Click);
    connect(buttons->add(QStringLiteral("派彩"), QStringLiteral("cmdPayout")), &QPushButton::clicked, this,
            &frmLedger::cmdPayout_Click);
    connect(buttons->add(QStringLiteral("匯出 CSV"), QStringLiteral("cmdCsv")), &QPushButton::clicked, this,
            &frmLedger::cmdCsv_Click);
    connect(buttons->add(QStringLiteral("離開"), QStringLiteral("cmdExit")), &QPushButton::clicked, this,
            &frmLedger::reject);
    row->addWidget(buttons);
    return part;
}

void frmLedger::clearLedger()
{
    shown_.clear();
    FillLedgerGrid(grid_, {});
    lblName_->clear();
    lblBalance_->clear();
}

void frmLedger::cmdFind_Click()
{
    clearLedger();
    if (!db())
        return;
    const QString number = txtCustom_No_->text();
    if (number.isEmpty()) {
        messages().ShowMessage(QString::fromUtf16(NoCustomerMessage));
        return;
    }
    std::vector<CustomerRecord> customers;
    if (!succeeded(CustomerList(*db(), customers)))
        return;
    const auto found = std::find_if(customers.begin(), customers.end(),
                                    [&](const CustomerRecord& c) { return c.number == number; });
    if (found == customers.end()) {
        messages().ShowMessage(QStringLiteral("客戶編號不存在 !!"));
        return;
    }
    shown_ = number;
    lblName_->setText(found->name);
    showLedger();
}

void frmLedger::showLedger()
{
    CustomerLedger ledger;
    if (!succeeded(ReadCustomerLedger(*db(), shown_, ledger)))
        return;
    FillLedgerGrid(grid_, ledger);
    lblBalance_->setText(LedgerBalanceText(ledger));
    // The newest line in view.
    mfgLedger_->scrollToBottom();
}

void frmLedger::record(LedgerKind kind)
{
    if (!db())
        return;
    const LedgerRequest request{shown_,   kind,           txtAmount_->text(), txtNote_->text(), chkCorrect_->isChecked(),
                                counter_, clock_.now()};
    const QString message = RecordLedgerRequest(*db(), request, [this](const QString& question) {
        return questions_.Ask(QStringLiteral("提示訊息"), question);
    });
    // What other counters wrote meanwhile shows too.
    if (!shown_.isEmpty())
        showLedger();
    if (!message.isEmpty()) {
        messages().ShowMessage(message);
        return;
    }
    txtAmount_->clear();
    txtNote_->clear();
    chkCorrect_->setChecked(false);
}

void frmLedger::cmdCsv_Click()
{
    if (shown_.isEmpty()) {
        messages().ShowMessage(QString::fromUtf16(NoCustomerMessage));
        return;
    }
    const CsvTable table = CsvTableOfGrid(grid_);
    ExportCsvFile(this, services_, QStringLiteral("帳務-") + shown_ + QStringLiteral(".csv"), table.header, table.rows);
}
