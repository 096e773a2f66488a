#include "print/windows/SystemPrinter.h"

#include "print/PrinterChoice.h"
#include "print/PrinterFactory.h"
#include "print/windows/PrintJob.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The printer's sheet as its driver describes it.
QPageLayout LayoutOf(const QPrinterInfo& info)
{
    QPrinter printer(info, QPrinter::HighResolution);
    const QPageLayout layout = printer.pageLayout();
    if (layout.isValid())
        return layout;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace

std::unique_ptr<SystemPrinter> SystemPrinter::openDefault(QString* error, const QString& documentName)
{
    return open(QPrinterInfo::defaultPrinter(), error, documentName);
}

std::unique_ptr<SystemPrinter> SystemPrinter::open(const QPrinterInfo& printer, QString* error,
                                                   const QString& documentName)
{
    if (printer.isNull() || printer.printerName().isEmpty()) {
        if (error)
            *error = NoPrinterMessage();
        return nullptr;
    }
    return std::unique_ptr<SystemPrinter>(new SystemPrinter(printer, documentName));
}

SystemPrinter::SystemPrinter(const QPrinterInfo& printer, const QString& documentName)
    : name_(printer.printerName())
    , documentName_(documentName)
    , layout_(LayoutOf(printer))
    , job_(std::make_unique<PrintJob>(name_, documentName_, layout_))
    , painter_(job_->device())
{
}

SystemPrinter::~SystemPrinter() = default;

void SystemPrinter::startDocument()
{
    // The painter lets go of the last job's device before it goes.
    auto job = std::make_unique<PrintJob>(name_, documentName_, layout_);
    painter_.setDevice(job->device());
    job_ = std::move(job);
}

void SystemPrinter::setPageLayout(const QPageLayout& layout)
{
    if (!betweenDocuments_ || !layout.isValid())
        return;
    layout_ = layout;
    // The job of the next document takes it now, so width() and height() tell its drawable area.
    job_->setPageLayout(layout_);
}

QPointF SystemPrinter::drawableOriginPoints() const
{
    return layout_.paintRect(QPageLayout::Point).topLeft();
}

QString SystemPrinter::error() const
{
    return jobError_.isEmpty() ? painter_.error() : jobError_;
}

void SystemPrinter::beforeDrawing()
{
    if (!betweenDocuments_)
        return;
    betweenDocuments_ = false;
    jobError_.clear();
    startDocument();
}

void SystemPrinter::setFontSize(double points)
{
    painter_.setFontSize(points);
}

void SystemPrinter::fillRect(float x1, float y1, float x2, float y2)
{
    beforeDrawing();
    painter_.fillRect(x1, y1, x2, y2);
}

void SystemPrinter::printText(float x, float y, const QString& text)
{
    beforeDrawing();
    painter_.printText(x, y, text);
}

void SystemPrinter::drawImage(const QRectF& target, const QImage& image)
{
    beforeDrawing();
    painter_.drawImage(target, image);
}

void SystemPrinter::newPage()
{
    painter_.newPage();
}

bool SystemPrinter::endDoc()
{
    const bool hadDocument = painter_.documentOpen();
    const bool drawn = painter_.endDoc();
    betweenDocuments_ = true;
    if (!hadDocument || !drawn)
        return drawn;
    const PrintJobOutcome job = job_->finish();
    jobError_ = job.reason;
    return job.handedOver;
}

QStringList InstalledPrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString DefaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

QString ChosenPrinterName(const QString& programDir)
{
    const QString saved = SavedPrinterName(programDir);
    if (!saved.isEmpty() && InstalledPrinterNames().contains(saved))
        return saved;
    return DefaultPrinterName();
}

std::unique_ptr<SystemPrinter> OpenChosenPrinter(const QString& programDir, QString* error,
                                                 const QString& documentName)
{
    const QString name = ChosenPrinterName(programDir);
    return SystemPrinter::open(name.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(name), error,
                               documentName);
}
