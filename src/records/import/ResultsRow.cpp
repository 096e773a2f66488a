#include "records/import/ResultsRow.h"

#include "records/import/DrawDate.h"
#include "records/import/ShownText.h"

namespace {

const QString GameColumn = QStringLiteral("遊戲名稱");
const QString PeriodColumn = QStringLiteral("期別");
const QString DateColumn = QStringLiteral("開獎日期");

QString digitColumn(int n)
{
    return QStringLiteral("獎號%1").arg(n);
}

QString quoted(QStringView text)
{
    return u'「' + ShownText(text) + u'」';
}

// The number n of a column named 獎號n (1 to MaxDigitColumns); 0 for any other name.
int digitColumnNumber(QStringView name)
{
    static const QString prefix = QStringLiteral("獎號");
    if (!name.startsWith(prefix) || name.size() != prefix.size() + 1)
        return 0;
    const QChar n = name[prefix.size()];
    return n.unicode() >= u'1' && n.unicode() <= u'0' + MaxDigitColumns ? n.unicode() - u'0' : 0;
}

QString readPeriod(QStringView text, qint64& period)
{
    if (text.isEmpty())
        return QStringLiteral("期別空白");
    if (text[0] == u'0')
        return QStringLiteral("期別%1超出範圍 (民國年份加六位序號)").arg(quoted(text));
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return QStringLiteral("期別%1不是整數").arg(quoted(text));
        value = value * 10 + (c.unicode() - u'0');
        if (value > MaxResultsPeriod)
            break;
    }
    if (value > MaxResultsPeriod || value / PeriodSerials < 1 || value % PeriodSerials == 0)
        return QStringLiteral("期別%1超出範圍 (民國年份加六位序號)").arg(quoted(text));
    period = value;
    return {};
}

QString readDate(QStringView text, QDate& date)
{
    const DrawDateReading reading = ReadDrawDate(text);
    switch (reading.problem) {
    case DrawDateProblem::None:
        date = reading.date;
        return {};
    case DrawDateProblem::NotADate:
        return QStringLiteral("開獎日期%1不是日期").arg(quoted(text));
    case DrawDateProblem::NoSuchDay:
        return QStringLiteral("開獎日期%1不存在").arg(quoted(text));
    }
    return {};
}

} // namespace

ResultsColumns FindResultsColumns(const std::vector<QStringView>& header)
{
    ResultsColumns columns;
    const auto found = [&](int& column, int i, QStringView name) {
        if (column >= 0 && !columns.repeated.contains(name))
            columns.repeated << name.toString();
        column = i;
    };
    for (int i = 0; i < static_cast<int>(header.size()); ++i) {
        const QStringView name = header[static_cast<std::size_t>(i)].trimmed();
        if (name == GameColumn)
            found(columns.game, i, name);
        else if (name == PeriodColumn)
            found(columns.period, i, name);
        else if (name == DateColumn)
            found(columns.date, i, name);
        else if (const int n = digitColumnNumber(name); n > 0)
            found(columns.digits[static_cast<std::size_t>(n - 1)], i, name);
    }
    return columns;
}

QStringList MissingColumns(const ResultsColumns& columns, int digitCount)
{
    QStringList missing;
    if (columns.game < 0)
        missing << GameColumn;
    if (columns.period < 0)
        missing << PeriodColumn;
    if (columns.date < 0)
        missing << DateColumn;
    for (int d = 0; d < digitCount; ++d) {
        if (columns.digits[static_cast<std::size_t>(d)] < 0)
            missing << digitColumn(d + 1);
    }
    return missing;
}

int GameDigitCount(QStringView gameName)
{
    gameName = gameName.trimmed();
    if (gameName == u"四星彩" || gameName == u"4星彩")
        return 4;
    if (gameName == u"三星彩" || gameName == u"3星彩")
        return 3;
    return 0;
}

bool ReadResultsRow(const CsvRecord& record, const ResultsColumns& columns, int digitCount, ResultsRow& out,
                    QStringList* reasons)
{
    const auto field = [&](int column) -> QStringView {
        return column >= 0 && static_cast<std::size_t>(column) < record.fields.size()
            ? record.fields[static_cast<std::size_t>(column)].trimmed()
            : QStringView();
    };
    bool fits = true;
    // Notes one reason; false when the caller wants only the first.
    const auto fault = [&](auto&& reason) {
        fits = false;
        if (reasons)
            *reasons << reason();
        return reasons != nullptr;
    };
    ResultsRow row;
    if (QString reason = readPeriod(field(columns.period), row.period); !reason.isEmpty() && !fault([&] { return reason; }))
        return false;
    if (QString reason = readDate(field(columns.date), row.date); !reason.isEmpty() && !fault([&] { return reason; }))
        return false;
    for (int d = 0; d < digitCount; ++d) {
        const QStringView digit = field(columns.digits[static_cast<std::size_t>(d)]);
        if (digit.size() == 1 && digit[0] >= u'0' && digit[0] <= u'9')
            row.digits += digit[0];
        else if (!fault([&] { return QStringLiteral("%1%2不是 0 到 9 的數字").arg(digitColumn(d + 1), quoted(digit)); }))
            return false;
    }
    for (int d = digitCount; d < MaxDigitColumns; ++d) {
        const QStringView extra = field(columns.digits[static_cast<std::size_t>(d)]);
        if (!extra.isEmpty() && !fault([&] {
                return QStringLiteral("%1%2多於本遊戲的 %3 個號碼").arg(digitColumn(d + 1), quoted(extra)).arg(digitCount);
            }))
            return false;
    }
    // The period's first digits are the ROC year of its draw.
    const qint64 rocYear = row.period / PeriodSerials;
    if (row.period > 0 && row.date.isValid() && row.date.year() != rocYear + 1911
        && !fault([&] { return QStringLiteral("開獎日期%1不在期別的民國 %2 年").arg(quoted(field(columns.date))).arg(rocYear); }))
        return false;
    if (fits)
        out = row;
    return fits;
}
