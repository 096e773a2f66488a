#pragma once

#include <QString>

// Where the program keeps its settings files (3Star.ini, 4Star.ini,
// Tavrin.ini) and its records database (4star.mdb).
//
// A copy of the program in a folder it may write to keeps them beside its
// executable. An installed copy (under /usr, not writable) keeps them in the
// user's data folder for the program, which is created when it is chosen.

// The folder for a program whose executable lies in `exeDir`: `exeDir` when a
// file can be created there (or when there is no user data folder), otherwise
// `userDataDir`, created if missing.
QString ProgramFilesDirectory(const QString& exeDir, const QString& userDataDir);

// The same for the running program: its executable's folder, or the user's
// data folder (QStandardPaths::AppDataLocation).
QString ProgramFilesDirectory();

// Whether a new file can be created in `dir`: tried by creating and removing one.
bool DirectoryWritable(const QString& dir);
