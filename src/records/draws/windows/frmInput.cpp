#include "records/draws/windows/frmInput.h"

#include "records/RecordsStatements.h"
#include "records/draws/DrawActions.h"
#include "records/draws/windows/DigitLists.h"
#include "records/draws/windows/PeriodNumberField.h"
#include "shell/ButtonRow.h"
#include "shell/GridView.h"
#include "shell/LetterWidth.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmInput::frmInput(WindowServices& services, QWidget* parent)
    : RecordsWindow(services, parent)
{
    setObjectName(QStringLiteral("frmInput"));
    setWindowTitle(QStringLiteral("輸入開獎號碼"));
    createControls();

    // Load: the grid and lists, then the connection and the draws.
    SetupDrawGrid();
    LoadDraws();
}

frmInput::~frmInput() = default;

void frmInput::createControls()
{
    mfgNumeric_ = new GridView(this);
    mfgNumeric_->setObjectName(QStringLiteral("mfgNumeric"));
    mfgNumeric_->setGrid(draws_);
    mfgNumeric_->setMinimumWidth(440);
    connect(mfgNumeric_, &GridView::rowClicked, this, &frmInput::drawRowClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    layout->addWidget(mfgNumeric_, 1);
    layout->addWidget(createInputs());
    resize(800, 520);
}

QWidget* frmInput::createInputs()
{
    auto* part = new QWidget(this);
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* numberLabel = new QLabel(QStringLiteral("開獎期數"), part);
    numberLabel->setObjectName(QStringLiteral("Label1"));
    txtVou_No_ = new PeriodNumberField(part);
    column->addWidget(numberLabel);
    column->addWidget(txtVou_No_);
    column->addSpacing(6);

    cboCheck_ = new DigitLists(part);
    column->addWidget(cboCheck_);
    column->addSpacing(10);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(8);
    const auto add = [&](const QString& name, const QString& caption, int at, void (frmInput::*handler)()) {
        QPushButton* button = CommandButton(caption, name, part, {110, 36});
        buttons->addWidget(button, at / 2, at % 2);
        connect(button, &QPushButton::clicked, this, handler);
    };
    add(QStringLiteral("cmdAdd"), QStringLiteral("新增"), 0, &frmInput::cmdAdd_Click);
    add(QStringLiteral("cmdEdit"), QStringLiteral("修改"), 1, &frmInput::cmdEdit_Click);
    add(QStringLiteral("cmdDel"), QStringLiteral("刪除"), 2, &frmInput::cmdDel_Click);
    add(QStringLiteral("cmdExit"), QStringLiteral("離開"), 3, &frmInput::reject);
    column->addLayout(buttons);
    column->addStretch(1);
    return part;
}

void frmInput::SetupDrawGrid()
{
    ::SetupDrawGrid(draws_);
    const int width = LetterWidthTwips(*this, 6);
    for (int c = 0; c < draws_.cols(); ++c)
        draws_.setColWidth(c, c == 0 ? width * 3 / 2 : width);
    cboCheck_->reset();
}

void frmInput::LoadDraws()
{
    if (!connectRecords())
        return;
    std::vector<DrawRecord> list;
    if (!succeeded(DrawList(*db(), list)))
        return;
    FillDrawGrid(draws_, list);
}

void frmInput::drawRowClicked(int row)
{
    txtVou_No_->setText(draws_.textAt(row, 0));
    bool valid = true;
    cboCheck_->setTexts(DrawDigitsOfRow(draws_, row, &valid));
    if (!valid)
        messages().ShowMessage(QStringLiteral("此期開獎號碼不是 0 到 9 的數字,\r\n已改為 0,請重新選擇 !!"));
}

void frmInput::cmdAdd_Click()
{
    if (db())
        report(AddDrawResult(*db(), draws_, txtVou_No_->text(), cboCheck_->texts()));
}

void frmInput::cmdEdit_Click()
{
    if (db())
        report(EditDrawResult(*db(), draws_, txtVou_No_->text(), cboCheck_->texts()));
}

void frmInput::cmdDel_Click()
{
    if (db())
        report(DeleteDrawResult(*db(), draws_, txtVou_No_->text()));
}
