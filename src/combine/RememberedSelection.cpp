#include "combine/RememberedSelection.h"

#include "base/SettingsFile.h"

#include <QHash>
#include <QStringList>

namespace {

constexpr QStringView Section = u"[LAST SELECTION]";

QString columnKey(int column)
{
    return QStringLiteral("COLUMN") + QString::number(column);
}

// "3,0,0,9,0": one position 0..StakeCount-1 per play type.
QString positionsText(const std::array<int, PlayCount>& positions)
{
    QStringList parts;
    for (const int p : positions)
        parts.push_back(QString::number(p));
    return parts.join(u',');
}

std::optional<std::array<int, PlayCount>> readPositions(const QString& text)
{
    const QStringList parts = text.trimmed().split(u',');
    if (parts.size() != PlayCount)
        return std::nullopt;
    std::array<int, PlayCount> positions{};
    for (int i = 0; i < PlayCount; ++i) {
        bool ok = false;
        const int p = parts[i].trimmed().toInt(&ok);
        if (!ok || p < 0 || p >= StakeCount)
            return std::nullopt;
        positions[i] = p;
    }
    return positions;
}

std::optional<bool> readFlag(const QString& text)
{
    const QString t = text.trimmed();
    if (t == u"0")
        return false;
    if (t == u"1")
        return true;
    return std::nullopt;
}

} // namespace

namespace {

// The section's setting lines, without the section line.
QByteArray settingLines(const RememberedSelection& state)
{
    QString text;
    const auto line = [&text](const QString& key, const QString& value) { text += key + u" = " + value + u"\r\n"; };
    for (int column = 1; column <= SelectionColumns; ++column) {
        QString digits;
        for (int d = 0; d <= 9; ++d) {
            if (state.selection.isTicked(column, d))
                digits += QChar(u'0' + d);
        }
        line(columnKey(column), digits);
    }
    QString plays;
    for (const bool ticked : state.selection.plays)
        plays += ticked ? u'1' : u'0';
    line(QStringLiteral("PLAYS"), plays);
    line(QStringLiteral("AMOUNTS"), positionsText(state.selection.stakes));
    line(QStringLiteral("MULTIPLIERS"), positionsText(state.multipliers));
    line(QStringLiteral("EXTRA_COLUMNS"), state.extraColumnsShown ? QStringLiteral("1") : QStringLiteral("0"));
    line(QStringLiteral("PAGE"), state.resultsPage ? QStringLiteral("1") : QStringLiteral("0"));
    return text.toUtf8();
}

} // namespace

QByteArray RememberedSelectionText(const RememberedSelection& state)
{
    return Section.toUtf8() + "\r\n" + settingLines(state);
}

std::optional<RememberedSelection> ReadRememberedSelection(const QString& directory)
{
    QHash<QString, QString> values;
    const SettingsReadStatus status = ForEachSetting(ProgramFilePath(directory, RememberedSelectionFile.toString()),
                                                     Section, [&values](QStringView key, QStringView value) {
                                                         values.insert(key.toString(), value.toString());
                                                     });
    if (status != SettingsReadStatus::Read)
        return std::nullopt;

    RememberedSelection state;
    for (int column = 1; column <= SelectionColumns; ++column) {
        const auto found = values.constFind(columnKey(column));
        if (found == values.constEnd())
            return std::nullopt;
        for (const QChar c : found->trimmed()) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            state.selection.tick(column, c.unicode() - u'0');
        }
    }
    const QString plays = values.value(QStringLiteral("PLAYS")).trimmed();
    if (plays.size() != PlayCount)
        return std::nullopt;
    for (int i = 0; i < PlayCount; ++i) {
        if (plays[i] != u'0' && plays[i] != u'1')
            return std::nullopt;
        state.selection.plays[i] = plays[i] == u'1';
    }
    const auto amounts = readPositions(values.value(QStringLiteral("AMOUNTS")));
    const auto multipliers = readPositions(values.value(QStringLiteral("MULTIPLIERS")));
    const auto extra = readFlag(values.value(QStringLiteral("EXTRA_COLUMNS")));
    const auto page = readFlag(values.value(QStringLiteral("PAGE")));
    if (!amounts || !multipliers || !extra || !page)
        return std::nullopt;
    state.selection.stakes = *amounts;
    state.multipliers = *multipliers;
    state.extraColumnsShown = *extra;
    state.resultsPage = *page;
    return state;
}

bool WriteRememberedSelection(const QString& directory, const RememberedSelection& state)
{
    return WriteSection(ProgramFilePath(directory, RememberedSelectionFile.toString()), Section,
                        settingLines(state));
}
