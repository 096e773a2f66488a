#include "filter/ConditionSettings.h"

#include "base/FieldKeys.h"
#include "base/SettingsFile.h"
#include "combine/RememberedSelection.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace {

QString key(const char* name, int group)
{
    return QLatin1String(name) + u'_' + QString::number(ConditionGroupDigits(group));
}

template <std::size_t N>
QString ticksText(const std::array<bool, N>& ticks, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += ticks[static_cast<std::size_t>(i)] ? u'1' : u'0';
    return text;
}

template <std::size_t N>
bool readTicks(const QString& text, int count, std::array<bool, N>& ticks)
{
    if (text.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (text[i] != u'0' && text[i] != u'1')
            return false;
        ticks[static_cast<std::size_t>(i)] = text[i] == u'1';
    }
    return true;
}

bool readFlag(const QString& text, bool& flag)
{
    if (text != u"0" && text != u"1")
        return false;
    flag = text == u"1";
    return true;
}

// A field's text: at most `length` characters, each one `takes` keeps.
bool readField(const QString& text, int length, bool (*takes)(QChar), QString& field)
{
    if (text.size() > length)
        return false;
    for (const QChar c : text) {
        if (!takes(c))
            return false;
    }
    field = text;
    return true;
}

// "min,max" into two fields.
bool readPair(const QString& text, int length, QString& first, QString& second)
{
    const QStringList parts = text.split(u',');
    return parts.size() == 2 && readField(parts[0], length, IsAsciiDigit, first) &&
           readField(parts[1], length, IsAsciiDigit, second);
}

bool readGroup(const QHash<QString, QString>& values, int g, BetConditions& to)
{
    const auto value = [&](const char* name) -> std::optional<QString> {
        const auto found = values.constFind(key(name, g));
        if (found == values.constEnd())
            return std::nullopt;
        return TrimmedOfSpaces(*found).toString();
    };
    const int digits = ConditionGroupDigits(g);
    const auto sum = value("SUM"), span = value("SPAN"), odd = value("ODD"), big = value("BIG"),
               roads = value("ROADS"), form = value("FORM"), must = value("MUST"), mustAll = value("MUST_ALL"),
               kill = value("KILL"), noRun = value("NO_RUN");
    if (!sum || !span || !odd || !big || !roads || !form || !must || !mustAll || !kill || !noRun)
        return false;
    const QStringList kills = kill->split(u',');
    if (kills.size() != digits)
        return false;
    for (int p = 0; p < digits; ++p) {
        if (!readField(kills[p], DigitsFieldLength, IsAsciiDigit, to.kill[static_cast<std::size_t>(p)]))
            return false;
    }
    return readPair(*sum, SumFieldLength, to.sumMin, to.sumMax) &&
           readPair(*span, SpanFieldLength, to.spanMin, to.spanMax) && readTicks(*odd, digits + 1, to.oddCounts) &&
           readTicks(*big, digits + 1, to.bigCounts) && readField(*roads, RoadsFieldLength, IsRoadsChar, to.roads) &&
           readTicks(*form, ConditionFormCount(g), to.forms) &&
           readField(*must, DigitsFieldLength, IsAsciiDigit, to.must) && readFlag(*mustAll, to.mustAll) &&
           readFlag(*noRun, to.noRun);
}

} // namespace

QByteArray ConditionSettingLines(const FilterConditions& conditions)
{
    QString text;
    for (int g = 0; g < ConditionGroupCount; ++g) {
        const BetConditions& c = conditions.groups[static_cast<std::size_t>(g)];
        const int digits = ConditionGroupDigits(g);
        const auto line = [&](const char* name, const QString& value) {
            text += key(name, g) + u" = " + value + u"\r\n";
        };
        QStringList kills;
        for (int p = 0; p < digits; ++p)
            kills << c.kill[static_cast<std::size_t>(p)];
        line("SUM", c.sumMin + u',' + c.sumMax);
        line("SPAN", c.spanMin + u',' + c.spanMax);
        line("ODD", ticksText(c.oddCounts, digits + 1));
        line("BIG", ticksText(c.bigCounts, digits + 1));
        line("ROADS", c.roads);
        line("FORM", ticksText(c.forms, ConditionFormCount(g)));
        line("MUST", c.must);
        line("MUST_ALL", c.mustAll ? QStringLiteral("1") : QStringLiteral("0"));
        line("KILL", kills.join(u','));
        line("NO_RUN", c.noRun ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return text.toUtf8();
}

FilterConditions ReadConditionSettings(const QString& directory)
{
    QHash<QString, QString> values;
    const SettingsReadStatus status = ForEachSetting(
        ProgramFilePath(directory, RememberedSelectionFile.toString()), ConditionsSection,
        [&values](QStringView k, QStringView v) { values.insert(k.toString(), v.toString()); },
        SectionEnd::NextSection);
    FilterConditions read;
    if (status != SettingsReadStatus::Read)
        return {};
    for (int g = 0; g < ConditionGroupCount; ++g) {
        if (!readGroup(values, g, read.groups[static_cast<std::size_t>(g)]))
            return {};
    }
    if (!ConditionsFault(read).isEmpty())
        return {};
    return read;
}

bool WriteConditionSettings(const QString& directory, const FilterConditions& conditions)
{
    return WriteSection(ProgramFilePath(directory, RememberedSelectionFile.toString()), ConditionsSection,
                        ConditionSettingLines(conditions));
}
