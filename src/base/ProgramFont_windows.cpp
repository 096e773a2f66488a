#include "base/ProgramFont.h"

QStringList ProgramFontFamilies()
{
    // Every Traditional Chinese Windows has Microsoft JhengHei; the font of
    // the Linux program where a copy of it was installed (and for Qt's
    // offscreen platform, which reads the font folder it is given).
    return {QStringLiteral("Microsoft JhengHei"), QStringLiteral("微軟正黑體"), QStringLiteral("WenQuanYi Micro Hei")};
}
