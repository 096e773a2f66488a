#pragma once

#include "print/PrinterFactory.h"
#include "shell/WindowServices.h"

#include <QDateTime>
#include <QPageLayout>
#include <QString>

class QWidget;

// The printer the program prints on (the choice kept in Tavrin.ini of
// `programDir`, else the system's default), checked afresh for every print;
// jobs carry `documentName` as their title.
PrinterFactory SystemPrinterFactory(const QString& programDir,
                                    const QString& documentName = QStringLiteral("Tavrin"));

// The sheet slips are laid out on: the chosen printer's page with its
// margins, or A4 without margins when there is no printer.
QPageLayout SlipPageLayout(const QString& programDir);

// Asks through `files` for the path of a PDF file to write, suggesting
// `suggested`; empty when cancelled.
QString AskPdfPath(FileChoosers& files, QWidget* parent, const QString& suggested);

// "投注單-yyyyMMdd-hhmmss.pdf" for `time`, in the user's documents folder
// (the home folder when there is none).
QString SuggestedPdfPath(const QDateTime& time);
QString DefaultPdfFileName(const QDateTime& time);

// A chosen path with ".pdf" added unless it already ends so (any case).
QString WithPdfSuffix(const QString& path);
