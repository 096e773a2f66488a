#include "print/windows/PrintJob.h"

#include "print/windows/SpoolerJobs.h"

#include <QPrinter>
#include <QPrinterInfo>

struct PrintJob::Parts {
    explicit Parts(const QString& name)
        : printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution)
    {
    }
    QPrinter printer;
    QString title;
    SpoolerWatch watch;
};

PrintJob::PrintJob(const QString& printer, const QString& title, const QPageLayout& layout)
    : parts_(std::make_unique<Parts>(printer))
{
    parts_->title = title;
    parts_->printer.setDocName(title);
    parts_->printer.setCreator(QStringLiteral("Tavrin"));
    // Every slip is a sheet of its own, never the back of another.
    parts_->printer.setDuplex(QPrinter::DuplexNone);
    setPageLayout(layout);
    // The spooler's jobs before this one, so that the new one is told apart.
    parts_->watch = SpoolerWatch::before(printer);
}

PrintJob::~PrintJob() = default;

QPaintDevice& PrintJob::device()
{
    return parts_->printer;
}

void PrintJob::setPageLayout(const QPageLayout& layout)
{
    parts_->printer.setPageLayout(layout);
}

PrintJobOutcome PrintJob::finish()
{
    const SpoolerOutcome job = parts_->watch.watchNewJob(parts_->title);
    return {job.handedOver, job.reason};
}
