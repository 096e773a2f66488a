#pragma once

#include "print/BetListLayout.h"
#include "records/ledger/DailyReport.h"

#include <QDate>
#include <QPageLayout>
#include <QString>

#include <vector>

// 日報表 on paper: the shop's name, the title, the range and grouping, then
// the table with its headers (again on each page), the total row last, and
// every page's number at its foot. Pages are texts and rules as the bet list
// prints them (PrintBetList).

struct DailyReportTitle {
    QString shopName; // [SHOP] NAME; left out when empty
    QDate from;
    QDate to;
};

// Lays the report out on pages of a drawable area `width` x `height` twips.
std::vector<BetListPage> LayOutDailyReport(const DailyReport& report, const DailyReportTitle& title, double width,
                                           double height);

// A4 portrait with 15 mm margins.
QPageLayout DailyReportPageLayout();

// Writes the report into a PDF file, replacing the file atomically. Returns
// false with the message for the user in `error`.
bool WriteDailyReportPdf(const DailyReport& report, const DailyReportTitle& title, const QString& path,
                         QString* error = nullptr);
