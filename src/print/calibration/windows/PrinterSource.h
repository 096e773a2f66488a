#pragma once

#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class Printer;

// Makes the printer for one print. Returns null, with the message for the
// user in `error`, when there is nothing to print on. (The same shape as the
// bet-slip printing window's factory.)
using PrinterSource = std::function<std::shared_ptr<Printer>(QString& error)>;

// The system's default printer; each print job carries `documentName`.
PrinterSource DefaultPrinterSource(const QString& documentName = QStringLiteral("Tavrin"));

// The drawable page of the printer `source` makes, in twips; an A4 page when
// there is no printer.
QSizeF DrawablePageTwips(const PrinterSource& source);

// The message for a document the printer failed, with its reason.
QString PrintFailedMessage(const QString& reason);

// Prints through the printer `source` makes; `draw` draws and ends the
// document and returns its success. Reports a missing printer or a failed
// document through `show`; returns whether it printed.
bool PrintWith(const PrinterSource& source, const std::function<bool(Printer&)>& draw,
               const std::function<void(const QString&)>& show);
