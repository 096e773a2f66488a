#include "analysis/windows/frmTrend.h"

#include "analysis/ReportPages.h"
#include "analysis/TrendChart.h"
#include "analysis/TrendTexts.h"
#include "analysis/windows/ChartView.h"
#include "analysis/windows/WindowParts.h"
#include "base/CsvText.h"
#include "records/RecordsFile.h"
#include "shell/CsvExport.h"
#include "shell/GridCellDelegate.h"
#include "shell/GridView.h"
#include "shell/LetterWidth.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringBuilder>
#include <QVBoxLayout>

frmTrend::frmTrend(WindowServices& services, QWidget* parent)
    : QDialog(parent)
    , services_(services)
    , grid_(std::make_unique<GridData>(2, TrendColumnCount(TrendView::Digits, 4), 1, 1))
{
    setObjectName(QStringLiteral("frmTrend"));
    setWindowTitle(QStringLiteral("走勢圖"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(createChoices());

    mfgTrend_ = new GridView(this);
    mfgTrend_->setObjectName(QStringLiteral("mfgTrend"));
    // The summary rows of the same grid, kept on screen under the draws.
    summary_ = new QTableView(this);
    summary_->setObjectName(QStringLiteral("mfgTrendSummary"));
    summary_->setItemDelegate(new GridCellDelegate(summary_));
    summary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summary_->setSelectionMode(QAbstractItemView::NoSelection);
    summary_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    summaryViewport_ = summary_->viewport();
    summaryViewport_->installEventFilter(this);
    summary_->horizontalHeader()->hide();
    summary_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary_->setFocusPolicy(Qt::NoFocus);
    connect(mfgTrend_->horizontalScrollBar(), &QScrollBar::valueChanged, summary_->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(mfgTrend_->horizontalHeader(), &QHeaderView::sectionResized, summary_,
            [this](int column, int, int width) { summary_->setColumnWidth(column, width); });
    auto* grids = new QVBoxLayout;
    grids->setSpacing(0);
    grids->addWidget(mfgTrend_, 1);
    grids->addWidget(summary_);
    layout->addLayout(grids, 3);

    picChart_ = new ChartView(this);
    picChart_->setObjectName(QStringLiteral("picChart"));
    picChart_->setMinimumHeight(170);
    picChart_->setDraw([this](QPainter& painter, const QRectF& area) { DrawTrendChart(painter, area, stats_); });
    layout->addWidget(picChart_, 1);

    lblDefinitions_ = new QLabel(this);
    lblDefinitions_->setObjectName(QStringLiteral("lblDefinitions"));
    lblDefinitions_->setWordWrap(true);
    layout->addWidget(lblDefinitions_);
    auto* note = new QLabel(QString::fromUtf16(TrendNote), this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #205080;"));
    layout->addWidget(note);
    resize(1240, 820);

    QString error;
    std::unique_ptr<RecordsDatabase> db =
        OpenRecords(services.programDir, &error, nullptr, services.subsystems.get<RecordsWait>().busyTimeoutMs);
    if (!db) {
        services.messages.ShowMessage(error);
        return;
    }
    connected_ = true;
    const RecordsError read = ReadDrawHistory(*db, history_);
    readFailed_ = read != RecordsError::None;
    if (readFailed_)
        services.messages.ShowMessage(RecordsErrorMessage(read));
    gameChosen();
    connect(cboGame_, &QComboBox::currentIndexChanged, this, &frmTrend::gameChosen);
    connect(cboRange_, &QComboBox::currentIndexChanged, this, &frmTrend::refresh);
    connect(optView_[0], &QRadioButton::toggled, this, &frmTrend::refresh);
}

frmTrend::~frmTrend()
{
    summaryViewport_->removeEventFilter(this);
    // The views go before the grid they show.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* frmTrend::createChoices()
{
    auto* part = new QWidget(this);
    auto* row = new QHBoxLayout(part);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    cboGame_ = new QComboBox(part);
    cboGame_->setObjectName(QStringLiteral("cboGame"));
    cboGame_->addItems({QStringLiteral("四星彩"), QStringLiteral("三星彩")});
    row->addWidget(cboGame_);
    cboRange_ = RangeChoice(part, TrendRanges, 2);
    row->addWidget(cboRange_);
    const QString captions[2] = {QStringLiteral("號碼分布"), QStringLiteral("屬性")};
    for (int i = 0; i < 2; ++i) {
        optView_[i] = new QRadioButton(captions[i], part);
        optView_[i]->setObjectName(QStringLiteral("optView_%1").arg(i));
        row->addWidget(optView_[i]);
    }
    optView_[0]->setChecked(true);
    row->addStretch(1);
    AddReportButtons(*row, *this, [this] { cmdCsv_Click(); }, [this] { cmdPdf_Click(); });
    return part;
}

Game frmTrend::game() const
{
    return cboGame_->currentIndex() == 1 ? Game::Star3 : Game::Star4;
}

TrendView frmTrend::view() const
{
    return optView_[1]->isChecked() ? TrendView::Attributes : TrendView::Digits;
}

int frmTrend::rangeCount() const
{
    return cboRange_->currentData().toInt();
}

void frmTrend::gameChosen()
{
    draws_ = GameDrawsOf(history_, game());
    refresh();
    // Draws that could not be read are not missing: the user has been told.
    if (draws_.values.empty() && !readFailed_)
        services_.messages.ShowMessage(QString::fromUtf16(NoDrawsMessage));
}

void frmTrend::refresh()
{
    const Game g = game();
    const int positions = GameDigits(g);
    stats_ = BuildTrendStats(draws_.values, positions, rangeCount());
    const int cols = TrendColumnCount(view(), positions);
    if (grid_->cols() != cols) {
        auto fresh = std::make_unique<GridData>(2, cols, 1, 1);
        mfgTrend_->setGrid(*fresh);
        grid_ = std::move(fresh);
    } else if (!mfgTrend_->gridModel()) {
        mfgTrend_->setGrid(*grid_);
    }
    if (summary_->model() != mfgTrend_->model())
        summary_->setModel(mfgTrend_->model());
    FillTrendGrid(*grid_, view(), history_, draws_, stats_);
    for (int c = 0; c < cols; ++c) {
        grid_->setColAlignment(c, Qt::AlignCenter);
        grid_->setColWidth(c, LetterWidthTwips(*this, c == 0 ? 6 : c == 1 ? 7 : c < TrendLeadColumns ? 4
                                                                  : view() == TrendView::Digits ? 2 : 5));
    }
    fixSummaryRows();
    lblDefinitions_->setText(TrendDefinitions(history_, g, static_cast<int>(draws_.values.size()), stats_.rows));
    picChart_->update();
    mfgTrend_->scrollToBottom();
}

void frmTrend::fixSummaryRows()
{
    const bool summary = view() == TrendView::Digits;
    const int rows = grid_->rows();
    const int first = summary ? TrendSummaryRow(*grid_) : rows;
    // Rows a narrower range hid as its summary are draws now.
    for (int r = grid_->fixedRows(); r < rows - 1; ++r)
        mfgTrend_->setRowHidden(r, r >= first);
    summary_->setVisible(summary);
    if (!summary)
        return;
    // The summary view shows the same model scrolled to its last rows: the
    // five summary rows, the trailing empty row hidden.
    summary_->setColumnHidden(0, true);
    summary_->setRowHidden(rows - 1, true);
    summary_->verticalHeader()->setDefaultSectionSize(mfgTrend_->verticalHeader()->defaultSectionSize());
    summary_->verticalHeader()->setFixedWidth(mfgTrend_->verticalHeader()->width());
    for (int c = 1; c < grid_->cols(); ++c)
        summary_->setColumnWidth(c, mfgTrend_->columnWidth(c));
    const int rowHeight = summary_->verticalHeader()->defaultSectionSize();
    summary_->setFixedHeight(rowHeight * TrendSummaryRows + 2 * summary_->frameWidth());
    summary_->scrollToBottom();
    summary_->horizontalScrollBar()->setValue(mfgTrend_->horizontalScrollBar()->value());
}

bool frmTrend::eventFilter(QObject* watched, QEvent* event)
{
    // The summary rows stay put: the wheel scrolls the draws instead.
    if (watched == summaryViewport_ && event->type() == QEvent::Wheel) {
        QApplication::sendEvent(mfgTrend_->viewport(), event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmTrend::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (summary_->isVisible())
        summary_->scrollToBottom();
}

QStringList frmTrend::heading() const
{
    QString span;
    if (stats_.rows > 0) {
        const auto row = [this](int index) {
            return history_.draws[static_cast<std::size_t>(draws_.rows[static_cast<std::size_t>(index)])].vouNo;
        };
        span = u"（" % row(stats_.first) % u" – " % row(stats_.first + stats_.rows - 1) % u"）";
    }
    return {u"走勢圖　" % GameName(game()) % u"　" % cboRange_->currentText() % span % u"　" %
                (view() == TrendView::Digits ? QStringLiteral("號碼分布") : QStringLiteral("屬性")),
            lblDefinitions_->text(), QString::fromUtf16(TrendNote)};
}

void frmTrend::cmdCsv_Click()
{
    const CsvTable table = TrendCsvTable(*grid_);
    ExportCsvFile(this, services_, QStringLiteral("走勢圖-") + GameName(game()).toString() + QStringLiteral(".csv"), table.header, table.rows);
}

void frmTrend::cmdPdf_Click()
{
    const QString path = ChoosePdfPath(this, services_, QStringLiteral("走勢圖-") + GameName(game()).toString() + QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    ReportPages report;
    report.heading = heading();
    report.grid = grid_.get();
    for (int c = 0; c < grid_->cols(); ++c)
        report.columnWidths.push_back(c == 0 ? 3.2 : c == 1 ? 3.4 : c < TrendLeadColumns ? 1.8 : 1.0);
    report.pictures.push_back(ReportPicture(QSize(2400, 1100), [this](QPainter& painter, const QRectF& area) {
        DrawTrendChart(painter, area, stats_);
    }));
    QString error;
    if (!WriteReportPdf(report, path, &error))
        services_.messages.ShowMessage(error);
}
