#include "records/ledger/windows/frmDaily.h"

#include "base/Clock.h"
#include "base/CsvText.h"
#include "print/BetListSettings.h"
#include "print/windows/SlipJobs.h"
#include "records/ledger/DailyReportPdf.h"
#include "shell/ButtonRow.h"
#include "shell/CsvExport.h"
#include "shell/GridView.h"
#include "shell/LetterWidth.h"
#include "shell/Messages.h"
#include "shell/ReplaceQuestion.h"
#include "shell/WindowServices.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

frmDaily::frmDaily(WindowServices& services, QWidget* parent)
    : RecordsWindow(services, parent)
    , services_(services)
{
    setObjectName(QStringLiteral("frmDaily"));
    setWindowTitle(QStringLiteral("日報表"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    auto* range = new QHBoxLayout;
    range->setSpacing(10);
    const QString today = services.clock.now().date().toString(QStringLiteral("yyyy-MM-dd"));
    const auto addDate = [&](const QString& name, const QString& caption) {
        range->addWidget(new QLabel(caption, this));
        auto* field = new QLineEdit(today, this);
        field->setObjectName(name);
        field->setInputMask(QStringLiteral("0000-00-00"));
        field->setMinimumWidth(120);
        range->addWidget(field);
        return field;
    };
    txtFrom_ = addDate(QStringLiteral("txtFrom"), QStringLiteral("日期"));
    txtTo_ = addDate(QStringLiteral("txtTo"), QStringLiteral("至"));
    QPushButton* cmdFind = CommandButton(QStringLiteral("查詢"), QStringLiteral("cmdFind"), this, {110, 36});
    connect(cmdFind, &QPushButton::clicked, this, &frmDaily::cmdFind_Click);
    range->addWidget(cmdFind);
    range->addSpacing(20);
    const QString captions[3] = {QStringLiteral("依日期"), QStringLiteral("依客戶"), QStringLiteral("依櫃台")};
    for (int i = 0; i < 3; ++i) {
        optBy_[i] = new QRadioButton(captions[i], this);
        optBy_[i]->setObjectName(QStringLiteral("optBy_%1").arg(i));
        range->addWidget(optBy_[i]);
        connect(optBy_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                regroup();
        });
    }
    optBy_[0]->setChecked(true);
    range->addStretch(1);
    layout->addLayout(range);

    mfgDaily_ = new GridView(this);
    mfgDaily_->setObjectName(QStringLiteral("mfgDaily"));
    mfgDaily_->setGrid(grid_);
    layout->addWidget(mfgDaily_, 1);

    auto* buttons = new ButtonRow(this);
    connect(buttons->add(QStringLiteral("存成 PDF"), QStringLiteral("cmdPdf")), &QPushButton::clicked, this,
            &frmDaily::cmdPdf_Click);
    connect(buttons->add(QStringLiteral("匯出 CSV"), QStringLiteral("cmdCsv")), &QPushButton::clicked, this,
            &frmDaily::cmdCsv_Click);
    connect(buttons->add(QStringLiteral("離開"), QStringLiteral("cmdExit")), &QPushButton::clicked, this,
            &frmDaily::reject);
    layout->addWidget(buttons);
    resize(900, 600);

    FillDailyGrid(grid_, report_);
    static constexpr int letters[] = {8, 6, 7, 6, 7, 7, 7};
    for (int c = 0; c < grid_.cols(); ++c)
        grid_.setColWidth(c, LetterWidthTwips(*this, letters[c]));
    connectRecords();
}

frmDaily::~frmDaily()
{
    // The view goes before the grid it shows.
    delete mfgDaily_;
}

DailyGrouping frmDaily::grouping() const
{
    return optBy_[2]->isChecked() ? DailyGrouping::ByCounter
        : optBy_[1]->isChecked()  ? DailyGrouping::ByCustomer
                                  : DailyGrouping::ByDate;
}

void frmDaily::cmdFind_Click()
{
    if (!db())
        return;
    const QDate from = DailyDate(txtFrom_->text());
    const QDate to = DailyDate(txtTo_->text());
    if (const QString refusal = DailyRangeRefusal(from, to); !refusal.isEmpty()) {
        messages().ShowMessage(refusal);
        return;
    }
    read_ = false;
    sums_ = {};
    if (succeeded(ReadDailySums(*db(), from, to, sums_)))
        read_ = true;
    regroup();
}

void frmDaily::regroup()
{
    report_ = GroupDailySums(sums_, grouping());
    FillDailyGrid(grid_, report_);
}

QString frmDaily::fileName(const QString& suffix) const
{
    const QString from = sums_.from.toString(QStringLiteral("yyyyMMdd"));
    const QString to = sums_.to.toString(QStringLiteral("yyyyMMdd"));
    return QStringLiteral("日報表-") + from + (from == to ? QString() : u'-' + to) + suffix;
}

void frmDaily::cmdPdf_Click()
{
    if (!read_) {
        messages().ShowMessage(QStringLiteral("請先查詢 !!"));
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString chosen = AskPdfPath(services_.files, this, QDir(folder).filePath(fileName(QStringLiteral(".pdf"))));
    const QString path = WithPdfSuffix(chosen);
    if (path.isEmpty() || !MayReplaceFile(services_.questions, QStringLiteral("存成 PDF"), chosen, path))
        return;
    QString error;
    const DailyReportTitle title{ReadShopName(services_.programDir), sums_.from, sums_.to};
    if (!WriteDailyReportPdf(report_, title, path, &error))
        messages().ShowMessage(error);
}

void frmDaily::cmdCsv_Click()
{
    if (!read_) {
        messages().ShowMessage(QStringLiteral("請先查詢 !!"));
        return;
    }
    const CsvTable table = CsvTableOfGrid(grid_);
    ExportCsvFile(this, services_, fileName(QStringLiteral(".csv")), table.header, table.rows);
}
