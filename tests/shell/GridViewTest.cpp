#include "base/GridData.h"
#include "shell/GridModel.h"
#include "shell/GridView.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(GridView, AClickOnASerialNumberCountsAsAClickOnItsRow)
{
    GridData grid(2, 3);
    for (int i = 1; i <= 30; ++i) {
        grid.setTextAt(grid.rows() - 1, 0, QString::number(i));
        grid.setTextAt(grid.rows() - 1, 1, QString::number(i % 10));
        grid.addItem();
    }
    GridView view;
    view.setGrid(grid);
    view.resize(300, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    QSignalSpy clicked(&view, &GridView::rowClicked);
    for (const int row : {4, 1, 7}) {
        QHeaderView* serials = view.verticalHeader();
        const QPoint at(serials->width() / 2, serials->sectionViewportPosition(row) + serials->sectionSize(row) / 2);
        QTest::mouseClick(serials->viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(clicked.count(), 1) << row;
        EXPECT_EQ(clicked.takeFirst().at(0).toInt(), row);
        EXPECT_EQ(grid.row(), row);
        EXPECT_EQ(view.currentIndex().row(), row) << "the row is current on screen too";
    }
}

TEST(GridView, ANameColumnWidensIntoFreeRoomAndACutOffTextShowsWhole)
{
    // Customers as the records windows list them: no fixed column.
    GridData grid(2, 3, 1, 0);
    grid.setTextAt(0, 0, QStringLiteral("客戶編號"));
    const QString longName = QStringLiteral("王大明與陳小華聯合投注工作室第三分店股份有限公司");
    grid.setTextAt(1, 0, QStringLiteral("001"));
    grid.setTextAt(1, 1, longName);
    grid.addItem();
    for (int c = 0; c < 3; ++c)
        grid.setColWidth(c, 1200);
    GridView view;
    view.setGrid(grid);
    view.setStretchColumn(1);
    view.resize(700, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();
    QHeaderView* header = view.horizontalHeader();
    const int base = header->sectionSize(0);
    EXPECT_EQ(header->sectionSize(2), base);
    EXPECT_EQ(header->sectionSize(1), view.viewport()->width() - 2 * base) << "the free room";
    // A column the user widens keeps its width; the name gives up the room.
    header->resizeSection(2, base + 100);
    QApplication::processEvents();
    EXPECT_EQ(header->sectionSize(2), base + 100);
    EXPECT_EQ(header->sectionSize(1), view.viewport()->width() - 2 * base - 100);
    // Narrower than the columns, it keeps its own width.
    view.resize(150, 200);
    QApplication::processEvents();
    EXPECT_EQ(header->sectionSize(1), base);

    const auto tipAt = [&](int row, int column) {
        const QPoint at = view.visualRect(view.model()->index(row, column)).center();
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(1, 0), QString()) << "a number that fits needs none";
    EXPECT_EQ(tipAt(1, 1), longName);
}

} // namespace

// A grid and its view may go in either order: the view first leaves the
// grid without a listener; the grid first leaves the view empty, and the
// view goes on painting and taking clicks without reaching for it.
TEST(GridView, AGridAndItsViewGoInEitherOrder)
{
    auto fill = [](GridData& grid) {
        grid.setTextAt(0, 1, QStringLiteral("第一柱"));
        for (int i = 1; i <= 30; ++i) {
            grid.setTextAt(grid.rows() - 1, 0, QString::number(i));
            grid.setTextAt(grid.rows() - 1, 1, QString::number(i % 10));
            grid.addItem();
        }
    };
    {
        GridData grid(2, 3);
        fill(grid);
        auto view = std::make_unique<GridView>();
        view->setGrid(grid);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view.reset();
        EXPECT_EQ(grid.listener(), nullptr);
        grid.addItem(QStringLiteral("31\t1"));
        grid.removeItem(1);
        grid.setRedraw(false);
        grid.setRedraw(true);
    }
    {
        auto grid = std::make_unique<GridData>(2, 3);
        fill(*grid);
        GridView view;
        view.setGrid(*grid);
        view.resize(300, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QAbstractItemModelTester tester(view.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy reset(view.model(), &QAbstractItemModel::modelReset);
        grid.reset();
        EXPECT_EQ(reset.count(), 1);
        EXPECT_EQ(view.gridModel()->grid(), nullptr);
        EXPECT_EQ(view.model()->rowCount(), 0);
        EXPECT_EQ(view.model()->columnCount(), 0);
        view.viewport()->repaint();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(40, 40));
        QTest::mouseClick(view.verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QApplication::processEvents();
    }
}
