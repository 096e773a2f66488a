#include "records/import/windows/DrawImportAction.h"

#include "records/import/DrawImport.h"
#include "records/import/ResultsReading.h"
#include "shell/DiscardUserInput.h"
#include "shell/ListDialogs.h"
#include "shell/Messages.h"
#include "shell/WindowServices.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>

namespace {

const QString Title = QStringLiteral("匯入開獎檔");

QStringList problemLines(const ResultsReading& reading)
{
    QStringList lines;
    for (const RowProblem& problem : reading.problems)
        lines << ProblemLine(problem);
    if (reading.unlistedProblems > 0)
        lines << QStringLiteral("另有 %1 列未列出").arg(reading.unlistedProblems);
    return lines;
}

// A wait cursor, with the input made meanwhile thrown away.
struct Busy {
    Busy() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Busy() { QGuiApplication::restoreOverrideCursor(); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    DiscardUserInput discard;
};

} // namespace

bool RunDrawImport(QWidget* parent, RecordsDatabase& db, WindowServices& services)
{
    const QStringList paths
        = services.files.openFiles(parent, Title, QStringLiteral("開獎檔 (*.zip *.csv *.ZIP *.CSV);;所有檔案 (*)"));
    if (paths.isEmpty())
        return false;

    ResultsReading reading;
    {
        Busy busy;
        reading = ReadResultsFiles(paths);
    }
    if (!reading.error.isEmpty()) {
        services.messages.ShowMessage(reading.error);
        return false;
    }
    const QStringList problems = problemLines(reading);
    if (reading.hasBlockingProblem()) {
        services.lists.ShowList(Title,
                                QStringLiteral("開獎檔有 %1 列無法讀取,沒有匯入任何資料 !!").arg(reading.blockingProblems()),
                                problems, {QStringLiteral("關閉")});
        return false;
    }

    const auto choose = [&](const std::vector<DrawDifference>& differences) {
        QStringList lines;
        for (const DrawDifference& difference : differences)
            lines << DifferenceLine(difference);
        const int answer = services.lists.ShowList(
            Title, QStringLiteral("下列 %1 期的開獎結果與現有的不同,要以哪一邊為準?").arg(differences.size()), lines,
            {QStringLiteral("以檔案為準"), QStringLiteral("保留現有")});
        return answer == 0 ? DifferenceAnswer::TakeFile
            : answer == 1  ? DifferenceAnswer::KeepStored
                           : DifferenceAnswer::Cancel;
    };
    const DrawImportOutcome outcome = ImportDraws(db, reading.draws, choose);
    if (outcome.error != RecordsError::None) {
        services.messages.ShowMessage(RecordsErrorMessage(outcome.error));
        return false;
    }
    if (outcome.cancelled) {
        services.messages.ShowMessage(QStringLiteral("匯入已取消,資料未變更 !!"));
        return false;
    }
    const QString done = ImportDoneMessage(outcome, reading);
    if (problems.isEmpty())
        services.messages.ShowMessage(done);
    else
        services.lists.ShowList(Title, done, problems, {QStringLiteral("關閉")});
    return outcome.added > 0 || (outcome.tookFile && outcome.different > 0);
}
