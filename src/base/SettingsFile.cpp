#include "base/SettingsFile.h"

#include "base/AtomicFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>

QStringView TrimmedOfSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

namespace {

// The line's key when it is a setting line by the reader's rules.
std::optional<QStringView> KeyOfLine(QStringView text)
{
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0 || text.indexOf(u'=', equals + 1) >= 0)
        return std::nullopt;
    return TrimmedOfSpaces(text.first(equals));
}

// Where a section of SectionEnd::NextSection ends.
bool IsSectionLine(QStringView text)
{
    const QStringView trimmed = TrimmedOfSpaces(text);
    return trimmed.startsWith(u'[') && trimmed.endsWith(u']');
}

// Applies the line rules to the lines of one file, one line at a time.
class SectionReader {
public:
    SectionReader(QStringView section, const std::function<void(QStringView, QStringView)>& take, SectionEnd end)
        : section_(section)
        , take_(take)
        , end_(end)
    {
    }

    void line(const QByteArray& bytes)
    {
        if (ended_)
            return;
        const QString text = QString::fromUtf8(bytes);
        const bool entering = !inSection_ && text.contains(section_);
        if (entering)
            inSection_ = true;
        if (!inSection_)
            return;
        if (end_ == SectionEnd::NextSection && !entering && IsSectionLine(text)) {
            ended_ = true;
            return;
        }
        const std::optional<QStringView> key = KeyOfLine(text);
        if (key)
            take_(*key, QStringView(text).sliced(text.indexOf(u'=') + 1));
    }

private:
    QStringView section_;
    const std::function<void(QStringView, QStringView)>& take_;
    SectionEnd end_;
    bool inSection_ = false;
    bool ended_ = false;
};

} // namespace

SettingsReadStatus ForEachSetting(const QString& path, QStringView section,
                                  const std::function<void(QStringView key, QStringView value)>& take, SectionEnd end)
{
    const QFileInfo info(path);
    if (!info.exists())
        return SettingsReadStatus::Missing;
    // Directories, pipes and devices are never opened: reading them could
    // block or never end.
    if (!info.isFile())
        return SettingsReadStatus::Unreadable;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SettingsReadStatus::Unreadable;
    return ForEachSetting(file, section, take, end);
}

SettingsReadStatus ForEachSetting(QIODevice& file, QStringView section,
                                  const std::function<void(QStringView key, QStringView value)>& take, SectionEnd sectionEnd)
{
    SectionReader reader(section, take, sectionEnd);
    QByteArray line;
    bool overlong = false;
    bool afterCr = false;
    qint64 total = 0;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    SettingsReadStatus status = SettingsReadStatus::Read;

    auto endLine = [&] {
        if (!overlong)
            reader.line(line);
        line.clear();
        overlong = false;
    };

    while (total < MaxSettingsFileBytes) {
        const qint64 want = std::min<qint64>(chunk.size(), MaxSettingsFileBytes - total);
        const qint64 got = file.read(chunk.data(), want);
        if (got < 0) {
            status = SettingsReadStatus::Unreadable;
            break;
        }
        if (got == 0)
            break;
        total += got;
        const char* at = chunk.constData();
        const char* const end = at + got;
        if (afterCr && *at == '\n')
            ++at; // the LF of a CR LF pair split between two chunks
        afterCr = false;
        while (at < end) {
            const char* const eol = std::find_if(at, end, [](char c) { return c == '\r' || c == '\n'; });
            if (!overlong) {
                const qsizetype piece = eol - at;
                if (line.size() + piece <= MaxSettingsLineBytes) {
                    line.append(at, piece);
                } else {
                    overlong = true;
                    line.clear();
                }
            }
            if (eol == end)
                break;
            endLine();
            at = eol + 1;
            if (*eol == '\r') {
                if (at == end)
                    afterCr = true;
                else if (*at == '\n')
                    ++at;
            }
        }
    }
    if (!line.isEmpty() || overlong)
        endLine();
    return status;
}

