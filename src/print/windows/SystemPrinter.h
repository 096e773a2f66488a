#pragma once

#include "print/PainterPrinter.h"
#include "print/Printer.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <memory>

class PrintJob;
class QPrinterInfo;

// A printer of the system: each document is drawn through a PainterPrinter
// onto the printer's own sheet (its page size and unprintable margins, so
// that twips start at the drawable area's corner) as one job (PrintJob: a PDF
// handed to CUPS on Linux, Qt's Windows print support on Windows), which is
// then checked: a job the system refuses, cancels or cannot print fails the
// document with the reason.
// Without a printer nothing is made at all: never a file in place of a job.
class SystemPrinter final : public Printer {
public:
    // The system's default printer. Null when there is none; `error` then
    // holds the message for the user.
    static std::unique_ptr<SystemPrinter> openDefault(QString* error,
                                                      const QString& documentName = QStringLiteral("Tavrin"));
    // The given printer; null, with the message, when it is null.
    static std::unique_ptr<SystemPrinter> open(const QPrinterInfo& printer, QString* error,
                                               const QString& documentName = QStringLiteral("Tavrin"));

    ~SystemPrinter() override;

    QString printerName() const { return name_; }
    QString name() const override { return name_; }
    // The sheet and its drawable area.
    const QPageLayout& pageLayout() const { return layout_; }
    // The sheet of the next document (its size and margins) instead of the
    // printer's own; ignored while a document is open.
    void setPageLayout(const QPageLayout& layout);
    // The drawable area's top-left corner on the sheet, in points.
    QPointF drawableOriginPoints() const;

    void setFontSize(double points) override;
    void fillRect(float x1, float y1, float x2, float y2) override;
    void printText(float x, float y, const QString& text) override;
    void drawImage(const QRectF& target, const QImage& image) override;
    void newPage() override;
    bool endDoc() override;

    double width() const override { return painter_.width(); }
    double height() const override { return painter_.height(); }

    // After endDoc() the next document starts afresh, so ok() is true again;
    // error() keeps the last failure's reason until that document starts.
    bool ok() const override { return betweenDocuments_ || (painter_.ok() && jobError_.isEmpty()); }
    QString error() const override;

private:
    SystemPrinter(const QPrinterInfo& printer, const QString& documentName);
    // A fresh PDF for the next document.
    void startDocument();
    // Before each drawing call: a new document forgets the last failure.
    void beforeDrawing();

    QString name_;
    QString documentName_;
    QPageLayout layout_;
    // The current document's job, or the next one's between documents.
    std::unique_ptr<PrintJob> job_;
    PainterPrinter painter_;
    QString jobError_;
    bool betweenDocuments_ = true;
};

// The names of the installed printers, and the system's default (empty when
// there is none).
QStringList InstalledPrinterNames();
QString DefaultPrinterName();

// The printer the program prints on: the one kept in Tavrin.ini of
// `programDir` while it is installed, else the system's default; empty when
// there is none.
QString ChosenPrinterName(const QString& programDir);

// Opens the chosen printer of `programDir`; null, with the message, when
// there is none.
std::unique_ptr<SystemPrinter> OpenChosenPrinter(const QString& programDir, QString* error,
                                                 const QString& documentName = QStringLiteral("Tavrin"));
