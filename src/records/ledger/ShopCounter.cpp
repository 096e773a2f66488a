#include "records/ledger/ShopCounter.h"

#include "base/SettingsFile.h"

QString ReadCounterName(const QString& programDir)
{
    const std::optional<QString> name = ReadSetting(ProgramFilePath(programDir, QStringLiteral("Tavrin.ini")), u"[SHOP]",
                                                    u"COUNTER", SectionEnd::NextSection);
    return name ? name->trimmed() : QString();
}
