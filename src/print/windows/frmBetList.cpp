#include "print/windows/frmBetList.h"

#include "print/PdfFile.h"

#include "base/Clock.h"
#include "print/BetListSettings.h"
#include "print/Printer.h"
#include "print/PrinterFactory.h"
#include "print/windows/BetListPageView.h"
#include "print/windows/SlipJobs.h"
#include "print/windows/SystemPrinter.h"
#include "shell/ButtonRow.h"
#include "shell/ControlNames.h"
#include "shell/Messages.h"
#include "shell/ReplaceQuestion.h"
#include "shell/WindowServices.h"

#include <QButtonGroup>
#include <QEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

constexpr double TwipsPerPoint = 20;

QString suggestedPath(const QDateTime& time)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("投注明細-") + time.toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                                 QStringLiteral(".pdf"));
}

} // namespace

SheetPrinterFactory ChosenSheetPrinter(const QString& programDir, const QString& documentName)
{
    return [programDir, documentName](const QPageLayout& sheet, QString& error) -> std::shared_ptr<Printer> {
        std::shared_ptr<SystemPrinter> printer = OpenChosenPrinter(programDir, &error, documentName);
        if (printer)
            printer->setPageLayout(sheet);
        return printer;
    };
}

frmBetList::frmBetList(BetList list, WindowServices& services, SheetPrinterFactory printers, QWidget* parent)
    : QDialog(parent)
    , list_(std::move(list))
    , services_(services)
    , printers_(printers ? std::move(printers) : ChosenSheetPrinter(services.programDir))
    , paper_(ReadBetListPaper(services.programDir))
{
    setObjectName(QStringLiteral("frmBetList"));
    setWindowTitle(QStringLiteral("投注明細"));
    setModal(true);

    auto* top = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    const std::array<QString, 2> captions = {QStringLiteral("A4"), QStringLiteral("80 mm 捲筒紙")};
    for (int i = 0; i < 2; ++i) {
        optPaper_[static_cast<std::size_t>(i)] = new QRadioButton(captions[static_cast<std::size_t>(i)], this);
        optPaper_[static_cast<std::size_t>(i)]->setObjectName(ElementName(u"optPaper", i));
        group->addButton(optPaper_[static_cast<std::size_t>(i)], i);
        top->addWidget(optPaper_[static_cast<std::size_t>(i)]);
    }
    optPaper_[paper_ == BetListPaper::A4 ? 0 : 1]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { setPaper(id == 0 ? BetListPaper::A4 : BetListPaper::Roll80); });
    top->addStretch(1);
    cmdPrev_ = new QPushButton(QStringLiteral("上一頁"), this);
    cmdPrev_->setObjectName(QStringLiteral("cmdPrev"));
    lblPage_ = new QLabel(this);
    lblPage_->setObjectName(QStringLiteral("lblPage"));
    cmdNext_ = new QPushButton(QStringLiteral("下一頁"), this);
    cmdNext_->setObjectName(QStringLiteral("cmdNext"));
    top->addWidget(cmdPrev_);
    top->addWidget(lblPage_);
    top->addWidget(cmdNext_);
    connect(cmdPrev_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrollPreview"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    picPreview_ = new BetListPageView;
    scroll_->setWidget(picPreview_);
    scroll_->viewport()->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const auto add = [&](const QString& name, const QString& caption) {
        QPushButton* button = CommandButton(caption, name, this, {120, 40});
        buttons->addWidget(button);
        return button;
    };
    connect(add(QStringLiteral("cmdPrint"), QStringLiteral("列  印")), &QPushButton::clicked, this,
            &frmBetList::cmdPrint_Click);
    connect(add(QStringLiteral("cmdPdf"), QStringLiteral("存成 PDF")), &QPushButton::clicked, this,
            &frmBetList::cmdPdf_Click);
    connect(add(QStringLiteral("cmdCancel"), QStringLiteral("離  開")), &QPushButton::clicked, this,
            &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scroll_, 1);
    layout->addLayout(buttons);
    resize(760, 860);
    layOut();
}

frmBetList::~frmBetList() = default;

void frmBetList::setPaper(BetListPaper paper)
{
    optPaper_[paper == BetListPaper::A4 ? 0 : 1]->setChecked(true);
    if (paper == paper_)
        return;
    paper_ = paper;
    layOut();
}

void frmBetList::layOut()
{
    sheet_ = BetListPageLayout(paper_, list_);
    const QRectF drawable = sheet_.paintRect(QPageLayout::Point);
    pages_ = LayOutBetList(list_, paper_, drawable.width() * TwipsPerPoint, drawable.height() * TwipsPerPoint);
    page_ = 0;
    showPage(0);
}

void frmBetList::showPage(int page)
{
    page_ = std::clamp(page, 0, std::max(0, pageCount() - 1));
    lblPage_->setText(QStringLiteral("第 ") + QString::number(page_ + 1) + QStringLiteral(" / ") +
                      QString::number(pageCount()) + QStringLiteral(" 頁"));
    cmdPrev_->setEnabled(page_ > 0);
    cmdNext_->setEnabled(page_ + 1 < pageCount());
    picPreview_->setSheetWidth(sheetWidth());
    picPreview_->show(&pages_, sheet_, page_);
    scroll_->verticalScrollBar()->setValue(0);
}

int frmBetList::sheetWidth() const
{
    const int room = std::max(200, scroll_->viewport()->width() - 24);
    return paper_ == BetListPaper::A4 ? room : std::min(room, 420);
}

bool frmBetList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && picPreview_->width() != sheetWidth())
        picPreview_->setSheetWidth(sheetWidth());
    return QDialog::eventFilter(watched, event);
}

void frmBetList::cmdPrint_Click()
{
    QString error;
    const std::shared_ptr<Printer> printer = printers_ ? printers_(sheet_, error) : nullptr;
    if (!printer) {
        services_.messages.ShowMessage(error.isEmpty() ? NoPrinterMessage() : error);
        return;
    }
    SaveBetListPaper(services_.programDir, paper_);
    // Laid out on the sheet the printer reports, which is the one asked for.
    const std::vector<BetListPage> pages = LayOutBetList(list_, paper_, printer->width(), printer->height());
    if (!PrintBetList(pages, *printer)) {
        services_.messages.ShowMessage(PrintFailedMessage(printer->error()));
        return;
    }
    services_.messages.ShowMessage(
        SheetsSentMessage(static_cast<int>(pages.size()), QStringLiteral("投注明細"), printer->name()));
}

void frmBetList::cmdPdf_Click()
{
    const QString chosen = services_.files.saveFile(this, QStringLiteral("存成 PDF"), suggestedPath(services_.clock.now()),
                                                    QStringLiteral("PDF 檔 (*.pdf)"));
    const QString path = WithPdfSuffix(chosen);
    if (path.isEmpty() || !MayReplaceFile(services_.questions, QStringLiteral("存成 PDF"), chosen, path))
        return;
    SaveBetListPaper(services_.programDir, paper_);
    QString error;
    services_.messages.ShowMessage(WriteBetListPdf(list_, paper_, path, &error) ? PdfSavedMessage(path) : error);
}
