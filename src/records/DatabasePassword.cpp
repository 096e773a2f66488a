#include "DatabasePassword.h"

#include "SettingsFile.h"

namespace {

QString trimmedOfSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin).toString();
}

} // namespace

QString DatabasePassword(const QString& programDir)
{
    const std::optional<QString> value = ReadSetting(
        ProgramFilePath(programDir, QString::fromUtf16(DatabasePasswordFileName)), u"[DATABASE]", u"PASSWORD");
    // The blanks around "=" belong to the line, not to the password. An
    // empty password would leave the file unencrypted, so it counts as missing.
    const QString password = value ? trimmedOfSpaces(*value) : QString();
    return password.isEmpty() ? QStringLiteral("mowtik") : password;
}
