#include "base/GridData.h"
#include "base/GridListener.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every notification as a short line.
class RecordingListener : public GridListener {
public:
    std::vector<std::string> events;

    void gridAboutToInsertRows(int first, int last) override { add("insert", first, last); }
    void gridRowsInserted() override { events.emplace_back("inserted"); }
    void gridAboutToRemoveRows(int first, int last) override { add("remove", first, last); }
    void gridRowsRemoved() override { events.emplace_back("removed"); }
    void gridCellsChanged(int firstRow, int lastRow, int, int) override { add("cells", firstRow, lastRow); }
    void gridColumnsChanged() override { events.emplace_back("columns"); }
    void gridRefreshed() override { events.emplace_back("refresh"); }

private:
    void add(const char* what, int a, int b)
    {
        events.push_back(std::string(what) + ' ' + std::to_string(a) + '-' + std::to_string(b));
    }
};

// A grid of three columns whose data rows hold their serial number in column 0.
void addNumberedRows(GridData& grid, int dataRows)
{
    for (int r = 1; r <= dataRows; ++r) {
        grid.setTextAt(grid.rows() - 1, 0, QString::number(r));
        grid.addItem();
    }
}

TEST(GridData, RemovingARowMovesTheRowsBelowUp)
{
    GridData grid(2, 3);
    addNumberedRows(grid, 5);
    ASSERT_EQ(grid.rows(), 7);
    grid.removeItem(2);
    EXPECT_EQ(grid.rows(), 6);
    EXPECT_EQ(grid.textAt(2, 0), QStringLiteral("3"));
    EXPECT_EQ(grid.textAt(4, 0), QStringLiteral("5"));
    EXPECT_EQ(grid.textAt(5, 0), QString());
}

TEST(GridData, RowCountTwoLeavesTheHeaderAndOneEmptyRow)
{
    GridData grid(2, 3);
    addNumberedRows(grid, 500);
    grid.setTextAt(0, 1, QStringLiteral("head"));
    grid.setCellBackColorAt(1, 2, Yellow);
    grid.setRows(2);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textAt(0, 1), QStringLiteral("head"));
    for (int c = 0; c < grid.cols(); ++c) {
        EXPECT_EQ(grid.textAt(1, c), QString()) << "whatever row 1 held, column " << c;
        EXPECT_EQ(grid.cellBackColorAt(1, c), NoColor);
    }
    grid.setRows(0);
    EXPECT_EQ(grid.rows(), 1) << "the fixed row stays";
}

TEST(GridData, ClearEmptiesCellsAndColoursButKeepsRowsAndColumnFormats)
{
    GridData grid(2, 3);
    addNumberedRows(grid, 3);
    grid.setColWidth(1, 900);
    grid.setColAlignment(1, Qt::AlignCenter);
    grid.setRow(2);
    grid.setCol(1);
    grid.setCellBackColor(Yellow);
    grid.setCellAlignment(Qt::AlignLeft);
    grid.clear();
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.textAt(1, 0), QString());
    EXPECT_EQ(grid.cellBackColorAt(2, 1), NoColor);
    EXPECT_EQ(grid.alignmentAt(2, 1), Qt::AlignCenter);
    EXPECT_EQ(grid.colWidth(1), 900);
}

TEST(GridData, CurrentCellSelectsWhatTextAndColourApplyTo)
{
    GridData grid(2, 3);
    addNumberedRows(grid, 2);
    grid.setRow(2);
    grid.setCol(2);
    grid.setText(QStringLiteral("7"));
    grid.setCellBackColor(Yellow);
    EXPECT_EQ(grid.textAt(2, 2), QStringLiteral("7"));
    EXPECT_EQ(grid.text(), QStringLiteral("7"));
    EXPECT_EQ(grid.cellBackColorAt(2, 2), Yellow);
    EXPECT_EQ(grid.cellBackColorAt(2, 1), NoColor) << "only the current cell is coloured";
    grid.setCellAlignment(Qt::AlignRight);
    EXPECT_EQ(grid.alignmentAt(2, 2), Qt::AlignRight);
    EXPECT_EQ(grid.alignmentAt(1, 2), Qt::Alignment{});
}

TEST(GridData, AddItemSplitsItsTextAtTabs)
{
    GridData grid(1, 3, 1, 0);
    grid.addItem(QStringLiteral("a\tb\tc\td"));
    grid.addItem();
    EXPECT_EQ(grid.textAt(1, 0), QStringLiteral("a"));
    EXPECT_EQ(grid.textAt(1, 2), QStringLiteral("c"));
    EXPECT_EQ(grid.textAt(2, 0), QString());
    EXPECT_EQ(grid.rows(), 3);
}

TEST(GridData, OutOfRangeAccessIsHarmless)
{
    GridData grid(2, 3);
    addNumberedRows(grid, 1);
    grid.setTextAt(9, 0, QStringLiteral("x"));
    grid.setTextAt(0, -1, QStringLiteral("x"));
    grid.removeItem(0);
    grid.removeItem(42);
    EXPECT_EQ(grid.textAt(9, 9), QString());
    EXPECT_EQ(grid.cellBackColorAt(-1, 0), NoColor);
    EXPECT_EQ(grid.rows(), 3);
    grid.setRow(99);
    EXPECT_EQ(grid.row(), 2);
}

