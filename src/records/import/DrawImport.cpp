#include "records/import/DrawImport.h"

#include "records/RecordsDatabase.h"
#include "records/import/DrawDate.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace {

enum class Agreement { Same, Missing, Differs };

// How one stored value compares with the file's; an empty file value is
// not compared.
Agreement compare(const QString& stored, const QString& file)
{
    if (file.isEmpty() || stored == file)
        return Agreement::Same;
    return stored.isEmpty() ? Agreement::Missing : Agreement::Differs;
}

// The file's period, with the stored values of what the file does not hold
// (when they can be written back).
DrawPeriod takeFile(const StoredDraw* stored, const FileDraw& file)
{
    DrawPeriod period{file.period, StoredDrawDate(file.date), file.star4, file.star3};
    if (stored) {
        if (period.star4.isEmpty() && IsDrawDigits(stored->star4, 4))
            period.star4 = stored->star4;
        if (period.star3.isEmpty() && IsDrawDigits(stored->star3, 3))
            period.star3 = stored->star3;
    }
    return period;
}

QString drawText(const QString& date, const QString& star4, const QString& star3)
{
    const QString none = QStringLiteral("-");
    return QStringLiteral("%1 %2 / %3")
        .arg(date.isEmpty() ? none : date, star4.isEmpty() ? none : star4, star3.isEmpty() ? none : star3);
}

} // namespace

DrawImportPlan PlanDrawImport(const std::vector<StoredDraw>& stored, const std::vector<FileDraw>& file)
{
    QHash<qint64, const StoredDraw*> byNumber;
    byNumber.reserve(static_cast<qsizetype>(stored.size()));
    for (const StoredDraw& draw : stored) {
        if (draw.number() != 0)
            byNumber.insert(draw.number(), &draw);
    }

    DrawImportPlan plan;
    for (const FileDraw& draw : file) {
        const StoredDraw* found = byNumber.value(draw.period, nullptr);
        const DrawPeriod period = takeFile(found, draw);
        if (!found) {
            plan.added.push_back(period);
            continue;
        }
        if (!found->fits()) {
            plan.different.push_back({*found, period});
            continue;
        }
        const Agreement parts[] = {compare(found->date, period.date), compare(found->star4, draw.star4),
                                   compare(found->star3, draw.star3)};
        const auto any = [&](Agreement a) { return std::find(std::begin(parts), std::end(parts), a) != std::end(parts); };
        if (any(Agreement::Differs))
            plan.different.push_back({*found, period});
        else if (any(Agreement::Missing))
            plan.added.push_back(period);
        else
            ++plan.same;
    }
    return plan;
}

DrawImportOutcome ImportDraws(RecordsDatabase& db, const std::vector<FileDraw>& draws, const DifferenceChoice& choose)
{
    DrawImportOutcome outcome;
    Transaction transaction(db);
    if (transaction.beginError() != RecordsError::None) {
        outcome.error = transaction.beginError();
        return outcome;
    }
    std::vector<StoredDraw> stored;
    const auto [lowest, highest] = std::minmax_element(
        draws.begin(), draws.end(), [](const FileDraw& a, const FileDraw& b) { return a.period < b.period; });
    const qint64 first = draws.empty() ? 0 : lowest->period;
    const qint64 last = draws.empty() ? 0 : highest->period;
    if (const RecordsError error = ListDrawPeriodsBetween(db, first, last, stored); error != RecordsError::None) {
        outcome.error = error;
        return outcome;
    }
    const DrawImportPlan plan = PlanDrawImport(stored, draws);
    if (!plan.different.empty()) {
        const DifferenceAnswer answer = choose(plan.different);
        if (answer == DifferenceAnswer::Cancel) {
            outcome.cancelled = true;
            return outcome;
        }
        outcome.tookFile = answer == DifferenceAnswer::TakeFile;
    }

    DrawPeriodWriter writer(transaction);
    const auto write = [&](const DrawPeriod& period) {
        outcome.error = writer.write(period);
        return outcome.error == RecordsError::None;
    };
    for (const DrawPeriod& period : plan.added) {
        if (!write(period))
            return {outcome.error};
    }
    if (outcome.tookFile) {
        for (const DrawDifference& difference : plan.different) {
            if (!write(difference.file))
                return {outcome.error};
        }
    }
    if (const RecordsError error = transaction.commit(); error != RecordsError::None)
        return {error};
    outcome.added = static_cast<int>(plan.added.size());
    outcome.same = plan.same;
    outcome.different = static_cast<int>(plan.different.size());
    return outcome;
}

QString ImportDoneMessage(const DrawImportOutcome& outcome, const ResultsReading& reading)
{
    QString message = QStringLiteral("匯入完成：新增 %1 期，相同 %2 期，不同 %3 期，略過 %4 列")
                          .arg(outcome.added)
                          .arg(outcome.same)
                          .arg(outcome.different)
                          .arg(reading.skippedRows());
    if (outcome.different > 0)
        message += outcome.tookFile ? QStringLiteral("\r\n不同的期別已以檔案為準") : QStringLiteral("\r\n不同的期別保留現有");
    if (!reading.skipped.empty()) {
        QStringList reasons;
        for (const SkipCount& s : reading.skipped)
            reasons << QStringLiteral("%1 %2 列").arg(s.reason).arg(s.rows);
        message += QStringLiteral("\r\n略過：") + reasons.join(QStringLiteral("，"));
    }
    return message;
}

QString ProblemLine(const RowProblem& problem)
{
    return QStringLiteral("%1 第 %2 行：%3").arg(problem.file).arg(problem.line).arg(problem.reason);
}

QString DifferenceLine(const DrawDifference& difference)
{
    return QStringLiteral("%1  現有 %2  檔案 %3")
        .arg(difference.stored.vouNo,
             drawText(difference.stored.date, difference.stored.star4, difference.stored.star3),
             drawText(difference.file.date, difference.file.star4, difference.file.star3));
}
