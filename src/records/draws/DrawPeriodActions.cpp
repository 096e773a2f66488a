#include "records/draws/DrawPeriodActions.h"

#include "base/GridData.h"
#include "records/RecordsError.h"
#include "records/draws/DrawStore.h"
#include "records/draws/PeriodNumber.h"

namespace {

// The period number and whether it is stored; on a refusal or a failure
// *message is set.
bool lookUp(RecordsDatabase& db, const QString& vouNoText, qint64& vouNo, bool& exists, QString* message)
{
    const PeriodNumberReading number = ReadPeriodNumber(vouNoText);
    if (number.problem == PeriodNumberProblem::None && number.value == 0) {
        *message = QStringLiteral("請先輸入期數 !!");
        return false;
    }
    if (number.problem != PeriodNumberProblem::None) {
        *message = PeriodNumberMessage(number.problem);
        return false;
    }
    std::optional<StoredDraw> stored;
    if (const RecordsError error = FindDrawPeriod(db, number.value, stored); error != RecordsError::None) {
        *message = RecordsErrorMessage(error);
        return false;
    }
    vouNo = number.value;
    exists = stored.has_value();
    return true;
}

// The period to write, or the message for the first field that does not fit.
QString checked(const DrawFields& fields, qint64 vouNo, DrawPeriod& period)
{
    period = {vouNo, fields.date, fields.star4, fields.star3};
    // Every draw has its day: 中獎查詢 takes a draw's purchases by it.
    if (!IsDrawDate(fields.date))
        return QStringLiteral("開獎日期有誤 !!");
    if (!IsDrawDigits(fields.star4, 4))
        return QStringLiteral("四星彩號碼要 4 位數字 !!");
    if (!fields.star3.isEmpty() && !IsDrawDigits(fields.star3, 3))
        return QStringLiteral("三星彩號碼要 3 位數字 !!");
    return {};
}

QString store(RecordsDatabase& db, const DrawPeriod& period, bool isNew)
{
    if (!isNew) {
        // The edit changes the stored rows; another counter may have deleted them.
        switch (const RecordsError error = ChangeDrawPeriod(db, period); error) {
        case RecordsError::Missing:
            return QStringLiteral("開獎期數不存在,不可修改 !!");
        case RecordsError::AlreadyExists:
            return RecordsErrorMessage(RecordsError::ChangedElsewhere);
        default:
            return RecordsErrorMessage(error);
        }
    }
    // Another counter may add the same draw between the lookup and the
    // insert; the server's keys then refuse this one.
    const RecordsError error = StoreNewDrawPeriod(db, period);
    return error == RecordsError::AlreadyExists ? QString::fromUtf16(DrawExistsMessage) : RecordsErrorMessage(error);
}

// The period number of the fields when it is stored (`stored`) or not, as
// the action needs; otherwise *message: the refusal or the failure.
bool periodFor(RecordsDatabase& db, const DrawFields& fields, bool stored, const QString& refusal, qint64& vouNo,
               QString* message)
{
    bool exists = false;
    if (!lookUp(db, fields.vouNo, vouNo, exists, message))
        return false;
    if (exists != stored) {
        *message = refusal;
        return false;
    }
    return true;
}

// Checks the fields and writes the period, a new one or over the stored one.
QString write(RecordsDatabase& db, const DrawFields& fields, qint64 vouNo, bool isNew)
{
    DrawPeriod period;
    const QString message = checked(fields, vouNo, period);
    return message.isEmpty() ? store(db, period, isNew) : message;
}

} // namespace

QString AddDrawPeriod(RecordsDatabase& db, const DrawFields& fields)
{
    QString message;
    qint64 vouNo = 0;
    if (!periodFor(db, fields, false, QString::fromUtf16(DrawExistsMessage), vouNo, &message))
        return message;
    return write(db, fields, vouNo, true);
}

QString EditDrawPeriod(RecordsDatabase& db, const DrawFields& fields)
{
    QString message;
    qint64 vouNo = 0;
    if (!periodFor(db, fields, true, QStringLiteral("開獎期數不存在,不可修改 !!"), vouNo, &message))
        return message;
    return write(db, fields, vouNo, false);
}

QString DeleteDrawPeriodOf(RecordsDatabase& db, const DrawFields& fields)
{
    QString message;
    qint64 vouNo = 0;
    if (!periodFor(db, fields, true, QStringLiteral("開獎期數不存在,不可刪除 !!"), vouNo, &message))
        return message;
    const RecordsError error = DeleteDrawPeriod(db, vouNo);
    return error == RecordsError::Missing ? QStringLiteral("開獎期數不存在,不可刪除 !!") : RecordsErrorMessage(error);
}

void FillDrawsGrid(GridData& grid, const std::vector<StoredDraw>& draws)
{
    grid.setRedraw(false);
    grid.clear();
    grid.setRows(2);
    static const QStringView headers[DrawsGridColumns] = {u"期別", u"開獎日期", u"四星彩", u"三星彩"};
    for (int c = 0; c < DrawsGridColumns; ++c) {
        grid.setTextAt(0, c, headers[c].toString());
        grid.setCellAlignmentAt(0, c, Qt::AlignHCenter | Qt::AlignTop);
        grid.setColAlignment(c, Qt::AlignCenter);
    }
    for (const StoredDraw& draw : draws) {
        grid.addItem();
        const int row = grid.itemCount();
        grid.setTextAt(row, 0, draw.vouNo);
        grid.setTextAt(row, 1, draw.date);
        grid.setTextAt(row, 2, draw.star4);
        grid.setTextAt(row, 3, draw.star3);
    }
    grid.setRedraw(true);
}

DrawFields DrawFieldsOfRow(const GridData& grid, int row)
{
    return {grid.textAt(row, 0), grid.textAt(row, 1), grid.textAt(row, 2), grid.textAt(row, 3)};
}
