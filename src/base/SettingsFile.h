#pragma once

#include "base/AtomicFile.h"

#include <QString>
#include <QStringView>

#include <functional>

#include <optional>

class QIODevice;

// Reader of the program's settings files (3Star.ini, 4Star.ini, Tavrin.ini).
//
// Line rules, the same for every file and section:
// - Lines end in CR LF, LF or CR. Reading is off until the first line that
//   contains the section text (for example "[PRINTER SET]") anywhere, exact
//   and case-sensitive; from there it stays on for the rest of the file,
//   whatever other section lines follow.
// - A line is a setting only when it holds exactly one "=". The key is the
//   text before it with leading and trailing spaces removed (spaces only: a
//   tab stays part of the key); keys compare case-sensitively. The value is
//   the text after the "=", unchanged.
// - When a key occurs more than once, its last occurrence wins.
//
// Reading is bounded: only regular files are read, at most MaxSettingsFileBytes
// of them, and a line longer than MaxSettingsLineBytes is skipped whole. Bytes
// are decoded as UTF-8. A missing or unreadable file reads as empty.

inline constexpr qint64 MaxSettingsFileBytes = 16 * 1024 * 1024;
inline constexpr qsizetype MaxSettingsLineBytes = 64 * 1024;

// What reading a file came to.
enum class SettingsReadStatus {
    Read, // the file was read to its end (or to the size cap)
    Missing, // no file of that name
    Unreadable, // a directory, a device or a file that cannot be opened or read
};

// How far a section reaches. The settings of the files' own sections read
// to the end of the file, by the rules above. The sections Tavrin.ini adds
// beyond them ([DATABASE]'s server keys, [SHOP], [BETLIST]) share key names
// such as NAME, so they end at the next line that is a section line (its
// text without blanks at the ends starts with "[" and ends with "]").
enum class SectionEnd { EndOfFile, NextSection };

// Calls `take(key, value)` for every setting line of `section` in file order
// (so a later call for the same key overrides an earlier one).
SettingsReadStatus ForEachSetting(const QString& path, QStringView section,
                                  const std::function<void(QStringView key, QStringView value)>& take,
                                  SectionEnd end = SectionEnd::EndOfFile);

// The same over an open device, read from its current position by the same
// rules and bounds (Read, or Unreadable when reading fails).
SettingsReadStatus ForEachSetting(QIODevice& device, QStringView section,
                                  const std::function<void(QStringView key, QStringView value)>& take,
                                  SectionEnd end = SectionEnd::EndOfFile);

// The text without the blanks (spaces only) at its ends.
QStringView TrimmedOfSpaces(QStringView text);

// The value of the last `key` line in `section`, or nothing when the file,
// the section or the key is missing. The value is returned as it stands after
// the "=" (leading blanks included); callers trim as their setting needs.
std::optional<QString> ReadSetting(const QString& path, QStringView section, QStringView key,
                                   SectionEnd end = SectionEnd::EndOfFile);

// Sets `key` in `section` of the settings file at `path` to `value` and keeps
// every other line byte for byte: the line the reader takes for the key is
// replaced; without one, "KEY = value" goes right after the section line;
// without a section line, the section and the line are added at the end.
// Written lines end in CR LF. The file is replaced atomically, as
// WriteFileAtomically does (links followed, only a regular file replaced); a
// file that cannot be read whole is left alone. Returns false, with the
// reason in `error`, when nothing was written.
// With SectionEnd::NextSection the key is looked for up to the next section
// line only, as ReadSetting with that end reads it. `access` as for
// WriteFileAtomically.
bool WriteSetting(const QString& path, QStringView section, QStringView key, QStringView value,
                  QString* error = nullptr, SectionEnd end = SectionEnd::EndOfFile,
                  FileAccess access = FileAccess::AsBefore);

// Replaces `section` of the settings file at `path` with the section line
// and `body` (setting lines ending in CR LF) and keeps every other line byte
// for byte. The section runs from the first line that contains its text to
// the next section line (SectionEnd::NextSection); without one, the section
// is added at the end. Written and refused as WriteSetting is.
bool WriteSection(const QString& path, QStringView section, const QByteArray& body, QString* error = nullptr);

// The path of a file of the program's directory: `directory`, a "/" unless
// the directory already ends in one, then `fileName`.
QString ProgramFilePath(const QString& directory, const QString& fileName);
