#include "print/windows/frmSlipPreview.h"

#include "combine/PlayTypes.h"
#include "print/SlipPlan.h"
#include "print/windows/SlipPageView.h"
#include "shell/ButtonRow.h"
#include "shell/DiscardUserInput.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Room left around the sheet inside the view, in pixels.
constexpr int SheetMargin = 12;
// One notch of a mouse wheel.
constexpr int WheelStep = 120;

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent)
{
    QPushButton* button = CommandButton(caption, name, parent);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

frmSlipPreview::frmSlipPreview(std::unique_ptr<SlipRun> run, const QString& summary, const QPageLayout& layout,
                               WindowServices& services, QWidget* parent)
    : QDialog(parent)
    , run_(std::move(run))
    , messages_(services.messages)
    , printers_(services.subsystems.get<PrinterFactory>())
{
    setObjectName(QStringLiteral("frmSlipPreview"));
    setWindowTitle(QStringLiteral("投注單預覽"));
    setModal(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    column->addWidget(createNavigation());

    picView_ = new QScrollArea(this);
    picView_->setObjectName(QStringLiteral("picView"));
    picView_->setAlignment(Qt::AlignCenter);
    picView_->setBackgroundRole(QPalette::Dark);
    picView_->setWidgetResizable(false);
    picPage_ = new SlipPageView(*run_, layout);
    picView_->setWidget(picPage_);
    picView_->installEventFilter(this);
    picView_->viewport()->installEventFilter(this);
    column->addWidget(picView_, 1);
    column->addWidget(createButtons(summary));

    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    resize(std::min(760, screen.width() - 40), std::min(960, screen.height() - 60));
    setFocusPolicy(Qt::StrongFocus);
    updatePageLabels();
    applyZoom();
}

frmSlipPreview::~frmSlipPreview() = default;

QWidget* frmSlipPreview::createNavigation()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    cmdFirst_ = Button(QStringLiteral("cmdFirst"), QStringLiteral("第一頁"), row);
    cmdPrevious_ = Button(QStringLiteral("cmdPrevious"), QStringLiteral("上一頁"), row);
    cmdNext_ = Button(QStringLiteral("cmdNext"), QStringLiteral("下一頁"), row);
    cmdLast_ = Button(QStringLiteral("cmdLast"), QStringLiteral("最後頁"), row);
    lblPage_ = new QLabel(row);
    lblPage_->setObjectName(QStringLiteral("lblPage"));
    lblPage_->setMinimumWidth(140);
    lblPage_->setAlignment(Qt::AlignCenter);
    lblPlay_ = new QLabel(row);
    lblPlay_->setObjectName(QStringLiteral("lblPlay"));
    lblPlay_->setMinimumWidth(70);
    cmdFitPage_ = Button(QStringLiteral("cmdFitPage"), QStringLiteral("整頁"), row);
    cmdFitWidth_ = Button(QStringLiteral("cmdFitWidth"), QStringLiteral("頁寬"), row);
    for (QWidget* w :
         {static_cast<QWidget*>(cmdFirst_), static_cast<QWidget*>(cmdPrevious_), static_cast<QWidget*>(lblPage_),
          static_cast<QWidget*>(cmdNext_), static_cast<QWidget*>(cmdLast_), static_cast<QWidget*>(lblPlay_)})
        line->addWidget(w);
    line->addStretch(1);
    line->addWidget(cmdFitPage_);
    line->addWidget(cmdFitWidth_);

    connect(cmdFirst_, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(cmdPrevious_, &QPushButton::clicked, this, [this] { showPage(page() - 1); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { showPage(page() + 1); });
    connect(cmdLast_, &QPushButton::clicked, this, [this] { showPage(run_->pageCount() - 1); });
    connect(cmdFitPage_, &QPushButton::clicked, this, [this] { setZoom(Zoom::WholePage); });
    connect(cmdFitWidth_, &QPushButton::clicked, this, [this] { setZoom(Zoom::PageWidth); });
    return row;
}

QWidget* frmSlipPreview::createButtons(const QString& summary)
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(16);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    lblSummary_ = new QLabel(summary, row);
    lblSummary_->setObjectName(QStringLiteral("lblSummary"));
    texts->addWidget(lblSummary_);
    lblEdge_ = new QLabel(QStringLiteral("紅色虛線是印表機能印到的範圍，線外的黑點可能印不出來"), row);
    lblEdge_->setObjectName(QStringLiteral("lblEdge"));
    lblEdge_->setVisible(picPage_->hasMargins());
    texts->addWidget(lblEdge_);
    line->addLayout(texts, 1);
    cmdPrint_ = Button(QStringLiteral("cmdPrint"), QStringLiteral("列  印"), row);
    cmdCancel_ = Button(QStringLiteral("cmdCancel"), QStringLiteral("離  開"), row);
    for (QPushButton* button : {cmdPrint_, cmdCancel_}) {
        button->setMinimumSize(110, 38);
        line->addWidget(button);
    }
    connect(cmdPrint_, &QPushButton::clicked, this, &frmSlipPreview::cmdPrint_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

int frmSlipPreview::page() const
{
    return picPage_->page();
}

void frmSlipPreview::showPage(int page)
{
    picPage_->setPage(page);
    updatePageLabels();
}

void frmSlipPreview::updatePageLabels()
{
    const int count = run_->pageCount();
    const int shown = count == 0 ? 0 : page() + 1;
    lblPage_->setText(QStringLiteral("第 %1 / %2 頁").arg(shown).arg(count));
    lblPlay_->setText(count == 0 ? QString() : PlayTypes[run_->playOf(run_->locate(page()).document)].name.toString());
    cmdFirst_->setEnabled(page() > 0);
    cmdPrevious_->setEnabled(page() > 0);
    cmdNext_->setEnabled(page() + 1 < count);
    cmdLast_->setEnabled(page() + 1 < count);
    cmdPrint_->setEnabled(count > 0 && !printing_);
}

void frmSlipPreview::setZoom(Zoom zoom)
{
    zoom_ = zoom;
    applyZoom();
}

void frmSlipPreview::applyZoom()
{
    const QSizeF sheet = picPage_->sheetTwips();
    const QSize room = picView_->maximumViewportSize() - QSize(2 * SheetMargin, 2 * SheetMargin);
    double scale = std::max(1, room.width()) / sheet.width();
    if (zoom_ == Zoom::WholePage)
        scale = std::min(scale, std::max(1, room.height()) / sheet.height());
    else if (sheet.height() * scale > room.height()) // a scroll bar takes room from the width
        scale = std::max(1, room.width() - picView_->verticalScrollBar()->sizeHint().width()) / sheet.width();
    picPage_->setScale(scale);
}

bool frmSlipPreview::turnByKey(int key)
{
    switch (key) {
    case Qt::Key_PageDown:
        showPage(page() + 1);
        return true;
    case Qt::Key_PageUp:
        showPage(page() - 1);
        return true;
    case Qt::Key_Home:
        showPage(0);
        return true;
    case Qt::Key_End:
        showPage(run_->pageCount() - 1);
        return true;
    default:
        return false;
    }
}

bool frmSlipPreview::turnByWheel(int delta)
{
    // The wheel scrolls the sheet while it can; at the sheet's end it turns
    // the page, a notch at a time.
    QScrollBar* bar = picView_->verticalScrollBar();
    const bool atEnd = delta < 0 ? bar->value() >= bar->maximum() : bar->value() <= bar->minimum();
    if (!atEnd) {
        wheelDelta_ = 0;
        return false;
    }
    wheelDelta_ += delta;
    if (std::abs(wheelDelta_) < WheelStep)
        return true;
    const int before = page();
    showPage(page() + (wheelDelta_ < 0 ? 1 : -1));
    wheelDelta_ = 0;
    if (page() != before)
        bar->setValue(delta < 0 ? bar->minimum() : bar->maximum());
    return true;
}

bool frmSlipPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == picView_->viewport())
        applyZoom();
    else if (event->type() == QEvent::Wheel && watched == picView_->viewport()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier) && turnByWheel(wheel->angleDelta().y()))
            return true;
    } else if (event->type() == QEvent::KeyPress && watched == picView_) {
        if (turnByKey(static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSlipPreview::keyPressEvent(QKeyEvent* event)
{
    if (!turnByKey(event->key()))
        QDialog::keyPressEvent(event);
}

void frmSlipPreview::cmdPrint_Click()
{
    if (printing_ || run_->pageCount() == 0)
        return;
    printing_ = true;
    cmdPrint_->setEnabled(false);
    const auto done = qScopeGuard([this] {
        printing_ = false;
        updatePageLabels();
    });
    QString message;
    {
        // Clicks made while the jobs are handed over are dropped.
        const DiscardUserInput busy;
        message = PrintAndReport(
            printers_, [this](Printer& printer) { return run_->print(printer); },
            [this](const QString& printer) {
                return SheetsSentMessage(run_->pageCount(), QStringLiteral("投注單"), printer);
            });
    }
    messages_.ShowMessage(message);
}