std::optional<QString> ReadSetting(const QString& path, QStringView section, QStringView key, SectionEnd end)
{
    std::optional<QString> value;
    ForEachSetting(
        path, section,
        [&](QStringView k, QStringView v) {
            if (k == key)
                value = v.toString();
        },
        end);
    return value;
}

namespace {

// The file's lines, each with its line end.
QList<QByteArray> LinesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lines << bytes.mid(start, i + 1 - start);
        start = i + 1;
    }
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

// The file a settings write replaces and its lines now (none when it does
// not exist yet). Nothing when it cannot be written or read whole.
std::optional<QString> ReadForWriting(const QString& path, QList<QByteArray>& lines, QString* error)
{
    const QString target = WritableFileTarget(path, error);
    if (target.isEmpty())
        return std::nullopt;
    QByteArray old;
    QFile file(target);
    if (file.exists()) {
        if (file.size() > MaxSettingsFileBytes || !file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("設定檔無法讀取");
            return std::nullopt;
        }
        old = file.readAll();
        file.close();
    }
    lines = LinesOf(old);
    return target;
}

void EndLastLine(QList<QByteArray>& lines)
{
    if (!lines.isEmpty() && !lines.back().endsWith('\n') && !lines.back().endsWith('\r'))
        lines.back() += "\r\n";
}

} // namespace

bool WriteSection(const QString& path, QStringView section, const QByteArray& body, QString* error)
{
    QList<QByteArray> lines;
    const std::optional<QString> target = ReadForWriting(path, lines, error);
    if (!target)
        return false;
    qsizetype first = -1;
    qsizetype last = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > MaxSettingsLineBytes + 2)
            continue;
        const QString text = QString::fromUtf8(lines[i]).remove(u'\r').remove(u'\n');
        if (first < 0 && text.contains(section)) {
            first = i;
        } else if (first >= 0 && IsSectionLine(text)) {
            last = i;
            break;
        }
    }
    QList<QByteArray> written{section.toUtf8() + "\r\n"};
    if (!body.isEmpty())
        written << (body.endsWith('\n') ? body : body + "\r\n");
    if (first >= 0) {
        lines.remove(first, last - first);
        lines.insert(first, written.join());
    } else {
        EndLastLine(lines);
        lines << written.join();
    }
    return WriteFileAtomically(*target, lines.join(), error);
}

bool WriteSetting(const QString& path, QStringView section, QStringView key, QStringView value, QString* error,
                  SectionEnd end, FileAccess access)
{
    QList<QByteArray> lines;
    const std::optional<QString> target = ReadForWriting(path, lines, error);
    if (!target)
        return false;
    qsizetype sectionLine = -1;
    qsizetype keyLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > MaxSettingsLineBytes + 2)
            continue;
        const QString text = QString::fromUtf8(lines[i]).remove(u'\r').remove(u'\n');
        if (sectionLine < 0 && text.contains(section)) {
            sectionLine = i;
        } else if (sectionLine >= 0 && end == SectionEnd::NextSection && IsSectionLine(text)) {
            break; // the section ends here, as the reader has it
        }
        if (sectionLine >= 0 && KeyOfLine(text) == key)
            keyLine = i;
    }
    const QByteArray line = key.toUtf8() + " = " + value.toUtf8() + "\r\n";
    if (keyLine >= 0) {
        lines[keyLine] = line;
    } else if (sectionLine >= 0) {
        if (!lines[sectionLine].endsWith('\n') && !lines[sectionLine].endsWith('\r'))
            lines[sectionLine] += "\r\n";
        lines.insert(sectionLine + 1, line);
    } else {
        EndLastLine(lines);
        lines << section.toUtf8() + "\r\n" << line;
    }
    return WriteFileAtomically(*target, lines.join(), error, access);
}

QString ProgramFilePath(const QString& directory, const QString& fileName)
{
    if (directory.endsWith(u'/'))
        return directory + fileName;
    return directory + u'/' + fileName;
}
