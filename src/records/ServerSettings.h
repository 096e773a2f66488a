#pragma once

#include "records/DatabasePassword.h"

#include <QString>

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

// How long opening a connection to the server may take before the window
// says that the server cannot be reached.
inline constexpr int ServerConnectTimeoutMs = 5000;
// How long a statement may wait for the server before it is cancelled
// (TIMEOUT, in seconds).
inline constexpr int DefaultStatementTimeoutMs = 10000;

// The records server of Tavrin.ini's [DATABASE] section: SERVER, PORT,
// NAME, USER, PASSWORD, SSLMODE, SSLROOTCERT, SCHEMA and TIMEOUT. The
// password is a secret: never log or show it.
struct ServerSettings {
    QString host; // SERVER
    int port = 5432; // PORT
    QString database = QStringLiteral("tavrin"); // NAME
    QString user; // USER
    QString password; // PASSWORD, its exact bytes; empty when refused
    PasswordProblem passwordProblem = PasswordProblem::None; // why PASSWORD cannot be used
    QString sslMode = QStringLiteral("require"); // SSLMODE
    QString sslRootCert; // SSLROOTCERT, relative paths from the program's directory
    QString schema = QStringLiteral("public"); // SCHEMA: where the records tables are
    int timeoutMs = DefaultStatementTimeoutMs; // TIMEOUT, in seconds in Tavrin.ini
};

// Whether the host is this computer: 127.0.0.1, ::1 or a socket folder (an
// absolute path).
bool IsSameComputer(const QString& host);

// What of the settings cannot be used.
enum class ServerSettingProblem {
    None,
    UnknownSslMode, // not one of libpq's values (a misspelling such as verify_full)
    UnencryptedSslMode, // disable, allow or prefer: the password could go unencrypted
};
// disable is allowed for a server on the same computer only; allow and prefer
// never.
ServerSettingProblem CheckServerSettings(const ServerSettings& settings);
// The message for a problem, naming the setting and its value.
QString ServerSettingMessage(ServerSettingProblem problem, const ServerSettings& settings);

// The connection options libpq is given, by key: host, port, dbname, user,
// password, sslmode, channel_binding (require with TLS: only a server that
// knows the password can prove it, so no impostor obtains it), keepalives
// and the timeouts.
using ServerOptions = std::vector<std::pair<QByteArray, QByteArray>>;
ServerOptions ServerConnectOptions(const ServerSettings& settings);

// The server settings, or nothing when Tavrin.ini names no SERVER (the
// records are then in the encrypted file, as without a server). A password
// line that cannot be used is refused as for the file (passwordProblem), so
// the server is then not asked at all.
std::optional<ServerSettings> ReadServerSettings(const QString& programDir);
