#pragma once

#include "records/import/ResultsSource.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// One draw period as a results file gives it: the date and the digits of
// each game the file holds a row of ("0498", "498"; empty when it holds none).
struct FileDraw {
    qint64 period = 0;
    QDate date;
    QString star4;
    QString star3;
};

// A row that was not taken: where it is and why. A blocking problem is a
// 四星彩 or 三星彩 row that could not be read; while there is one, nothing is
// imported.
struct RowProblem {
    QString file;
    int line = 0;
    QString reason;
    bool blocking = true;
};

// How many rows were skipped for one reason.
struct SkipCount {
    QString reason;
    int rows = 0;
};

// The most problems kept to be listed; the rest are only counted.
inline constexpr int MaxListedProblems = 1000;

struct ResultsReading {
    // The message when the file as a whole cannot be used; empty otherwise.
    QString error;
    std::vector<FileDraw> draws; // ascending period
    std::vector<RowProblem> problems; // in file and line order, at most MaxListedProblems
    int unlistedProblems = 0; // problems past MaxListedProblems
    int unlistedBlocking = 0; // of them, the blocking ones
    std::vector<SkipCount> skipped; // in the order the reasons first came up

    bool hasBlockingProblem() const;
    int blockingProblems() const;
    int skippedRows() const;
};

// Reads the 四星彩 and 三星彩 rows of every CSV of a results file (ReadResultsSources).
ResultsReading ReadResultsFile(const QString& path);
// Reads several results files (the yearly files of several years) as one:
// a period given twice must agree wherever it is. The first file that cannot
// be used stops the reading with its message.
ResultsReading ReadResultsFiles(const QStringList& paths);
// Reads a results file's bytes held in memory (a ZIP, or one CSV), as
// ReadResultsFile reads a file named `name`.
ResultsReading ReadResultsBytes(const QString& name, const QByteArray& bytes);