TEST(GridData, ListenerHearsEachChangeWhileRepaintingIsOn)
{
    GridData grid(2, 3);
    RecordingListener listener;
    grid.setListener(&listener);
    grid.setTextAt(1, 1, QStringLiteral("5"));
    grid.addItem();
    grid.removeItem(1);
    grid.setRows(4);
    grid.setColWidth(0, 100);
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"cells 1-1", "insert 2-2", "inserted", "remove 1-1", "removed", "insert 2-3",
                                        "inserted", "columns"}));
}

TEST(GridData, RepaintingOffSilencesTheListenerAndOnRefreshesOnce)
{
    GridData grid(2, 3);
    RecordingListener listener;
    grid.setListener(&listener);
    grid.setRedraw(false);
    for (int r = 0; r < 1000; ++r) {
        grid.setTextAt(grid.rows() - 1, 0, QString::number(r));
        grid.addItem();
    }
    grid.removeItem(5);
    EXPECT_TRUE(listener.events.empty());
    grid.setRedraw(true);
    EXPECT_EQ(listener.events, std::vector<std::string>{"refresh"});

    listener.events.clear();
    grid.setRedraw(false);
    grid.setRedraw(true);
    EXPECT_TRUE(listener.events.empty()) << "nothing changed, nothing to refresh";
}

TEST(GridData, RemoveRowsCompactsInOnePassKeepingFixedRowsAndOrder)
{
    GridData grid(2, 3);
    addNumberedRows(grid, 6); // rows 1..6 hold 1..6, row 7 is empty
    grid.setTextAt(0, 1, QStringLiteral("head"));
    grid.setCellBackColorAt(4, 1, Yellow);
    grid.setRow(7);
    // Row 0 is fixed and stays; rows past the end of the flags stay too.
    EXPECT_EQ(grid.removeRows({true, true, false, true, false, true}), 3);
    ASSERT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.textAt(0, 1), QStringLiteral("head"));
    const QString expected[] = {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QString()};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(grid.textAt(r, 0), expected[r - 1]) << "row " << r;
    EXPECT_EQ(grid.cellBackColorAt(2, 1), Yellow) << "cells move with their row";
    EXPECT_EQ(grid.row(), 4) << "the current row stays inside the grid";
    EXPECT_EQ(grid.removeRows({}), 0);
    EXPECT_EQ(grid.rows(), 5);
}

TEST(GridData, RemoveRowsRefreshesOnceOrWaitsForRepainting)
{
    GridData grid(2, 3);
    addNumberedRows(grid, 4);
    RecordingListener listener;
    grid.setListener(&listener);
    grid.removeRows({false, true, false, true});
    EXPECT_EQ(listener.events, std::vector<std::string>{"refresh"});

    listener.events.clear();
    grid.removeRows({false, false, false});
    EXPECT_TRUE(listener.events.empty()) << "nothing removed, nothing sent";

    grid.setRedraw(false);
    grid.removeRows({false, true});
    EXPECT_TRUE(listener.events.empty());
    grid.setRedraw(true);
    EXPECT_EQ(listener.events, std::vector<std::string>{"refresh"});
    EXPECT_EQ(grid.rows(), 3);
}

TEST(GridData, ContentsPutBackTextsColoursAlignmentsAndRowsWhole)
{
    GridData grid(2, 3);
    addNumberedRows(grid, 3);
    grid.setTextAt(0, 1, QStringLiteral("四星正彩")); // a text kept aside
    grid.setTextAt(2, 2, QStringLiteral("a longer latin text"));
    grid.setCellBackColorAt(1, 1, Yellow);
    grid.setCellAlignmentAt(3, 0, Qt::AlignRight);
    const GridData::Contents kept = grid.contents();
    const auto cellsOf = [](const GridData& g) {
        std::vector<std::string> out;
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c)
                out.push_back(g.textAt(r, c).toStdString() + '|' + std::to_string(g.cellBackColorAt(r, c)) + '|' +
                              std::to_string(g.alignmentAt(r, c).toInt()));
        return out;
    };
    const std::vector<std::string> before = cellsOf(grid);

    RecordingListener listener;
    grid.setListener(&listener);
    EXPECT_TRUE(grid.setContents(kept));
    EXPECT_TRUE(listener.events.empty()) << "nothing differs, nothing sent";

    grid.removeRows({false, true, false, true});
    grid.setTextAt(0, 1, QStringLiteral("三星正彩"));
    grid.setTextAt(1, 2, QStringLiteral("另一段文字"));
    grid.clear();
    grid.addItem(QStringLiteral("9\t9\t9"));
    listener.events.clear();
    EXPECT_TRUE(grid.setContents(kept));
    EXPECT_EQ(listener.events, std::vector<std::string>{"refresh"});
    EXPECT_EQ(cellsOf(grid), before);
    // The texts kept aside stay the grid's own: changing one changes no other.
    grid.setTextAt(2, 2, QStringLiteral("changed"));
    EXPECT_TRUE(grid.setContents(kept));
    EXPECT_EQ(cellsOf(grid), before);

    GridData other(2, 4);
    EXPECT_FALSE(other.setContents(kept));
    EXPECT_EQ(other.rows(), 2);
}

} // namespace
