#pragma once

#include <QList>
#include <QString>

// Print jobs in the Windows spooler, checked as CupsJobs checks them on
// Linux: once Qt's Windows print support has ended a document, the job must
// be printing, done or waiting its turn on a printer that works. Qt itself
// looks at neither, so a paused printer or a deleted job would swallow the
// slips without a word.

struct SpoolerOutcome {
    bool handedOver = false;
    QString reason; // for the user when not
};

class SpoolerWatch {
public:
    // Notes the jobs of `printer` before a document is started, so that the
    // job the document makes is told from them.
    static SpoolerWatch before(const QString& printer);

    // Finds the job titled `title` that was not there before and watches it
    // for a short while. A job that is paused, in error, deleted, or that
    // waits on a paused or failing printer, is deleted (so that it does not
    // print later unnoticed) and reported. A job already gone from the queue
    // has been printed, or handed on by the spooler.
    SpoolerOutcome watchNewJob(const QString& title) const;

private:
    QString printer_;
    QList<unsigned long> earlierJobs_;
};
