#pragma once

#include <QString>
#include <QStringView>

// The first four characters of `text` in ascending character order; the
// rest is dropped. "3120" gives "0123", "312" gives "123".
QString SortString(QStringView text);
