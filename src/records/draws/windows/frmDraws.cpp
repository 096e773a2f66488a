#include "records/draws/windows/frmDraws.h"

#include "analysis/windows/AnalysisWindows.h"

#include "records/RecordsFile.h"
#include "records/draws/windows/PeriodNumberField.h"
#include "records/import/DrawDate.h"
#include "records/import/windows/DrawImportAction.h"
#include "shell/ButtonRow.h"
#include "shell/FilteredField.h"
#include "shell/GridView.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmDraws::frmDraws(WindowServices& services, QWidget* parent)
    : QDialog(parent)
    , services_(services)
    , messages_(services.messages)
{
    setObjectName(QStringLiteral("frmDraws"));
    setWindowTitle(QStringLiteral("開獎結果"));
    setModal(true);

    mfgDraws_ = new GridView(this);
    mfgDraws_->setObjectName(QStringLiteral("mfgDraws"));
    mfgDraws_->setGrid(grid_);
    mfgDraws_->setMinimumWidth(460);
    connect(mfgDraws_, &GridView::rowClicked, this, &frmDraws::rowClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    layout->addWidget(mfgDraws_, 1);
    layout->addWidget(createInputs());
    resize(820, 520);

    QString error;
    db_ = OpenRecords(services.programDir, &error, nullptr, services.subsystems.get<RecordsWait>().busyTimeoutMs);
    if (!db_) {
        messages_.ShowMessage(error);
        return;
    }
    LoadDraws(true);
}

frmDraws::~frmDraws()
{
    // The view goes before the grid it shows.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void frmDraws::done(int result)
{
    db_.reset();
    QDialog::done(result);
}

QWidget* frmDraws::createInputs()
{
    auto* part = new QWidget(this);
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* form = new QFormLayout;
    form->setSpacing(8);
    const auto field = [&](QLineEdit* edit, const QString& name, const QString& label, int maxLength) {
        edit->setObjectName(name);
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        form->addRow(new QLabel(label, part), edit);
        return edit;
    };
    txtVou_No_ = new PeriodNumberField(part);
    field(txtVou_No_, QStringLiteral("txtVou_No"), QStringLiteral("開獎期數"), 0);
    txtDate_ = field(new QLineEdit(part), QStringLiteral("txtDate"), QStringLiteral("開獎日期"), 10);
    txtDate_->setPlaceholderText(QStringLiteral("yyyy-MM-dd"));
    txtStar4_ = field(new QLineEdit(part), QStringLiteral("txtStar4"), QStringLiteral("四星彩"), 4);
    txtStar3_ = field(new QLineEdit(part), QStringLiteral("txtStar3"), QStringLiteral("三星彩"), 3);
    // The digit fields take digits only, as the period number does.
    FilteredField::apply(*txtStar4_, IsAsciiDigit, 4);
    FilteredField::apply(*txtStar3_, IsAsciiDigit, 3);
    column->addLayout(form);
    column->addSpacing(10);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(8);
    int at = 0;
    const auto add = [&](const QString& name, const QString& caption) {
        QPushButton* button = CommandButton(caption, name, part, {110, 36});
        buttons->addWidget(button, at / 2, at % 2);
        ++at;
        return button;
    };
    connect(add(QStringLiteral("cmdAdd"), QStringLiteral("新增")), &QPushButton::clicked, this,
            [this] { run(AddDrawPeriod); });
    connect(add(QStringLiteral("cmdEdit"), QStringLiteral("修改")), &QPushButton::clicked, this,
            [this] { run(EditDrawPeriod); });
    connect(add(QStringLiteral("cmdDel"), QStringLiteral("刪除")), &QPushButton::clicked, this,
            [this] { run(DeleteDrawPeriodOf); });
    connect(add(QStringLiteral("cmdImport"), QStringLiteral("匯入開獎檔")), &QPushButton::clicked, this,
            &frmDraws::importResults);
    connect(add(QStringLiteral("cmdTrend"), QStringLiteral("走勢圖")), &QPushButton::clicked, this,
            [this] { OpenTrendWindow(this, services_); });
    connect(add(QStringLiteral("cmdExit"), QStringLiteral("離開")), &QPushButton::clicked, this, &QDialog::reject);
    column->addLayout(buttons);
    column->addStretch(1);
    return part;
}

void frmDraws::LoadDraws(bool reportFaults)
{
    const RecordsError read = ListDrawPeriods(*db_, draws_);
    if (read != RecordsError::None) {
        messages_.ShowMessage(RecordsErrorMessage(read));
        return;
    }
    FillDrawsGrid(grid_, draws_);
    if (!reportFaults)
        return;
    for (const StoredDraw& draw : draws_)
        if (!draw.fits()) {
            messages_.ShowMessage(DrawFaultMessage(draw));
            break;
        }
}

void frmDraws::rowClicked(int row)
{
    const DrawFields shown = DrawFieldsOfRow(grid_, row);
    txtVou_No_->setText(shown.vouNo);
    txtDate_->setText(shown.date);
    txtStar4_->setText(shown.star4);
    txtStar3_->setText(shown.star3);
    const auto index = static_cast<std::size_t>(row - 1);
    if (row >= 1 && index < draws_.size() && !draws_[index].fits())
        messages_.ShowMessage(DrawFaultMessage(draws_[index]));
}

DrawFields frmDraws::fields() const
{
    // The date in any form of the results files (2027/01/05, 2027-1-5, 116/01/05)
    // is stored as yyyy-MM-dd; another text is checked as typed.
    return {txtVou_No_->text(), StoredDrawDateText(txtDate_->text()), txtStar4_->text(), txtStar3_->text()};
}

void frmDraws::run(QString (*action)(RecordsDatabase&, const DrawFields&))
{
    if (!db_)
        return;
    const QString message = action(*db_, fields());
    if (!message.isEmpty()) {
        messages_.ShowMessage(message);
        return;
    }
    LoadDraws(false);
}

void frmDraws::importResults()
{
    if (db_ && RunDrawImport(this, *db_, services_))
        LoadDraws(false);
}
