#include "print/windows/PrintJob.h"

#include "print/windows/CupsJobs.h"

#include <QBuffer>
#include <QPdfWriter>

namespace {

// Device pixels per inch of the PDF handed to the printer.
constexpr int PdfResolution = 1200;

} // namespace

struct PrintJob::Parts {
    QString printer;
    QString title;
    QPageLayout layout;
    QByteArray pdf;
    QBuffer buffer{&pdf};
    QPdfWriter writer{&buffer};
};

PrintJob::PrintJob(const QString& printer, const QString& title, const QPageLayout& layout)
    : parts_(std::make_unique<Parts>())
{
    parts_->printer = printer;
    parts_->title = title;
    parts_->buffer.open(QIODevice::WriteOnly);
    parts_->writer.setCreator(QStringLiteral("Tavrin"));
    parts_->writer.setTitle(title);
    parts_->writer.setResolution(PdfResolution);
    setPageLayout(layout);
}

PrintJob::~PrintJob() = default;

QPaintDevice& PrintJob::device()
{
    return parts_->writer;
}

void PrintJob::setPageLayout(const QPageLayout& layout)
{
    parts_->layout = layout;
    parts_->writer.setPageLayout(layout);
}

PrintJobOutcome PrintJob::finish()
{
    const CupsJobOutcome job =
        SubmitPdfJob(parts_->printer, parts_->title, parts_->pdf, parts_->layout.pageSize().key(),
                     parts_->layout.orientation() == QPageLayout::Landscape);
    return {job.handedOver, job.reason};
}
