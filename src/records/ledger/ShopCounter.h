#pragma once

#include <QString>

// The name of this counter, "[SHOP] COUNTER" of Tavrin.ini in `programDir`
// (blanks at the ends removed; empty when not set). Written on every
// purchase and ledger entry so that a shop with several counters can tell
// them apart.
QString ReadCounterName(const QString& programDir);
