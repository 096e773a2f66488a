#pragma once

#include <QPageLayout>
#include <QString>

#include <memory>

class QPaintDevice;

// What became of one document handed to a printer of the system.
struct PrintJobOutcome {
    bool handedOver = false; // accepted and printing, done, or waiting its turn
    QString reason; // for the user when not
};

// One document on a printer of the system, from its first drawing to the
// printer's word on it. On Linux it is drawn into a PDF on the printer's sheet
// and handed to CUPS as one job (CupsJobs); on Windows it is drawn through
// Qt's Windows print support and the job is watched in the Windows spooler
// (SpoolerJobs). Each platform's job is in its own PrintJob_*.cpp.
class PrintJob {
public:
    PrintJob(const QString& printer, const QString& title, const QPageLayout& layout);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // What the document is drawn on; a painter begins it with the first drawing.
    QPaintDevice& device();
    // The sheet (its size and drawable area), before the first drawing.
    void setPageLayout(const QPageLayout& layout);
    // Hands the finished document over (the painter on device() has ended)
    // and watches it for a moment: a job that is refused, paused, held or
    // deleted, or that waits on a stopped printer, is cancelled and reported.
    PrintJobOutcome finish();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
