#include "records/DatabasePassword.h"

#include "base/OthersMayRead.h"
#include "base/SettingsFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <atomic>
#include <optional>

namespace {

QByteArrayView trimmedOfSpaces(QByteArrayView text)
{
    while (!text.isEmpty() && text.front() == ' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == ' ')
        text.chop(1);
    return text;
}

// The last line of the section whose key (the text before its first "=",
// blanks trimmed) is the given one, by the settings files' line rules but
// without skipping overlong lines; nothing when there is none.
std::optional<QByteArrayView> settingLine(QByteArrayView bytes, QByteArrayView key)
{
    std::optional<QByteArrayView> found;
    bool inSection = false;
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype end = at;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const QByteArrayView line = bytes.sliced(at, end - at);
        at = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
        if (!inSection) {
            inSection = line.contains(QByteArrayView("[DATABASE]"));
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals >= 0 && trimmedOfSpaces(line.first(equals)) == key)
            found = line;
    }
    return found;
}

PasswordSetting refused(PasswordProblem problem)
{
    return {QString(), problem};
}

// Tavrin.ini's bytes: empty when there is no file, nothing when it cannot be read.
std::optional<QByteArray> settingsBytes(const QString& programDir)
{
    const QString path = ProgramFilePath(programDir, QString::fromUtf16(DatabasePasswordFileName));
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return QByteArray();
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(MaxSettingsFileBytes);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// The value of a setting line: its exact bytes after "=" without the blanks
// around them, decoded without loss; empty when there is no line.
PasswordSetting valueOf(const std::optional<QByteArrayView>& line)
{
    if (!line)
        return {};
    if (line->size() > MaxSettingsLineBytes)
        return refused(PasswordProblem::LineTooLong);
    const QByteArrayView value = trimmedOfSpaces(line->sliced(line->indexOf('=') + 1));
    if (value.contains('='))
        return refused(PasswordProblem::ContainsEquals);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(value);
    if (utf8.hasError())
        return refused(PasswordProblem::NotUtf8);
    return {text, PasswordProblem::None};
}


} // namespace

PasswordSetting ReadDatabasePassword(const QString& programDir)
{
    const std::optional<QByteArray> bytes = settingsBytes(programDir);
    if (!bytes)
        return refused(PasswordProblem::Unreadable);
    const std::optional<QString> server = ReadSetting(
        ProgramFilePath(programDir, QString::fromUtf16(DatabasePasswordFileName)), u"[DATABASE]", u"SERVER",
        SectionEnd::NextSection);
    const bool onServer = server && !TrimmedOfSpaces(*server).isEmpty();
    PasswordSetting setting = valueOf(settingLine(*bytes, onServer ? "FILE_PASSWORD" : "PASSWORD"));
    static const QRegularExpression rawKey(QStringLiteral("^[xX]'[0-9A-Fa-f]*'$"));
    if (setting.problem == PasswordProblem::None && rawKey.match(setting.password).hasMatch())
        setting = refused(PasswordProblem::RawKeyForm);
    // An empty password would leave the file unencrypted, so it counts as missing.
    else if (setting.problem == PasswordProblem::None && setting.password.isEmpty())
        setting.password = QString::fromUtf16(DefaultDatabasePassword);
    setting.key = onServer ? QStringLiteral("FILE_PASSWORD") : QStringLiteral("PASSWORD");
    return setting;
}

PasswordSetting ReadServerPassword(const QString& programDir)
{
    const std::optional<QByteArray> bytes = settingsBytes(programDir);
    if (!bytes)
        return refused(PasswordProblem::Unreadable);
    return valueOf(settingLine(*bytes, "PASSWORD"));
}

QString PasswordProblemMessage(PasswordProblem problem, QStringView key)
{
    const QString head = QStringLiteral("Tavrin.ini 的資料庫密碼 (%1) 無法使用:\r\n").arg(key);
    const QString tail = QStringLiteral("\r\n請修正後再開啟,資料庫未開啟 !");
    switch (problem) {
    case PasswordProblem::None:
        return {};
    case PasswordProblem::Unreadable:
        return QStringLiteral("無法讀取 Tavrin.ini,不知道資料庫密碼,\r\n資料庫未開啟 !");
    case PasswordProblem::LineTooLong:
        return head + QStringLiteral("這一行超過 64 KB。") + tail;
    case PasswordProblem::ContainsEquals:
        return head + QStringLiteral("密碼裡不可有「=」。") + tail;
    case PasswordProblem::NotUtf8:
        return head + QStringLiteral("密碼不是 UTF-8 文字。") + tail;
    case PasswordProblem::RawKeyForm:
        return head + QStringLiteral("密碼不可寫成 x'十六進位數字' 的樣子。") + tail;
    }
    return head + tail;
}

bool PasswordReadableByOthers(const QString& programDir)
{
    const QFileInfo info(ProgramFilePath(programDir, QString::fromUtf16(DatabasePasswordFileName)));
    if (!info.isFile() || !OthersMayRead(info.filePath()))
        return false;
    const std::optional<QByteArray> bytes = settingsBytes(programDir);
    if (!bytes)
        return false;
    for (const char* key : {"PASSWORD", "FILE_PASSWORD"}) {
        const PasswordSetting setting = valueOf(settingLine(*bytes, key));
        if (setting.problem != PasswordProblem::None || !setting.password.isEmpty())
            return true;
    }
    return false;
}

QString PasswordReadableWarningOnce(const QString& programDir)
{
    static std::atomic_bool said{false};
    if (said.load() || !PasswordReadableByOthers(programDir) || said.exchange(true))
        return {};
    return QStringLiteral("注意 ! Tavrin.ini 存有資料庫密碼,其他使用者也能讀取這個檔案,\r\n"
                          "請設成只有自己能讀取 (例如 chmod 600 Tavrin.ini) !");
}
