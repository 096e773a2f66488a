#include "records/ServerDialect.h"

#include <QByteArrayList>


#include <cstring>

QByteArray WithNumberedParameters(const char* sql, int* parameterCount)
{
    QByteArray out;
    const std::size_t length = std::strlen(sql);
    out.reserve(static_cast<qsizetype>(length + 16));
    int count = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            // Quoted text or name: copied up to the closing quote; a doubled quote stays inside.
            std::size_t end = i + 1;
            while (end < length && sql[end] != c)
                ++end;
            out.append(sql + i, static_cast<qsizetype>(end < length ? end + 1 - i : end - i));
            i = end;
        } else if (c == '-' && i + 1 < length && sql[i + 1] == '-') {
            const char* newline = std::strchr(sql + i, '\n');
            const std::size_t end = newline ? static_cast<std::size_t>(newline - sql) : length;
            out.append(sql + i, static_cast<qsizetype>(end - i));
            i = end - 1;
        } else if (c == '/' && i + 1 < length && sql[i + 1] == '*') {
            const char* close = std::strstr(sql + i + 2, "*/");
            const std::size_t end = close ? static_cast<std::size_t>(close - sql) + 2 : length;
            out.append(sql + i, static_cast<qsizetype>(end - i));
            i = end - 1;
        } else if (c == '?') {
            out += '$';
            out += QByteArray::number(++count);
        } else {
            out += c;
        }
    }
    if (parameterCount)
        *parameterCount = count;
    return out;
}

QByteArray PlainNumberText(const char* text, int length)
{
    const char* point = static_cast<const char*>(std::memchr(text, '.', static_cast<std::size_t>(length)));
    // An exponent form keeps its zeros.
    if (!point || std::memchr(text, 'e', static_cast<std::size_t>(length)) ||
        std::memchr(text, 'E', static_cast<std::size_t>(length)))
        return QByteArray(text, length);
    int end = length;
    while (end > 0 && text[end - 1] == '0')
        --end;
    if (text + end - 1 == point)
        --end;
    return QByteArray(text, end);
}

QByteArray InsertRowsPrefix(const char* sql)
{
    // "INSERT INTO T (A, B) VALUES (?, ?)": the text up to the row of values,
    // which holds nothing but "?" and commas.
    const QByteArray text = QByteArray(sql).trimmed();
    const qsizetype values = text.toUpper().lastIndexOf("VALUES");
    if (!text.toUpper().startsWith("INSERT INTO ") || values < 0 || !text.first(values).trimmed().endsWith(')'))
        return {};
    const qsizetype open = text.indexOf('(', values);
    if (open < 0 || !text.sliced(values + 6, open - values - 6).trimmed().isEmpty())
        return {};
    QByteArray row = text.sliced(open).trimmed();
    if (!row.endsWith(')'))
        return {};
    row = row.sliced(1, row.size() - 2);
    for (const QByteArray& field : row.split(','))
        if (field.trimmed() != "?")
            return {};
    return text.first(open);
}

QByteArray InsertRowsValues(int columns, int rows)
{
    QByteArray out;
    out.reserve(rows * columns * 8);
    int n = 0;
    for (int r = 0; r < rows; ++r) {
        out += r ? ", (" : "(";
        for (int c = 0; c < columns; ++c) {
            out += c ? ", $" : "$";
            out += QByteArray::number(++n);
        }
        out += ')';
    }
    return out;
}

QByteArray InsertRowsCopy(const QByteArray& prefix)
{
    // "INSERT INTO T (A, B) VALUES " becomes "COPY T (A, B) FROM STDIN".
    const QByteArray text = prefix.trimmed();
    const QByteArray upper = text.toUpper();
    if (!upper.startsWith("INSERT INTO ") || !upper.endsWith("VALUES"))
        return {};
    const QByteArray target = text.sliced(12, text.size() - 12 - 6).trimmed();
    if (target.isEmpty() || !target.endsWith(')'))
        return {};
    return QByteArray("COPY ") + target + " FROM STDIN";
}

void AppendCopyRow(QByteArray& out, const char* const* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (i)
            out += '\t';
        const char* value = values[i];
        if (!value) {
            out += "\\N";
            continue;
        }
        for (;;) {
            const std::size_t plain = std::strcspn(value, "\\\t\n\r");
            out.append(value, static_cast<qsizetype>(plain));
            value += plain;
            if (!*value)
                break;
            const char c = *value++;
            out += '\\';
            out += c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : '\\';
        }
    }
    out += '\n';
}
