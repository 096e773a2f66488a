#pragma once

#include "records/RecordsDatabase.h"
#include "records/RecordsFile.h"
#include "records/draws/DrawStore.h"

#include <QDate>
#include <QTemporaryDir>

#include <memory>

// A program directory whose records hold 6,300 periods of both games
// (about 20 years of draws), digits from a fixed pseudo-random sequence.
// Built once for every benchmark.
class StoredDraws {
public:
    static constexpr int Periods = 6300;

    static StoredDraws& instance()
    {
        static StoredDraws stored;
        return stored;
    }
    QString programDir() const { return dir_.path(); }
    RecordsDatabase& db() { return *db_; }

private:
    StoredDraws()
    {
        QString error;
        db_ = OpenRecords(dir_.path(), &error);
        if (!db_)
            qFatal("%s", qPrintable(error));
        Transaction transaction(*db_);
        DrawPeriodWriter writer(transaction);
        unsigned state = 12345;
        const auto next = [&state](unsigned range) {
            state = state * 1103515245u + 12345u;
            return static_cast<int>((state >> 8) % range);
        };
        for (int i = 0; i < Periods; ++i) {
            const QString star4 = QString::number(next(10000)).rightJustified(4, u'0');
            const QString star3 = QString::number(next(1000)).rightJustified(3, u'0');
            const DrawPeriod period{95000001 + i, QDate(2006, 1, 2).addDays(i).toString(Qt::ISODate), star4, star3};
            if (writer.insert(period) != RecordsError::None)
                qFatal("storing the draws failed");
        }
        if (transaction.commit() != RecordsError::None)
            qFatal("storing the draws failed");
    }

    QTemporaryDir dir_;
    std::unique_ptr<RecordsDatabase> db_;
};
