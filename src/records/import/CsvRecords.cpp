#include "records/import/CsvRecords.h"

CsvReader::CsvReader(QStringView text)
    : text_(text)
{
}

void CsvReader::endField(CsvRecord& record)
{
    FieldRange range{true, fieldStart_, fieldEnd_ - fieldStart_};
    if (fieldCopied_)
        range = {false, unquotedStart_, unquoted_.size() - unquotedStart_};
    const QStringView view = range.unquoted ? text_.mid(range.start, range.length)
                                            : QStringView(unquoted_).mid(range.start, range.length);
    if (!view.trimmed().isEmpty())
        record.blank = false;
    if (ranges_.size() < static_cast<std::size_t>(MaxCsvFields))
        ranges_.push_back(range);
    else
        record.tooManyFields = true;
    fieldCopied_ = false;
}

bool CsvReader::next(CsvRecord& record)
{
    record.fields.clear();
    record.unterminatedQuote = false;
    record.tooManyFields = false;
    record.blank = true;
    ranges_.clear();
    unquoted_.resize(0);

    const qsizetype size = text_.size();
    // Empty lines give no record.
    while (pos_ < size && (text_[pos_] == u'\r' || text_[pos_] == u'\n')) {
        if (text_[pos_] == u'\r' && pos_ + 1 < size && text_[pos_ + 1] == u'\n')
            ++pos_;
        ++pos_;
        ++line_;
    }
    if (pos_ >= size)
        return false;
    record.line = line_;

    // Switches the field being read from a piece of the text to a copy, once
    // a quote is taken out of it.
    const auto copyField = [&] {
        if (!fieldCopied_) {
            unquotedStart_ = unquoted_.size();
            unquoted_.append(text_.mid(fieldStart_, fieldEnd_ - fieldStart_));
            fieldCopied_ = true;
        }
    };
    const auto take = [&](qsizetype from, qsizetype to) {
        if (fieldCopied_)
            unquoted_.append(text_.mid(from, to - from));
        else
            fieldEnd_ = to;
    };

    fieldStart_ = fieldEnd_ = pos_;
    fieldCopied_ = false;
    bool inQuotes = false;
    qsizetype i = pos_;
    bool ended = false;
    while (i < size && !ended) {
        // The plain characters from i on, up to the next one that means
        // something in this state, taken in one piece.
        qsizetype end = i;
        while (end < size) {
            const QChar c = text_[end];
            if (c == u'"' || c == u'\r' || c == u'\n' || (!inQuotes && c == u','))
                break;
            ++end;
        }
        if (end > i) {
            take(i, end);
            i = end;
            continue;
        }
        const QChar c = text_[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < size && text_[i + 1] == u'"') {
                    copyField();
                    unquoted_.append(u'"');
                    i += 2;
                } else {
                    inQuotes = false;
                    ++i;
                }
            } else {
                // A line break inside quotes belongs to the field.
                const qsizetype breakEnd = (c == u'\r' && i + 1 < size && text_[i + 1] == u'\n') ? i + 2 : i + 1;
                ++line_;
                take(i, breakEnd);
                i = breakEnd;
            }
            continue;
        }
        if (c == u'"') {
            copyField();
            inQuotes = true;
            ++i;
        } else if (c == u',') {
            endField(record);
            ++i;
            fieldStart_ = fieldEnd_ = i;
        } else { // a line break ends the record
            if (c == u'\r' && i + 1 < size && text_[i + 1] == u'\n')
                ++i;
            ++i;
            ++line_;
            ended = true;
        }
    }
    if (inQuotes)
        record.unterminatedQuote = true;
    endField(record);
    pos_ = i;

    record.fields.reserve(ranges_.size());
    for (const FieldRange& range : ranges_)
        record.fields.push_back(range.unquoted ? text_.mid(range.start, range.length)
                                               : QStringView(unquoted_).mid(range.start, range.length));
    return true;
}

std::vector<CsvRow> SplitCsv(QStringView text)
{
    std::vector<CsvRow> rows;
    CsvReader reader(text);
    CsvRecord record;
    while (reader.next(record)) {
        CsvRow row{record.line, {}, record.unterminatedQuote};
        for (QStringView field : record.fields)
            row.fields.push_back(field.toString());
        rows.push_back(std::move(row));
    }
    return rows;
}
