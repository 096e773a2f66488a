#pragma once

#include <QString>
#include <QStringView>

// The password of the records file 4star.mdb: the setting PASSWORD of the
// section "[DATABASE]" in Tavrin.ini of the program's directory (the settings
// files' line rules), or "mowtik" when the file, the key or its value is
// missing. When the section names a SERVER, PASSWORD is the server's and the
// file's is FILE_PASSWORD (used only to copy the file to the server). The
// value is a secret: never log or show it.

// Why a PASSWORD line cannot be used. The records are then not opened at
// all: falling back to the public default would make the user believe the
// records are protected by a password of their own.
enum class PasswordProblem {
    None,
    Unreadable, // Tavrin.ini exists but cannot be read (a directory, no permission)
    LineTooLong, // the line is longer than the settings files allow
    ContainsEquals, // the value holds "=", so the line is no setting line
    NotUtf8, // the value's bytes are not UTF-8 text
    RawKeyForm, // x'…' with hex digits: the engine would take it as a raw key, whatever the letter case
};

struct PasswordSetting {
    QString password; // empty when problem is not None
    PasswordProblem problem = PasswordProblem::None;
    QString key = QStringLiteral("PASSWORD"); // the setting read: PASSWORD or FILE_PASSWORD
};

// Reads the setting. Two different accepted values always give two different
// passwords: the value is the exact bytes after "=" without the blanks
// around them, decoded without loss.
PasswordSetting ReadDatabasePassword(const QString& programDir);

// The server's password: PASSWORD of the section, by the same rules, but
// empty (no default) when missing and any x'…' value accepted.
PasswordSetting ReadServerPassword(const QString& programDir);

// The message for a problem with the setting key ("PASSWORD" or
// "FILE_PASSWORD"), in the program's language; empty for None.
QString PasswordProblemMessage(PasswordProblem problem, QStringView key = u"PASSWORD");

// Whether Tavrin.ini holds a password (PASSWORD or FILE_PASSWORD with a
// value) and other users than its owner may read it.
bool PasswordReadableByOthers(const QString& programDir);
// The warning for that, the first time it is asked in this run of the
// program; empty afterwards and when the file is safe.
QString PasswordReadableWarningOnce(const QString& programDir);

inline constexpr char16_t DatabasePasswordFileName[] = u"Tavrin.ini";
inline constexpr char16_t DefaultDatabasePassword[] = u"mowtik";
