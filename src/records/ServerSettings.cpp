#include "records/ServerSettings.h"

#include "base/NumberText.h"
#include "base/SettingsFile.h"

#include <QDir>

#include <map>

std::optional<ServerSettings> ReadServerSettings(const QString& programDir)
{
    std::map<QString, QString> values;
    ForEachSetting(ProgramFilePath(programDir, QString::fromUtf16(DatabasePasswordFileName)), u"[DATABASE]",
                   [&](QStringView key, QStringView value) {
                       values[key.toString()] = TrimmedOfSpaces(value).toString();
                   },
                   SectionEnd::NextSection);
    const auto value = [&](const char16_t* key) {
        const auto it = values.find(QString::fromUtf16(key));
        return it == values.end() ? QString() : it->second;
    };
    ServerSettings settings;
    settings.host = value(u"SERVER");
    if (settings.host.isEmpty())
        return std::nullopt;
    const double port = NumberFromText(value(u"PORT"));
    if (port >= 1 && port <= 65535)
        settings.port = static_cast<int>(port);
    if (!value(u"NAME").isEmpty())
        settings.database = value(u"NAME");
    settings.user = value(u"USER");
    const PasswordSetting password = ReadServerPassword(programDir);
    settings.password = password.password;
    settings.passwordProblem = password.problem;
    if (!value(u"SSLMODE").isEmpty())
        settings.sslMode = value(u"SSLMODE");
    const QString rootCert = value(u"SSLROOTCERT");
    if (!rootCert.isEmpty())
        settings.sslRootCert = QDir(programDir).absoluteFilePath(rootCert);
    return settings;
}
