#pragma once

#include <QString>

class Messages;
class QWidget;
class Questions;
class ResultSet;
struct Selection;

// Customer maintenance, shown modally over `parent`. When the records
// database cannot be opened the user is told why and no window is shown.
void OpenCustomerWindow(QWidget* parent, const QString& programDir, Messages& messages, Questions& questions);

// Saving the result set and the selection's ticks and stakes for a
// customer, shown modally over `parent`; the time stamp is the local clock.
void OpenSaveWindow(QWidget* parent, const ResultSet& results, const Selection& selection, const QString& programDir,
                    Messages& messages, Questions& questions);
