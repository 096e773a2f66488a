#include "records/draws/DrawActions.h"

#include "base/NumberText.h"
#include "records/RecordsError.h"
#include "records/RecordsStatements.h"
#include "records/draws/DrawStore.h"
#include "records/draws/PeriodNumber.h"

namespace {

std::array<double, 4> digitValues(const DrawDigitTexts& digits)
{
    std::array<double, 4> values{};
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = NumberFromText(digits[k]);
    return values;
}

// The period number and whether a draw with it is stored. On a refusal or a
// failure *message is set and the number is not to be used.
bool lookUp(RecordsDatabase& db, const QString& vouNoText, qint64& vouNo, bool& exists, QString* message)
{
    const PeriodNumberReading number = ReadPeriodNumber(vouNoText);
    if (number.problem != PeriodNumberProblem::None) {
        *message = PeriodNumberMessage(number.problem);
        return false;
    }
    const RecordsError error = DrawExists(db, static_cast<double>(number.value), exists);
    if (error != RecordsError::None) {
        *message = RecordsErrorMessage(error);
        return false;
    }
    vouNo = number.value;
    return true;
}

} // namespace

QString AddDrawResult(RecordsDatabase& db, GridData& grid, const QString& vouNoText, const DrawDigitTexts& digits)
{
    QString message;
    qint64 vouNo = 0;
    bool exists = false;
    if (!lookUp(db, vouNoText, vouNo, exists, &message))
        return message;
    const RecordsError error =
        exists ? RecordsError::AlreadyExists : InsertDraw(db, static_cast<double>(vouNo), digitValues(digits));
    // Another counter may add the same draw between the lookup and the
    // insert; the server's unique key then refuses this one.
    if (error == RecordsError::AlreadyExists)
        return QString::fromUtf16(DrawExistsMessage);
    if (error != RecordsError::None)
        return RecordsErrorMessage(error);
    UpdateDrawRow(grid, DrawChange::Added, vouNo, digits);
    return {};
}

QString EditDrawResult(RecordsDatabase& db, GridData& grid, const QString& vouNoText, const DrawDigitTexts& digits)
{
    QString message;
    qint64 vouNo = 0;
    bool exists = false;
    if (!lookUp(db, vouNoText, vouNo, exists, &message))
        return message;
    static const QString missing = QStringLiteral("開獎期數不存在,不可修改 !!");
    if (!exists)
        return missing;
    std::array<int, 4> values{};
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = static_cast<int>(NumberFromText(digits[k]));
    // The update finds the draw again: another counter may have deleted it.
    switch (const RecordsError error = ChangeStar4Digits(db, vouNo, values); error) {
    case RecordsError::None:
        break;
    case RecordsError::Missing:
        return missing;
    case RecordsError::AlreadyExists:
        return RecordsErrorMessage(RecordsError::ChangedElsewhere);
    default:
        return RecordsErrorMessage(error);
    }
    UpdateDrawRow(grid, DrawChange::Edited, vouNo, digits);
    return {};
}

QString DeleteDrawResult(RecordsDatabase& db, GridData& grid, const QString& vouNoText)
{
    QString message;
    qint64 vouNo = 0;
    bool exists = false;
    if (!lookUp(db, vouNoText, vouNo, exists, &message))
        return message;
    static const QString missing = QStringLiteral("開獎期數不存在,不可刪除 !!");
    if (!exists)
        return missing;
    // The draw goes from both tables in one transaction: its date and
    // 三星彩 digits would otherwise bring it back in 開獎結果 and 中獎查詢.
    const RecordsError error = DeleteDrawPeriod(db, vouNo);
    if (error != RecordsError::None)
        return error == RecordsError::Missing ? missing : RecordsErrorMessage(error);
    UpdateDrawRow(grid, DrawChange::Deleted, vouNo, {});
    return {};
}
