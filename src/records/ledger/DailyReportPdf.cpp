#include "records/ledger/DailyReportPdf.h"

#include "print/PdfFile.h"
#include "print/Printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TitlePoints = 16;
constexpr double TextPoints = 10;
constexpr double RuleTwips = 15;

double lineHeight(double points)
{
    return points * 20 * 1.6;
}

// Texts measured in the font the printer layer draws with (its pixel size
// in twips, 20 a point).
double textWidth(const QString& text, double points)
{
    QFont font;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20))));
    return QFontMetricsF(font).horizontalAdvance(text);
}

class ReportPages {
public:
    ReportPages(const DailyReport& report, double width, double height)
        : width_(width)
        , height_(height)
        , headers_(DailyHeaders(report.grouping))
    {
        // The first column takes a quarter, the six figures share the rest.
        const double first = width_ * 0.22;
        const double other = (width_ - first) / 6;
        for (int c = 0; c < 7; ++c)
            right_[static_cast<std::size_t>(c)] = c == 0 ? first : first + other * c;
    }

    void text(double x, double points, const QString& text)
    {
        page().texts.push_back({static_cast<float>(x), static_cast<float>(y_), points, text});
    }
    void advance(double points) { y_ += lineHeight(points); }
    void rule()
    {
        page().rules.push_back(QRectF(0, y_, width_, RuleTwips));
        y_ += RuleTwips * 6;
    }
    // One table row: column 0 left, the figures right-aligned in their columns.
    void row(const QStringList& cells)
    {
        for (int c = 0; c < cells.size() && c < 7; ++c) {
            const double x = c == 0 ? 0 : right_[static_cast<std::size_t>(c)] - textWidth(cells[c], TextPoints) - 60;
            text(x, TextPoints, cells[c]);
        }
        advance(TextPoints);
    }
    void header()
    {
        row(headers_);
        rule();
    }
    // Starts a page when `lines` more table rows (and the foot) do not fit.
    void room(int lines)
    {
        const double foot = lineHeight(TextPoints) * 2;
        if (y_ + lineHeight(TextPoints) * lines + foot <= height_)
            return;
        pages_.emplace_back();
        y_ = 0;
        header();
    }
    std::vector<BetListPage> finish()
    {
        if (pages_.empty())
            pages_.emplace_back();
        const int count = static_cast<int>(pages_.size());
        for (int p = 0; p < count; ++p) {
            const QString number = QStringLiteral("第 ") % QString::number(p + 1) % QStringLiteral(" 頁 / 共 ") %
                QString::number(count) % QStringLiteral(" 頁");
            pages_[static_cast<std::size_t>(p)].texts.push_back(
                {static_cast<float>((width_ - textWidth(number, TextPoints)) / 2),
                 static_cast<float>(height_ - lineHeight(TextPoints)), TextPoints, number});
        }
        return std::move(pages_);
    }

private:
    BetListPage& page()
    {
        if (pages_.empty())
            pages_.emplace_back();
        return pages_.back();
    }

    double width_;
    double height_;
    QStringList headers_;
    std::array<double, 7> right_{};
    std::vector<BetListPage> pages_;
    double y_ = 0;
};

QString groupingName(DailyGrouping grouping)
{
    switch (grouping) {
    case DailyGrouping::ByDate:
        return QStringLiteral("依日期");
    case DailyGrouping::ByCustomer:
        return QStringLiteral("依客戶");
    case DailyGrouping::ByCounter:
        return QStringLiteral("依櫃台");
    }
    return {};
}

} // namespace

std::vector<BetListPage> LayOutDailyReport(const DailyReport& report, const DailyReportTitle& title, double width,
                                           double height)
{
    ReportPages pages(report, width, height);
    if (!title.shopName.isEmpty()) {
        pages.text(0, TitlePoints, title.shopName);
        pages.advance(TitlePoints);
    }
    pages.text(0, TitlePoints, QStringLiteral("日報表"));
    pages.advance(TitlePoints);
    pages.text(0, TextPoints,
               title.from.toString(QStringLiteral("yyyy-MM-dd")) % QStringLiteral(" 至 ") %
                   title.to.toString(QStringLiteral("yyyy-MM-dd")) % QStringLiteral("　") % groupingName(report.grouping));
    pages.advance(TextPoints);
    pages.rule();
    pages.header();
    for (const DailyRow& row : report.rows) {
        pages.room(1);
        pages.row(DailyCells(report, row));
    }
    pages.room(2);
    pages.rule();
    pages.row(DailyTotalCells(report));
    return pages.finish();
}

QPageLayout DailyReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

bool WriteDailyReportPdf(const DailyReport& report, const DailyReportTitle& title, const QString& path, QString* error)
{
    return WritePdfFile(
        path, DailyReportPageLayout(),
        [&](Printer& printer) {
            return PrintBetList(LayOutDailyReport(report, title, printer.width(), printer.height()), printer);
        },
        error);
}
