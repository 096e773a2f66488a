#pragma once

#include <QStringList>

// The families of the program's text font, the preferred first: Microsoft
// JhengHei (微軟正黑體) on Windows, WenQuanYi Micro Hei (the font package the
// program depends on) on Linux. Each platform's list is in its own
// ProgramFont_*.cpp.
QStringList ProgramFontFamilies();
