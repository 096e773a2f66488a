#pragma once

#include "combine/PlayTypes.h"
#include "combine/Selection.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// What the main window shows again at the next start: the selection (ticked
// digits, play ticks, amount positions), the multiplier positions, whether
// columns 5 to 10 are shown, and which page was in front.
struct RememberedSelection {
    Selection selection;
    std::array<int, PlayCount> multipliers{0, 0, 0, 0, 0};
    bool extraColumnsShown = false;
    bool resultsPage = false;
};

// The file beside Tavrin.ini that keeps it.
inline constexpr QStringView RememberedSelectionFile = u"Selection.ini";

// The file's text: the section "[LAST SELECTION]" and one line per item.
QByteArray RememberedSelectionText(const RememberedSelection& state);

// Reads the file in `directory`. Nothing when it is missing, unreadable or
// damaged in any line: the program then starts as it always does.
std::optional<RememberedSelection> ReadRememberedSelection(const QString& directory);

// Writes the section into the file in `directory` atomically, keeping the
// file's other sections. Returns false when that failed.
bool WriteRememberedSelection(const QString& directory, const RememberedSelection& state);
