#include "analysis/ReportPages.h"

#include "print/PdfFile.h"
#include "print/Printer.h"

#include <QPageSize>

#include <algorithm>
#include <numeric>

namespace {

constexpr double HeadingPoints = 12;
constexpr double TextPoints = 8;
constexpr double CellPoints = 7;
constexpr double TwipsPerPoint = 20;

// About how wide a text prints (a CJK character a full em, others half).
double textTwips(const QString& text, double points)
{
    double ems = 0;
    for (const QChar c : text)
        ems += c.unicode() < 0x2000 ? 0.55 : 1.0;
    return ems * points * TwipsPerPoint;
}

// The text cut into lines that fit `width`.
QStringList wrapped(const QString& text, double width, double points)
{
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QChar c : paragraph) {
            if (!line.isEmpty() && textTwips(line + c, points) > width) {
                lines << line;
                line.clear();
            }
            line += c;
        }
        lines << line;
    }
    return lines;
}

class ReportPrinter {
public:
    ReportPrinter(const ReportPages& report, Printer& printer)
        : report_(report)
        , printer_(printer)
    {
        for (int i = 0; i < report.heading.size(); ++i) {
            const double points = i == 0 ? HeadingPoints : TextPoints;
            for (const QString& line : wrapped(report.heading[i], printer.width(), points))
                heading_.push_back({line, points});
        }
    }

    bool print()
    {
        if (report_.grid && report_.grid->rows() > 1)
            printGrid();
        for (const QImage& picture : report_.pictures) {
            const double top = startPage();
            const double height = printer_.height() - top;
            const double scale = std::min(printer_.width() / picture.width(), height / picture.height());
            printer_.drawImage(QRectF(0, top, picture.width() * scale, picture.height() * scale), picture);
        }
        return printer_.endDoc();
    }

private:
    struct Line {
        QString text;
        double points;
    };

    // Starts a page with the heading; returns where the body begins.
    double startPage()
    {
        if (started_)
            printer_.newPage();
        started_ = true;
        double y = 0;
        for (const Line& line : heading_) {
            printer_.setFontSize(line.points);
            printer_.printText(0, static_cast<float>(y), line.text);
            y += line.points * TwipsPerPoint * 1.45;
        }
        return y + 120;
    }

    void printGrid()
    {
        const GridData& grid = *report_.grid;
        std::vector<double> widths = report_.columnWidths;
        widths.resize(static_cast<std::size_t>(grid.cols()), 1.0);
        const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        std::vector<double> left(widths.size() + 1, 0);
        for (std::size_t c = 0; c < widths.size(); ++c)
            left[c + 1] = left[c] + widths[c] * printer_.width() / total;
        const double rowHeight = CellPoints * TwipsPerPoint * 1.6;
        const int last = grid.rows() - 1; // the trailing empty row stays out
        int row = 1;
        while (row < last) {
            double y = startPage();
            printRow(grid, 0, y, left, rowHeight);
            y += rowHeight;
            while (row < last && y + rowHeight <= printer_.height()) {
                printRow(grid, row++, y, left, rowHeight);
                y += rowHeight;
            }
            rule(0, y, left.back());
        }
    }

    void printRow(const GridData& grid, int row, double y, const std::vector<double>& left, double height)
    {
        rule(0, y, left.back());
        printer_.setFontSize(CellPoints);
        for (int c = 0; c < grid.cols(); ++c) {
            const QString text = QString(grid.textAt(row, c)).replace(u'\n', u' ');
            const double width = left[static_cast<std::size_t>(c) + 1] - left[static_cast<std::size_t>(c)];
            const double x = left[static_cast<std::size_t>(c)] + std::max(20.0, (width - textTwips(text, CellPoints)) / 2);
            // A cell coloured apart from its row is framed.
            const CellColor color = grid.cellBackColorAt(row, c);
            if (row > 0 && color != NoColor && color != White && color != grid.cellBackColorAt(row, 0))
                frame(left[static_cast<std::size_t>(c)] + 15, y + 15, left[static_cast<std::size_t>(c) + 1] - 15,
                      y + height - 15);
            printer_.printText(static_cast<float>(x), static_cast<float>(y + height * 0.15), text);
        }
    }

    void rule(double x1, double y, double x2)
    {
        printer_.fillRect(static_cast<float>(x1), static_cast<float>(y), static_cast<float>(x2),
                          static_cast<float>(y + 6));
    }

    void frame(double x1, double y1, double x2, double y2)
    {
        constexpr float t = 12;
        const auto f = [](double v) { return static_cast<float>(v); };
        printer_.fillRect(f(x1), f(y1), f(x2), f(y1) + t);
        printer_.fillRect(f(x1), f(y2) - t, f(x2), f(y2));
        printer_.fillRect(f(x1), f(y1), f(x1) + t, f(y2));
        printer_.fillRect(f(x2) - t, f(y1), f(x2), f(y2));
    }

    const ReportPages& report_;
    Printer& printer_;
    std::vector<Line> heading_;
    bool started_ = false;
};

} // namespace

QPageLayout ReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

bool PrintReport(const ReportPages& report, Printer& printer)
{
    return ReportPrinter(report, printer).print();
}

bool WriteReportPdf(const ReportPages& report, const QString& path, QString* error)
{
    return WritePdfFile(path, ReportPageLayout(), [&](Printer& printer) { return PrintReport(report, printer); }, error);
}
