#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The most fields of one record that are kept. A results file has a few
// dozen columns; the rest of a longer record is read past, not kept, so that
// a line of millions of commas costs no memory.
inline constexpr int MaxCsvFields = 256;

// One record of a CSV text: its fields with the quotes taken off ("" inside
// quotes is one "), and the line it starts on (1 for the first line). The
// fields are views that stay valid until the reader reads the next record.
struct CsvRecord {
    int line = 0;
    std::vector<QStringView> fields; // at most MaxCsvFields
    // A quoted field that the text ends inside: the record runs to the end.
    bool unterminatedQuote = false;
    // The record had more than MaxCsvFields fields.
    bool tooManyFields = false;
    // Every field, kept or not, is empty or blanks.
    bool blank = true;
};

// Reads a CSV text one record at a time: fields separated by commas, records
// by CR LF, LF or CR; a quoted field may hold commas, quotes and line breaks.
// Empty lines give no record. The text must outlive the reader.
class CsvReader {
public:
    explicit CsvReader(QStringView text);

    // The next record; false at the end of the text.
    bool next(CsvRecord& record);

private:
    struct FieldRange {
        bool unquoted; // in the text, else in unquoted_
        qsizetype start;
        qsizetype length;
    };

    void endField(CsvRecord& record);

    QStringView text_;
    qsizetype pos_ = 0;
    int line_ = 1;
    // The fields of the record being read, and the texts of the fields that
    // had quotes (their quotes taken off).
    std::vector<FieldRange> ranges_;
    QString unquoted_;
    // The field being read: a piece of the text, or (once a quote came) text
    // in unquoted_ from unquotedStart_.
    qsizetype fieldStart_ = 0;
    qsizetype fieldEnd_ = 0;
    bool fieldCopied_ = false;
    qsizetype unquotedStart_ = 0;
};

// Every record of a text at once (small texts and tests): each record's
// fields as strings.
struct CsvRow {
    int line = 0;
    std::vector<QString> fields;
    bool unterminatedQuote = false;
};
std::vector<CsvRow> SplitCsv(QStringView text);
