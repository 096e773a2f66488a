#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// Where the program keeps its settings files (3Star.ini, 4Star.ini,
// Tavrin.ini, Selection.ini) and its records database (4star.mdb).
//
// A copy of the program in a folder of its own that it may write to keeps
// them beside its executable. An installed copy keeps them in the user's data
// folder for the program, which is created when it is chosen: a folder that
// the package manager owns is never written to, even when it could be (the
// superuser may write in /usr/bin). So does a copy built in a build folder,
// which a rebuild may delete.

// The files, in the order they are carried over.
inline constexpr std::array<QStringView, 5> ProgramFileNames = {u"Tavrin.ini", u"3Star.ini", u"4Star.ini",
                                                                u"Selection.ini", u"4star.mdb"};

// The folder for a program whose executable lies in `exeDir`: `userDataDir`
// (created if missing) when `exeDir` is managed by the package manager, is a
// build folder or no file can be created there; otherwise `exeDir`. Without
// a user data folder, `exeDir`.
QString ProgramFilesDirectory(const QString& exeDir, const QString& userDataDir);

// The same for the running program: its executable's folder, or the user's
// data folder (QStandardPaths::AppDataLocation). Files a build folder kept
// before are carried over first (CarryOverProgramFiles).
QString ProgramFilesDirectory();

// Whether `dir` is a CMake build folder (it holds CMakeCache.txt).
bool BuildFolder(const QString& dir);

// Copies the program's files found in `from` into `to` when `to` holds none
// of them yet (the first start that uses it), the records file with the
// journal beside it; `from` keeps its copies. All of them arrive or, when
// one cannot be copied or named, none. Returns the names copied.
QStringList CarryOverProgramFiles(const QString& from, const QString& to);

// Whether a new file can be created in `dir`: tried by creating and removing one.
bool DirectoryWritable(const QString& dir);

// Whether `dir` lies in the system's program folders, which belong to the
// package manager: /usr (but not /usr/local), /bin, /sbin, /lib, /lib64 and
// /opt, after links are resolved; on Windows Program Files, which belongs to
// the installer. Each platform's rule is in its own ManagedFolders_*.cpp.
bool PackageManagedDirectory(const QString& dir);
