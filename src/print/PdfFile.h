#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class Printer;

// Writes a PDF file at `path` on sheets of `layout`, drawn by `draw` through
// a Printer (which ends the document). The whole document is made first and
// the file replaced atomically, so a failure leaves no part of it and the old
// file whole. Returns false with the message for the user in `error`
// ("無法存成 PDF 檔 : " path, then why).
bool WritePdfFile(const QString& path, const QPageLayout& layout, const std::function<bool(Printer&)>& draw,
                  QString* error = nullptr);

// The message for a PDF file that could not be written, for `reason`.
QString PdfFailureMessage(const QString& path, const QString& reason);
// The message once it is written: "已存成 PDF：" and where it lies.
QString PdfSavedMessage(const QString& path);
