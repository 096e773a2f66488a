#include "print/PdfFile.h"

#include "base/AtomicFile.h"
#include "print/PainterPrinter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

QString PdfFailureMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("無法存成 PDF 檔 : ") + QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + reason;
}

QString PdfSavedMessage(const QString& path)
{
    return QStringLiteral("已存成 PDF：") + QDir::toNativeSeparators(path);
}

bool WritePdfFile(const QString& path, const QPageLayout& layout, const std::function<bool(Printer&)>& draw,
                  QString* error)
{
    QByteArray content;
    {
        QBuffer buffer(&content);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tavrin"));
        writer.setTitle(QFileInfo(path).completeBaseName());
        writer.setResolution(1200);
        writer.setPageLayout(layout);
        PainterPrinter printer(writer);
        if (!draw(printer)) {
            if (error)
                *error = PdfFailureMessage(path, printer.error().isEmpty() ? QStringLiteral("PDF 無法產生")
                                                                           : printer.error());
            return false;
        }
    }
    QString reason;
    if (!WriteFileAtomically(path, content, &reason)) {
        if (error)
            *error = PdfFailureMessage(path, reason);
        return false;
    }
    return true;
}
