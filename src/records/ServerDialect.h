#pragma once

#include <QByteArray>

// The records code's SQL in the server's dialect.

// Each "?" outside quoted text, quoted names and comments becomes $1, $2, ...
// in order; *parameterCount is set to their number.
QByteArray WithNumberedParameters(const char* sql, int* parameterCount);

// For an INSERT of one row whose values are all parameters ("INSERT INTO T
// (A, B) VALUES (?, ?)"): the text before its row of values ("INSERT INTO T
// (A, B) VALUES "), so that many rows can go in one statement; otherwise
// empty.
QByteArray InsertRowsPrefix(const char* sql);

// The rows of values of a many-row INSERT: "($1, $2), ($3, $4)" for two
// columns and two rows.
QByteArray InsertRowsValues(int columns, int rows);

// The COPY that takes the rows of such an INSERT from its prefix ("INSERT
// INTO T (A, B) VALUES "): "COPY T (A, B) FROM STDIN"; empty for another
// text.
QByteArray InsertRowsCopy(const QByteArray& prefix);

// Appends one row to COPY's text format: fields separated by tabs, a Null
// as \N, backslash, tab, newline and carriage return escaped, the row
// ended by a newline. Each value is read up to its first NUL, as libpq
// reads a text parameter.
void AppendCopyRow(QByteArray& out, const char* const* values, int count);

// The text of a number column as the file engine reads it: no trailing
// zeros after the point and no point after a whole value ("25.50" reads
// "25.5", "25.000" reads "25").
QByteArray PlainNumberText(const char* text, int length);
