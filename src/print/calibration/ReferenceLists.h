#pragma once

#include <QStringList>

// The two read-only reference lists of the calibration window: settings known
// to work for the three- and four-digit slips on an ink-jet and on a laser
// printer, in columns aligned with blanks.
QStringList InkJetReferenceLines();
QStringList LaserReferenceLines();
