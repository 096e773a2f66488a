#include "combine/RememberedSelection.h"
#include "filter/ConditionSettings.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString iniPath(const QTemporaryDir& dir)
{
    return dir.filePath(RememberedSelectionFile.toString());
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

FilterConditions someConditions()
{
    FilterConditions c;
    BetConditions& four = c.groups[0];
    four.sumMin = QStringLiteral("10");
    four.spanMax = QStringLiteral("8");
    four.oddCounts[4] = false;
    four.bigCounts[0] = false;
    four.roads = QStringLiteral("2:1:1,1:2:1");
    four.forms[4] = false;
    four.must = QStringLiteral("79");
    four.mustAll = true;
    four.kill = {QStringLiteral("0"), QString(), QStringLiteral("129"), QString()};
    BetConditions& three = c.groups[1];
    three.sumMax = QStringLiteral("27");
    three.oddCounts[0] = false;
    three.forms[2] = false;
    three.kill[2] = QStringLiteral("5");
    three.noRun = true;
    return c;
}

TEST(ConditionSettings, ComeBackAsWrittenBesideTheRememberedSelection)
{
    QTemporaryDir dir;
    EXPECT_EQ(ReadConditionSettings(dir.path()), FilterConditions{}) << "no file";

    RememberedSelection selection;
    selection.selection.tick(3, 7);
    selection.resultsPage = true;
    ASSERT_TRUE(WriteRememberedSelection(dir.path(), selection));
    const FilterConditions conditions = someConditions();
    ASSERT_TRUE(WriteConditionSettings(dir.path(), conditions));
    EXPECT_EQ(ReadConditionSettings(dir.path()), conditions);
    // Either section written again keeps the other.
    selection.selection.tick(4, 2);
    ASSERT_TRUE(WriteRememberedSelection(dir.path(), selection));
    ASSERT_TRUE(WriteConditionSettings(dir.path(), conditions));
    ASSERT_TRUE(WriteRememberedSelection(dir.path(), selection));
    EXPECT_EQ(ReadConditionSettings(dir.path()), conditions);
    const std::optional<RememberedSelection> back = ReadRememberedSelection(dir.path());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->selection.isTicked(3, 7) && back->selection.isTicked(4, 2) && back->resultsPage);
    EXPECT_EQ(readAll(iniPath(dir)).count("[FILTER]"), 1);
    EXPECT_EQ(readAll(iniPath(dir)).count("[LAST SELECTION]"), 1);
}

TEST(ConditionSettings, ADamagedSectionGivesTheStartState)
{
    QTemporaryDir dir;
    const QByteArray whole = "[FILTER]\r\n" + ConditionSettingLines(someConditions());
    writeAll(iniPath(dir), whole);
    ASSERT_EQ(ReadConditionSettings(dir.path()), someConditions());
    const std::vector<std::pair<QByteArray, QByteArray>> damage = {
        {"SUM_4 = 10,", "SUM_4 = 10"},           {"SUM_4 = 10,", "SUM_4 = 1x,"},
        {"SUM_3 = ,27", "SUM_3 = ,28"},          {"SPAN_4 = ,8", "SPAN_4 = 9,8"},
        {"ODD_4 = 11110", "ODD_4 = 1111"},       {"BIG_3 = 1111", "BIG_3 = 1121"},
        {"ROADS_4 = 2:1:1,1:2:1", "ROADS_4 = 2:1:1,1:2"}, {"ROADS_4 = 2:1:1", "ROADS_4 = a:1:1"},
        {"FORM_3 = 110", "FORM_3 = 11"},         {"MUST_4 = 79", "MUST_4 = 797"},
        {"MUST_ALL_4 = 1", "MUST_ALL_4 = yes"},  {"KILL_4 = 0,,129,", "KILL_4 = 0,,129"},
        {"KILL_3 = ,,5", "KILL_3 = ,,5x"},       {"NO_RUN_3 = 1\r\n", ""},
        {"[FILTER]", "[FILTERS ]"},
    };
    for (const auto& [from, to] : damage) {
        QByteArray text = whole;
        ASSERT_TRUE(text.contains(from)) << from.toStdString();
        text.replace(from, to);
        writeAll(iniPath(dir), text);
        EXPECT_EQ(ReadConditionSettings(dir.path()), FilterConditions{}) << to.toStdString();
    }
    // A key of the section after it is not read as one of its own.
    writeAll(iniPath(dir), QByteArray(whole).replace("NO_RUN_3 = 1\r\n", "") + "[OTHER]\r\nNO_RUN_3 = 1\r\n");
    EXPECT_EQ(ReadConditionSettings(dir.path()), FilterConditions{});
}

} // namespace
