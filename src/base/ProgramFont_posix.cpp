#include "base/ProgramFont.h"

QStringList ProgramFontFamilies()
{
    return {QStringLiteral("WenQuanYi Micro Hei")};
}
