#include "records/ServerSettings.h"

#include "base/NumberText.h"
#include "base/SettingsFile.h"
#include "records/RecordsDatabase.h"

#include <QDir>

#include <algorithm>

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
    if (!value(u"SCHEMA").isEmpty())
        settings.schema = value(u"SCHEMA");
    const double timeout = NumberFromText(value(u"TIMEOUT"));
    if (timeout >= 1 && timeout <= 3600)
        settings.timeoutMs = static_cast<int>(timeout * 1000);
    const QString rootCert = value(u"SSLROOTCERT");
    if (!rootCert.isEmpty())
        settings.sslRootCert = QDir(programDir).absoluteFilePath(rootCert);
    return settings;
}

bool IsSameComputer(const QString& host)
{
    return host == u"127.0.0.1" || host == u"::1" || host.startsWith(u'/');
}

ServerSettingProblem CheckServerSettings(const ServerSettings& settings)
{
    const QString& mode = settings.sslMode;
    if (mode == u"require" || mode == u"verify-ca" || mode == u"verify-full")
        return ServerSettingProblem::None;
    if (mode == u"disable")
        return IsSameComputer(settings.host) ? ServerSettingProblem::None : ServerSettingProblem::UnencryptedSslMode;
    if (mode == u"allow" || mode == u"prefer")
        return ServerSettingProblem::UnencryptedSslMode;
    return ServerSettingProblem::UnknownSslMode;
}

QString ServerSettingMessage(ServerSettingProblem problem, const ServerSettings& settings)
{
    switch (problem) {
    case ServerSettingProblem::None:
        break;
    case ServerSettingProblem::UnknownSslMode:
        return QStringLiteral("Tavrin.ini 的 SSLMODE = %1 不是可用的設定值 (拼寫有誤?),\r\n"
                              "請寫 verify-full、verify-ca 或 require,資料庫未開啟 !")
            .arg(settings.sslMode);
    case ServerSettingProblem::UnencryptedSslMode:
        return QStringLiteral("Tavrin.ini 的 SSLMODE = %1 可能不加密連線,密碼會被看到,\r\n"
                              "請改為 verify-full (只有本機的伺服器可用 disable),資料庫未開啟 !")
            .arg(settings.sslMode);
    }
    return {};
}

ServerOptions ServerConnectOptions(const ServerSettings& settings)
{
    const bool tls = settings.sslMode != u"disable";
    ServerOptions options{
        {"host", settings.host.toUtf8()},
        {"port", QByteArray::number(settings.port)},
        {"dbname", settings.database.toUtf8()},
        {"user", settings.user.toUtf8()},
        {"password", settings.password.toUtf8()},
        {"sslmode", settings.sslMode.toUtf8()},
        // Without TLS (a server on the same computer) there is nothing to bind to.
        {"channel_binding", tls ? "require" : "disable"},
        {"application_name", "tavrin"},
        {"client_encoding", "UTF8"},
        // A server that stops answering is noticed within about ten seconds.
        {"keepalives", "1"},
        {"keepalives_idle", "5"},
        {"keepalives_interval", "2"},
        {"keepalives_count", "3"},
        {"tcp_user_timeout", "10000"},
        // A change waits for another counter's lock as long as the file waits
        // for its lock (and well within the statement timeout), then is told
        // the records are busy.
        {"options", "-c lock_timeout=" + QByteArray::number(std::min(DefaultBusyTimeoutMs, settings.timeoutMs / 2))},
    };
    if (!settings.sslRootCert.isEmpty())
        options.emplace_back("sslrootcert", settings.sslRootCert.toUtf8());
    return options;
}
