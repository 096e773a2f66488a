#pragma once

#include "filter/ConditionFilter.h"

#include <QByteArray>
#include <QString>

// The conditions of "條件刪除" kept for the next start: the section
// "[FILTER]" of Selection.ini, one line per condition and group, as
// "SUM_4 = 10,20" or "KILL_3 = 1,,09".
inline constexpr QStringView ConditionsSection = u"[FILTER]";

// The section's setting lines (without the section line).
QByteArray ConditionSettingLines(const FilterConditions& conditions);

// The conditions of the file in `directory`; the start state when the file
// or the section is missing, a line is missing or damaged, or a condition
// is faulty.
FilterConditions ReadConditionSettings(const QString& directory);

// Writes the section into Selection.ini in `directory` atomically, keeping
// the file's other sections. Returns false when that failed.
bool WriteConditionSettings(const QString& directory, const FilterConditions& conditions);
