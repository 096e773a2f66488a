#pragma once

#include <QString>
#include <QStringView>

// Text taken from a results file (a cell, a name inside a ZIP) as a message
// or a list line may show it: control characters, line and paragraph
// separators and invisible format characters (the bidirectional overrides
// and isolates among them) become U+FFFD, so that no text can break a line
// or make one line read as another.
QString ShownText(QStringView text);
