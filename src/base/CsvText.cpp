#include "base/CsvText.h"

#include "base/AtomicFile.h"
#include "base/GridData.h"

#include <QDir>

namespace {

bool needsQuotes(const QString& text)
{
    for (const QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

void appendLine(QString& out, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += u',';
        out += CsvField(fields[i]);
    }
    out += u"\r\n";
}

} // namespace

QString CsvField(const QString& text)
{
    if (!needsQuotes(text))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray CsvDocument(const QStringList& header, const std::vector<QStringList>& rows)
{
    QString text;
    text.reserve(static_cast<qsizetype>((rows.size() + 1) * 32));
    appendLine(text, header);
    for (const QStringList& row : rows)
        appendLine(text, row);
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

bool WriteCsvFile(const QString& path, const QByteArray& content, QString* error)
{
    QString reason;
    if (WriteFileAtomically(path, content, &reason))
        return true;
    if (error)
        *error = QStringLiteral("無法匯出 CSV 檔 : ") + QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + reason;
    return false;
}

CsvTable CsvTableOfGrid(const GridData& grid)
{
    const auto rowOf = [&grid](int r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells.push_back(grid.textAt(r, c));
        return cells;
    };
    CsvTable table;
    if (grid.rows() == 0)
        return table;
    table.header = rowOf(0);
    for (int r = 1; r <= grid.itemCount(); ++r)
        table.rows.push_back(rowOf(r));
    return table;
}
