#include "print/PrinterChoice.h"

#include "base/SettingsFile.h"

namespace {

QString SettingsPath(const QString& programDir)
{
    return ProgramFilePath(programDir, QStringLiteral("Tavrin.ini"));
}

} // namespace

QString SavedPrinterName(const QString& programDir)
{
    const std::optional<QString> value = ReadSetting(SettingsPath(programDir), PrinterChoiceSection, PrinterChoiceKey);
    return value ? value->trimmed() : QString();
}

bool SavePrinterName(const QString& programDir, const QString& name, QString* error)
{
    // Tavrin.ini may hold the records password: only its owner reads it.
    return WriteSetting(SettingsPath(programDir), PrinterChoiceSection, PrinterChoiceKey, name, error,
                        SectionEnd::EndOfFile, FileAccess::OwnerOnly);
}
