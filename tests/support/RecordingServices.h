#pragma once

#include "base/Clock.h"
#include "print/PrinterFactory.h"
#include "support/RecordingInfoBoxes.h"
#include "support/RecordingLists.h"
#include "support/RecordingMessages.h"
#include "shell/WindowServices.h"

#include <QDateTime>
#include <QStringList>

#include <deque>
#include <functional>

// A clock that says what the test sets; `probe`, when set, runs whenever the
// time is read.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime start = QDateTime(QDate(2024, 5, 6), QTime(10, 20, 30)))
        : time(std::move(start))
    {
    }
    QDateTime time;
    std::function<void()> probe;
    QDateTime now() const override
    {
        if (probe)
            probe();
        return time;
    }
};

// Answers file dialogs through `answer` when set, else from a queue (cancel
// when it is empty), and keeps each question as "open|title", "open
// files|title" or "save|title|suggested". An answer to "open files" holds the
// paths separated by a line feed.
class RecordingFileChoosers final : public FileChoosers {
public:
    QStringList asked;
    std::deque<QString> answers;
    std::function<QString(const QString& title, const QString& suggested)> answer;
    QString openFile(QWidget*, const QString& title, const QString&) override
    {
        asked << QStringLiteral("open|") + title;
        return answer ? answer(title, {}) : nextAnswer();
    }
    QStringList openFiles(QWidget*, const QString& title, const QString&) override
    {
        asked << QStringLiteral("open files|") + title;
        return (answer ? answer(title, {}) : nextAnswer()).split(u'\n', Qt::SkipEmptyParts);
    }
    QString saveFile(QWidget*, const QString& title, const QString& suggested, const QString&) override
    {
        asked << QStringLiteral("save|") + title + u'|' + suggested;
        return answer ? answer(title, suggested) : nextAnswer();
    }

private:
    QString nextAnswer()
    {
        if (answers.empty())
            return {};
        QString first = answers.front();
        answers.pop_front();
        return first;
    }
};

// Every service a window can ask for, recorded: messages, questions (No
// unless answers are queued), information boxes, a fixed clock, file
// dialogs, list windows, and no printer unless the test hands one to `in`.
struct RecordingServices {
    explicit RecordingServices(QString programDir = {})
        : services{std::move(programDir), messages, questions, infoBoxes, clock, files, lists}
    {
    }
    RecordingServices(const RecordingServices&) = delete;

    // The services with the program folder `dir` and, when given, `printers`.
    WindowServices& in(const QString& dir, PrinterFactory printers = {})
    {
        services.programDir = dir;
        services.subsystems.set(std::move(printers));
        return services;
    }
    RecordingServices& operator=(const RecordingServices&) = delete;

    RecordingMessages messages;
    RecordingQuestions questions;
    RecordingInfoBoxes infoBoxes;
    FixedClock clock;
    RecordingFileChoosers files;
    RecordingLists lists;
    WindowServices services;
};
