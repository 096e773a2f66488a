#include "records/ServerStatement.h"

#include "records/NumberTexts.h"
#include "records/ServerDialect.h"

#include <QLocale>

#include <cmath>

namespace {

// Type numbers of the server's number types (pg_type.dat).
constexpr Oid Int8Oid = 20;
constexpr Oid Int2Oid = 21;
constexpr Oid Int4Oid = 23;
constexpr Oid NumericOid = 1700;
constexpr Oid Float4Oid = 700;
constexpr Oid Float8Oid = 701;

bool isNumberType(Oid type)
{
    return type == NumericOid || type == Int8Oid || type == Int4Oid || type == Int2Oid || type == Float8Oid ||
        type == Float4Oid;
}

// A number's text as the file engine gives it, shared for small whole values.
QString numberText(const char* value, int length)
{
    if (length > 0 && length <= 4) {
        int n = 0;
        int i = 0;
        for (; i < length && value[i] >= '0' && value[i] <= '9'; ++i)
            n = n * 10 + (value[i] - '0');
        if (i == length && (length == 1 || value[0] != '0'))
            return SharedNumberText(n);
    }
    return QString::fromUtf8(PlainNumberText(value, length));
}

} // namespace

ServerStatement::ServerStatement(ServerRunner& runner, const char* sql, StatementKind kind)
    : runner_(runner)
    , sql_(WithNumberedParameters(sql, &parameterCount_))
    , kind_(kind)
    , rowsPrefix_(kind == StatementKind::RowsInsert ? InsertRowsPrefix(sql) : QByteArray())
    , copySql_(rowsPrefix_.isEmpty() ? QByteArray() : InsertRowsCopy(rowsPrefix_))
    , values_(static_cast<std::size_t>(parameterCount_))
    , isNull_(static_cast<std::size_t>(parameterCount_), true)
{
}

ServerStatement::~ServerStatement()
{
    PQclear(result_);
}

void ServerStatement::bindText(int index, const QString& text)
{
    if (!inRange(index))
        return;
    if (text.contains(QChar(u'\0')))
        refused_ = true;
    values_[slot(index)] = text.toUtf8();
    isNull_[slot(index)] = false;
}

void ServerStatement::bindNumber(int index, double number)
{
    if (!inRange(index))
        return;
    constexpr double limit = 9007199254740992.0; // 2^53: every whole double below is exact
    QByteArray& value = values_[slot(index)];
    if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) <= limit)
        value = QByteArray::number(static_cast<qint64>(number));
    else
        value = QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    isNull_[slot(index)] = false;
}

void ServerStatement::bindNull(int index)
{
    if (inRange(index))
        isNull_[slot(index)] = true;
}

StatementStep ServerStatement::step()
{
    if (!ran_) {
        ran_ = true;
        setResult(nullptr);
        error_ = runner_.run(*this);
        if (error_ != RecordsError::None)
            return StatementStep::Failed;
    }
    if (!result_)
        return StatementStep::Done; // a queued write
    if (row_ + 1 < PQntuples(result_)) {
        ++row_;
        return StatementStep::Row;
    }
    row_ = PQntuples(result_);
    return StatementStep::Done;
}

qint64 ServerStatement::change()
{
    counted_ = true;
    const StatementStep step = this->step();
    counted_ = false;
    if (step != StatementStep::Done)
        return -1;
    return result_ ? QByteArray(PQcmdTuples(result_)).toLongLong() : 0;
}

void ServerStatement::reset()
{
    setResult(nullptr);
    ran_ = false;
}

QString ServerStatement::text(int column) const
{
    if (!hasValue(column))
        return {};
    const char* value = PQgetvalue(result_, row_, column);
    const int length = PQgetlength(result_, row_, column);
    if (isNumberType(PQftype(result_, column)))
        return numberText(value, length);
    return QString::fromUtf8(value, length);
}

QString ServerStatement::columnName(int column) const
{
    // Names the server folded to lower case read as the schema writes them.
    return result_ ? QString::fromUtf8(PQfname(result_, column)).toUpper() : QString();
}

std::vector<const char*> ServerStatement::parameters() const
{
    std::vector<const char*> out(values_.size());
    for (std::size_t i = 0; i < values_.size(); ++i)
        out[i] = isNull_[i] ? nullptr : values_[i].constData();
    return out;
}

void ServerStatement::setResult(PGresult* result)
{
    PQclear(result_);
    result_ = result;
    row_ = -1;
}

bool ServerStatement::hasValue(int column) const
{
    return result_ && row_ >= 0 && row_ < PQntuples(result_) && column >= 0 && column < PQnfields(result_) &&
        !PQgetisnull(result_, row_, column);
}
