#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The limits of one results file: the file itself, and everything a ZIP
// holds once unpacked, at most 50 MB; a ZIP of at most 1,000 files.
inline constexpr qint64 MaxResultsBytes = qint64(50) * 1024 * 1024;
inline constexpr int MaxArchiveFiles = 1000;

// One CSV file to read: its name as the user knows it (the file's name, or
// the name inside the ZIP) and its bytes.
struct ResultsSource {
    QString name;
    QByteArray bytes;
};

struct SourcesReading {
    QString error; // the message shown when the file cannot be used; empty on success
    std::vector<ResultsSource> sources;
};

// Reads the results file the user chose: a ZIP as downloaded (every CSV file
// in it, unpacked in memory) or one CSV. Only a regular file is opened, and
// it is read once. Refused with a message: a missing file, a directory, a
// FIFO or other special file, a file of 0 bytes, a file changed while it is
// read, a file or unpacked ZIP over the limits, a damaged, truncated or
// password-protected ZIP, a ZIP with two files of one name or without CSV
// files.
SourcesReading ReadResultsSources(const QString& path);

// The CSV files of a results file's bytes (a ZIP, or one CSV) named `name`.
SourcesReading ResultsSourcesOf(const QString& name, QByteArray bytes);

// The message for a file (or a file in a ZIP) of 0 bytes.
QString EmptyFileMessage(const QString& name);

// The CSV files of a ZIP held in memory, within the limits. On failure the
// error names `archiveName`.
SourcesReading ReadZipSources(const QString& archiveName, const QByteArray& archive);
