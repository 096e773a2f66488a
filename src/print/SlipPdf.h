#pragma once

#include <QPageLayout>
#include <QString>

class SlipRun;

// Writes every sheet of `run` into one PDF file at `path`, on sheets of
// `layout` (the slip coordinates start at its drawable area's top-left
// corner), without outlines. The file is replaced atomically: a failure
// leaves no file, or the old one whole. Returns false with the message for
// the user in `error`.
bool WriteSlipPdf(const SlipRun& run, const QString& path, const QPageLayout& layout, QString* error = nullptr);

// The sheet of a PDF when there is no printer to take it from: A4 portrait,
// no margins.
QPageLayout A4SlipPageLayout();
