#include "records/import/ResultsSource.h"

#include "records/import/ResultsText.h"
#include "records/import/ShownText.h"

#include <QSet>

#include <zip.h>

#include <algorithm>
#include <memory>

namespace {

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Names inside a ZIP are raw bytes: UTF-8 or, from older tools, Big5.
QString entryName(const char* raw)
{
    const QByteArray bytes(raw);
    if (std::optional<DecodedText> decoded = DecodeResultsText(bytes))
        return ShownText(decoded->text);
    return ShownText(QString::fromLatin1(bytes));
}

// The archive held in `bytes`, or null with the reason in `zipError`.
zip_t* openArchive(const QByteArray& bytes, int flags, int& zipError)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, flags, &error) : nullptr;
    if (source && !archive)
        zip_source_free(source); // an archive that opened owns its source
    zipError = zip_error_code_zip(&error);
    zip_error_fini(&error);
    return archive;
}

// The first name that two entries share; which of them a tool unpacks differs.
QString repeatedEntryName(zip_t* archive)
{
    QSet<QByteArray> names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count && i <= MaxArchiveFiles; ++i) {
        const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!raw)
            continue;
        if (names.contains(QByteArray(raw)))
            return entryName(raw);
        names.insert(QByteArray(raw));
    }
    return {};
}

enum class EntryResult { Read, Damaged, TooLarge };

// Reads one entry, stopping as soon as the unpacked total would pass the
// limit: the sizes a ZIP states are not trusted.
EntryResult readEntry(zip_t* archive, zip_uint64_t index, qint64& budget, QByteArray& out)
{
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive, index, 0));
    if (!file)
        return EntryResult::Damaged;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
        if (n < 0)
            return EntryResult::Damaged;
        if (n == 0)
            break;
        if (n > budget)
            return EntryResult::TooLarge;
        budget -= n;
        out.append(buffer, static_cast<qsizetype>(n));
    }
    return zip_fclose(file.release()) == 0 ? EntryResult::Read : EntryResult::Damaged;
}

} // namespace

SourcesReading ReadZipSources(const QString& archiveName, const QByteArray& archive)
{
    const QString damaged = QStringLiteral("%1 不是完整的 ZIP 檔 (檔案損壞或不完整) !!").arg(archiveName);
    const QString tooLarge = QStringLiteral("%1 解開後超過 50 MB,無法匯入 !!").arg(archiveName);

    int openError = ZIP_ER_OK;
    std::unique_ptr<zip_t, ZipCloser> zip(openArchive(archive, ZIP_RDONLY | ZIP_CHECKCONS, openError));
    if (!zip && openError == ZIP_ER_EXISTS) {
        // The consistency check refuses two entries of one name; open without
        // it to say which.
        zip.reset(openArchive(archive, ZIP_RDONLY, openError));
        const QString name = zip ? repeatedEntryName(zip.get()) : QString();
        return {QStringLiteral("%1 內有兩個同名的檔案 %2,無法匯入 !!").arg(archiveName, name), {}};
    }
    if (!zip)
        return {damaged, {}};

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0)
        return {damaged, {}};
    if (count > MaxArchiveFiles)
        return {QStringLiteral("%1 內含超過 %2 個檔案,無法匯入 !!").arg(archiveName).arg(MaxArchiveFiles), {}};

    // The stated sizes first, so that an oversized ZIP is refused before
    // anything is unpacked.
    qint64 stated = 0;
    SourcesReading reading;
    std::vector<zip_uint64_t> csvEntries;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip.get(), i, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return {damaged, {}};
        if (stat.valid & ZIP_STAT_SIZE) {
            stated += static_cast<qint64>(std::min<zip_uint64_t>(stat.size, MaxResultsBytes + 1));
            if (stated > MaxResultsBytes)
                return {tooLarge, {}};
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return {QStringLiteral("%1：ZIP 檔有密碼保護,無法匯入 !!").arg(archiveName), {}};
        const QString name = entryName(stat.name);
        if (!name.endsWith(u'/') && name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
            csvEntries.push_back(i);
            reading.sources.push_back({name, {}});
        }
    }
    if (csvEntries.empty())
        return {QStringLiteral("%1 內沒有 CSV 檔 !!").arg(archiveName), {}};

    qint64 budget = MaxResultsBytes;
    for (std::size_t n = 0; n < csvEntries.size(); ++n) {
        switch (readEntry(zip.get(), csvEntries[n], budget, reading.sources[n].bytes)) {
        case EntryResult::Read:
            break;
        case EntryResult::Damaged:
            return {damaged, {}};
        case EntryResult::TooLarge:
            return {tooLarge, {}};
        }
    }
    return reading;
}
