#include "records/draws/windows/frmWinners.h"

#include "records/RecordsFile.h"
#include "shell/ButtonRow.h"
#include "shell/CsvExport.h"
#include "shell/GridView.h"
#include "shell/LetterWidth.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmWinners::frmWinners(WindowServices& services, QWidget* parent)
    : QDialog(parent)
    , services_(services)
    , messages_(services.messages)
{
    setObjectName(QStringLiteral("frmWinners"));
    setWindowTitle(QStringLiteral("中獎查詢"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(createChoices());

    mfgWinners_ = new GridView(this);
    mfgWinners_->setObjectName(QStringLiteral("mfgWinners"));
    mfgWinners_->setGrid(grid_);
    // A long name gets the room the grid has free; a tooltip shows one cut off.
    mfgWinners_->setStretchColumn(1);
    layout->addWidget(mfgWinners_, 1);

    lblTotal_ = new QLabel(this);
    lblTotal_->setObjectName(QStringLiteral("lblTotal"));
    QFont totalFont = lblTotal_->font();
    totalFont.setBold(true);
    lblTotal_->setFont(totalFont);
    lblRules_ = new QLabel(this);
    lblRules_->setObjectName(QStringLiteral("lblRules"));
    lblRules_->setWordWrap(true);
    cmdCsv_ = CommandButton(QStringLiteral("匯出 CSV"), QStringLiteral("cmdCsv"), this, {110, 36});
    cmdCsv_->setEnabled(false);
    connect(cmdCsv_, &QPushButton::clicked, this, &frmWinners::cmdCsv_Click);
    QPushButton* exit = CommandButton(QStringLiteral("離開"), QStringLiteral("cmdExit"), this, {110, 36});
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTotal_);
    texts->addWidget(lblRules_);
    bottom->addLayout(texts, 1);
    bottom->addWidget(cmdCsv_, 0, Qt::AlignBottom);
    bottom->addWidget(exit, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    resize(900, 600);

    FillWinnersGrid(grid_, {});
    // Column widths in letters "W" of the window's font; the time stamp is the widest.
    static constexpr int letters[] = {6, 6, 12, 5, 5, 5, 7};
    for (int c = 0; c < grid_.cols(); ++c)
        grid_.setColWidth(c, LetterWidthTwips(*this, letters[c]));
    QString error;
    db_ = OpenRecords(services.programDir, &error, nullptr, services.subsystems.get<RecordsWait>().busyTimeoutMs);
    if (!db_) {
        messages_.ShowMessage(error);
        return;
    }
    const RecordsError read = ListDrawPeriods(*db_, draws_);
    if (read != RecordsError::None)
        messages_.ShowMessage(RecordsErrorMessage(read));
    for (const StoredDraw& draw : draws_)
        cboVou_->addItem(DrawEntryText(draw));
    connect(cboVou_, &QComboBox::currentIndexChanged, this, &frmWinners::drawChosen);
    connect(optScope_[1], &QRadioButton::toggled, this, &frmWinners::clearWinners);
    connect(txtCustom_No_, &QLineEdit::textChanged, this, &frmWinners::clearWinners);
    drawChosen(cboVou_->currentIndex());
}

frmWinners::~frmWinners()
{
    // The view goes before the grid it shows.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void frmWinners::done(int result)
{
    db_.reset();
    QDialog::done(result);
}

QWidget* frmWinners::createChoices()
{
    auto* part = new QWidget(this);
    auto* row = new QHBoxLayout(part);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);

    row->addWidget(new QLabel(QStringLiteral("開獎期數"), part));
    cboVou_ = new QComboBox(part);
    cboVou_->setObjectName(QStringLiteral("cboVou"));
    cboVou_->setMinimumContentsLength(22);
    row->addWidget(cboVou_);

    const QString captions[2] = {QStringLiteral("本期購買"), QStringLiteral("所有購買記錄")};
    for (int i = 0; i < 2; ++i) {
        optScope_[i] = new QRadioButton(captions[i], part);
        optScope_[i]->setObjectName(QStringLiteral("optScope_%1").arg(i));
        row->addWidget(optScope_[i]);
    }
    optScope_[0]->setChecked(true);

    row->addWidget(new QLabel(QStringLiteral("客戶編號"), part));
    txtCustom_No_ = new QLineEdit(part);
    txtCustom_No_->setObjectName(QStringLiteral("txtCustom_No"));
    txtCustom_No_->setPlaceholderText(QStringLiteral("全部客戶"));
    row->addWidget(txtCustom_No_);

    QPushButton* check = CommandButton(QStringLiteral("查詢"), QStringLiteral("cmdCheck"), part, {110, 36});
    connect(check, &QPushButton::clicked, this, &frmWinners::cmdCheck_Click);
    row->addWidget(check);
    row->addStretch(1);
    return part;
}

void frmWinners::drawChosen(int index)
{
    clearWinners();
    // The rules that a check of this draw uses.
    const auto i = static_cast<std::size_t>(index);
    lblRules_->setText(index >= 0 && i < draws_.size() ? RulesSummary(PrizeEraOf(draws_[i].number(), draws_[i].date))
                                                       : QString());
}

void frmWinners::clearWinners()
{
    check_ = {};
    checkedVouNo_.clear();
    FillWinnersGrid(grid_, {});
    lblTotal_->clear();
    cmdCsv_->setEnabled(false);
}

void frmWinners::cmdCheck_Click()
{
    if (!db_)
        return;
    const WinnersScope scope = optScope_[1]->isChecked() ? WinnersScope::AllPurchases : WinnersScope::ThisDraw;
    const int index = cboVou_->currentIndex();
    WinnersCheck check = CheckWinners(*db_, draws_, index < 0 ? draws_.size() : static_cast<std::size_t>(index), scope,
                                      txtCustom_No_->text());
    if (!check.refusal.isEmpty() || check.error != RecordsError::None) {
        clearWinners();
        messages_.ShowMessage(check.refusal.isEmpty() ? RecordsErrorMessage(check.error) : check.refusal);
        return;
    }
    check_ = std::move(check);
    checkedVouNo_ = draws_[static_cast<std::size_t>(index)].vouNo;
    FillWinnersGrid(grid_, check_.rows);
    lblTotal_->setText(WinnersTotalText(check_));
    lblRules_->setText(WinnersRulesText(check_));
    cmdCsv_->setEnabled(true);
}

void frmWinners::cmdCsv_Click()
{
    if (!cmdCsv_->isEnabled())
        return;
    ExportCsvFile(this, services_, QStringLiteral("中獎查詢-") + checkedVouNo_ + QStringLiteral(".csv"), WinnerCsvHeader(),
                  WinnerCsvRows(check_.rows));
}
