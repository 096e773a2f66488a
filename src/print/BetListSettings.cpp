#include "print/BetListSettings.h"

#include "base/SettingsFile.h"

namespace {

QString tavrinIni(const QString& programDir)
{
    return ProgramFilePath(programDir, QStringLiteral("Tavrin.ini"));
}

} // namespace

QString ReadShopName(const QString& programDir)
{
    const std::optional<QString> name = ReadSetting(tavrinIni(programDir), u"[SHOP]", u"NAME", SectionEnd::NextSection);
    return name ? name->trimmed() : QString();
}

BetListPaper ReadBetListPaper(const QString& programDir)
{
    const std::optional<QString> key = ReadSetting(tavrinIni(programDir), u"[BETLIST]", u"PAPER", SectionEnd::NextSection);
    return key ? BetListPaperFromKey(*key) : BetListPaper::A4;
}

bool SaveBetListPaper(const QString& programDir, BetListPaper paper)
{
    // Tavrin.ini may hold the records password: only its owner reads it.
    return WriteSetting(tavrinIni(programDir), u"[BETLIST]", u"PAPER", BetListPaperKey(paper), nullptr,
                        SectionEnd::NextSection, FileAccess::OwnerOnly);
}
