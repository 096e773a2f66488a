#pragma once

#include "base/GridData.h"

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <vector>

class Printer;

// A report of the analysis windows on A4 landscape: heading lines on every
// page, then a grid over as many pages as it takes and pictures, each on a
// page of its own. A cell coloured apart from its row is printed framed.
struct ReportPages {
    QStringList heading; // the first line larger; long lines wrapped
    const GridData* grid = nullptr;
    std::vector<double> columnWidths; // relative, one per grid column
    std::vector<QImage> pictures;
};

QPageLayout ReportPageLayout();
// A picture for a report page, drawn by `draw` into a white image of `size`.
template <class Draw> QImage ReportPicture(QSize size, Draw&& draw);

// Prints the report and ends the document; false when the printer failed.
bool PrintReport(const ReportPages& report, Printer& printer);

// Writes it as a PDF file (replaced only when whole); the message in `error`.
bool WriteReportPdf(const ReportPages& report, const QString& path, QString* error);

#include <QPainter>

template <class Draw> QImage ReportPicture(QSize size, Draw&& draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(std::max(10, size.height() / 28));
    painter.setFont(font);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
