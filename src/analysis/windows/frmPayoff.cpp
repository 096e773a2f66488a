#include "analysis/windows/frmPayoff.h"

#include "analysis/PayoffCharts.h"
#include "analysis/PayoffTexts.h"
#include "analysis/ReportPages.h"
#include "analysis/TrendTexts.h"
#include "analysis/windows/ChartView.h"
#include "analysis/windows/WindowParts.h"
#include "base/CsvText.h"
#include "records/RecordsFile.h"
#include "shell/CsvExport.h"
#include "shell/GridView.h"
#include "shell/LetterWidth.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStringBuilder>
#include <QTabWidget>
#include <QVBoxLayout>

#include <iterator>

namespace {

// The widths of the backtest grid's columns, in letters: on screen and in the PDF.
constexpr int BacktestLetters[BacktestColumns] = {6, 7, 4, 4, 5, 6, 7};

QLabel* label(QWidget* parent, const QString& name, bool bold = false)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    if (bold) {
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    return l;
}

} // namespace

frmPayoff::frmPayoff(WindowServices& services, const PayoffBets& bets, QWidget* parent)
    : QDialog(parent)
    , services_(services)
    , bets_(bets)
    , payoff_(SetPayoffOf(bets))
    , payoffGrid_(2, PayoffColumns, 1, 0)
    , backtestGrid_(2, BacktestColumns, 1, 1)
{
    setObjectName(QStringLiteral("frmPayoff"));
    setWindowTitle(QStringLiteral("中獎分析"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabsPayoff"));
    tabs_->addTab(createPayoffTab(), QStringLiteral("每期分布"));
    tabs_->addTab(createBacktestTab(), QStringLiteral("歷史回測"));
    layout->addWidget(tabs_, 1);

    auto* bottom = new QHBoxLayout;
    QLabel* note = label(this, QStringLiteral("lblNote"));
    note->setText(QString::fromUtf16(PayoffNote));
    note->setStyleSheet(QStringLiteral("color: #205080;"));
    bottom->addWidget(note, 1);
    AddReportButtons(*bottom, *this, [this] { cmdCsv_Click(); }, [this] { cmdPdf_Click(); });
    layout->addLayout(bottom);
    resize(1100, 780);

    static constexpr int payoffLetters[] = {9, 8, 8};
    for (int c = 0; c < PayoffColumns; ++c) {
        payoffGrid_.setColWidth(c, LetterWidthTwips(*this, payoffLetters[c]));
        payoffGrid_.setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < BacktestColumns; ++c) {
        backtestGrid_.setColWidth(c, LetterWidthTwips(*this, BacktestLetters[c]));
        backtestGrid_.setColAlignment(c, c < 4 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    }

    QString error;
    if (std::unique_ptr<RecordsDatabase> db =
            OpenRecords(services.programDir, &error, nullptr, services.subsystems.get<RecordsWait>().busyTimeoutMs)) {
        const RecordsError read = ReadDrawHistory(*db, history_);
        if (read != RecordsError::None)
            recordsProblem_ = RecordsErrorMessage(read);
    } else {
        recordsProblem_ = error;
    }
    if (recordsProblem_.isEmpty() && history_.draws.empty())
        recordsProblem_ = QString::fromUtf16(NoDrawsMessage);
    showPayoff();
    showBacktest();
    connect(optGame_[0], &QRadioButton::toggled, this, &frmPayoff::showPayoff);
    connect(optGame_[1], &QRadioButton::toggled, this, &frmPayoff::showPayoff);
    connect(cboRange_, &QComboBox::currentIndexChanged, this, &frmPayoff::showBacktest);
}

frmPayoff::~frmPayoff()
{
    // The views go before the grids they show.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* frmPayoff::createPayoffTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabPayoff"));
    auto* layout = new QVBoxLayout(page);
    auto* options = new QHBoxLayout;
    const QString captions[3] = {QStringLiteral("合計"), QStringLiteral("四星彩"), QStringLiteral("三星彩")};
    for (int i = 0; i < 3; ++i) {
        optGame_[i] = new QRadioButton(captions[i], page);
        optGame_[i]->setObjectName(QStringLiteral("optGame_%1").arg(i));
        options->addWidget(optGame_[i]);
    }
    optGame_[0]->setChecked(true);
    optGame_[1]->setEnabled(!bets_.star4.empty());
    optGame_[2]->setEnabled(!bets_.star3.empty());
    options->addStretch(1);
    layout->addLayout(options);
    lblCost_ = label(page, QStringLiteral("lblCost"), true);
    lblChance_ = label(page, QStringLiteral("lblChance"));
    lblExpected_ = label(page, QStringLiteral("lblExpected"));
    lblRange_ = label(page, QStringLiteral("lblRange"));
    QLabel* unsold = label(page, QStringLiteral("lblUnsold"));
    unsold->setText(UnsoldBetsText(bets_));
    unsold->setVisible(!unsold->text().isEmpty());
    for (QLabel* l : {lblCost_, lblChance_, lblExpected_, lblRange_, unsold})
        layout->addWidget(l);
    auto* row = new QHBoxLayout;
    mfgPayoff_ = new GridView(page);
    mfgPayoff_->setObjectName(QStringLiteral("mfgPayoff"));
    mfgPayoff_->setGrid(payoffGrid_);
    mfgPayoff_->setMinimumWidth(LetterWidthTwips(*this, 27) * logicalDpiX() / 1440);
    row->addWidget(mfgPayoff_);
    picHistogram_ = new ChartView(page);
    picHistogram_->setObjectName(QStringLiteral("picHistogram"));
    picHistogram_->setMinimumSize(360, 260);
    picHistogram_->setDraw([this](QPainter& painter, const QRectF& area) {
        DrawPayoffHistogram(painter, area, chosenDistribution(), summary_.cost, summary_.expected);
    });
    row->addWidget(picHistogram_, 1);
    layout->addLayout(row, 1);
    return page;
}

QWidget* frmPayoff::createBacktestTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabBacktest"));
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    cboRange_ = RangeChoice(page, BacktestRanges, 1);
    top->addWidget(cboRange_);
    lblBacktestRules_ = label(page, QStringLiteral("lblBacktestRules"));
    top->addWidget(lblBacktestRules_, 1);
    layout->addLayout(top);
    lblBacktestTotal_ = label(page, QStringLiteral("lblBacktestTotal"), true);
    lblBaseline_ = label(page, QStringLiteral("lblBaseline"));
    layout->addWidget(lblBacktestTotal_);
    layout->addWidget(lblBaseline_);
    auto* row = new QHBoxLayout;
    mfgBacktest_ = new GridView(page);
    mfgBacktest_->setObjectName(QStringLiteral("mfgBacktest"));
    mfgBacktest_->setGrid(backtestGrid_);
    mfgBacktest_->setMinimumWidth(LetterWidthTwips(*this, 42) * logicalDpiX() / 1440);
    row->addWidget(mfgBacktest_);
    picBacktest_ = new ChartView(page);
    picBacktest_->setObjectName(QStringLiteral("picBacktest"));
    picBacktest_->setMinimumSize(300, 260);
    picBacktest_->setDraw([this](QPainter& painter, const QRectF& area) { DrawBacktestChart(painter, area, backtest_); });
    row->addWidget(picBacktest_, 1);
    layout->addLayout(row, 1);
    return page;
}

const PrizeDistribution& frmPayoff::chosenDistribution() const
{
    return optGame_[1]->isChecked() ? payoff_.dist4 : optGame_[2]->isChecked() ? payoff_.dist3 : payoff_.total;
}

long long frmPayoff::chosenCost() const
{
    return optGame_[1]->isChecked() ? payoff_.star4.cost : optGame_[2]->isChecked() ? payoff_.star3.cost : payoff_.cost();
}

QString frmPayoff::chosenName() const
{
    return optGame_[1]->isChecked() ? QStringLiteral("四星彩") : optGame_[2]->isChecked() ? QStringLiteral("三星彩")
                                                                                       : QStringLiteral("合計");
}

void frmPayoff::showPayoff()
{
    summary_ = SummaryOf(chosenDistribution(), chosenCost());
    lblCost_->setText(CostText(summary_));
    lblChance_->setText(ChanceText(summary_));
    lblExpected_->setText(ExpectedText(summary_));
    lblRange_->setText(RangeText(summary_));
    FillPayoffGrid(payoffGrid_, chosenDistribution());
    picHistogram_->update();
}

void frmPayoff::showBacktest()
{
    if (!recordsProblem_.isEmpty()) {
        backtest_ = {};
        FillBacktestGrid(backtestGrid_, history_, backtest_);
        lblBacktestTotal_->setText(recordsProblem_);
        lblBaseline_->clear();
        lblBacktestRules_->clear();
        picBacktest_->update();
        return;
    }
    backtest_ = RunBacktest(history_, cboRange_->currentData().toInt(), payoff_);
    FillBacktestGrid(backtestGrid_, history_, backtest_);
    lblBacktestTotal_->setText(BacktestTotalText(backtest_));
    lblBaseline_->setText(BaselineText(backtest_));
    lblBacktestRules_->setText(BacktestRulesText(backtest_));
    picBacktest_->update();
    mfgBacktest_->scrollToBottom();
}

bool frmPayoff::backtestShown() const
{
    return tabs_->currentIndex() == 1;
}

void frmPayoff::cmdCsv_Click()
{
    const GridData& grid = backtestShown() ? backtestGrid_ : payoffGrid_;
    const CsvTable table = CsvTableOfGrid(grid);
    ExportCsvFile(this, services_,
                  backtestShown() ? QStringLiteral("中獎分析-歷史回測.csv") : QStringLiteral("中獎分析-每期分布.csv"),
                  table.header, table.rows);
}

void frmPayoff::cmdPdf_Click()
{
    const bool backtest = backtestShown();
    const QString path = ChoosePdfPath(
        this, services_, backtest ? QStringLiteral("中獎分析-歷史回測.pdf") : QStringLiteral("中獎分析-每期分布.pdf"));
    if (path.isEmpty())
        return;
    ReportPages report;
    if (backtest) {
        report.heading = {u"中獎分析　歷史回測　" % cboRange_->currentText(), lblBacktestTotal_->text(),
                          lblBaseline_->text(), lblBacktestRules_->text(), QString::fromUtf16(PayoffNote)};
        report.grid = &backtestGrid_;
        report.columnWidths.assign(std::begin(BacktestLetters), std::end(BacktestLetters));
        report.pictures.push_back(ReportPicture(QSize(2400, 1100), [this](QPainter& painter, const QRectF& area) {
            DrawBacktestChart(painter, area, backtest_);
        }));
    } else {
        report.heading = {u"中獎分析　每期分布　" % chosenName(), lblCost_->text(), lblChance_->text(),
                          lblExpected_->text(), lblRange_->text(), UnsoldBetsText(bets_), QString::fromUtf16(PayoffNote)};
        report.grid = &payoffGrid_;
        report.columnWidths = {1, 1, 1};
        report.pictures.push_back(ReportPicture(QSize(2400, 1100), [this](QPainter& painter, const QRectF& area) {
            DrawPayoffHistogram(painter, area, chosenDistribution(), summary_.cost, summary_.expected);
        }));
    }
    QString error;
    if (!WriteReportPdf(report, path, &error))
        services_.messages.ShowMessage(error);
}
