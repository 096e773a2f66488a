#include "FilterFixtures.h"

#include "base/GridData.h"
#include "base/GridListener.h"
#include "combine/ResultSet.h"
#include "combine/Selection.h"
#include "combine/StandardCombination.h"
#include "filter/DeletionMethods.h"
#include "filter/DeletionUndo.h"
#include "filter/InstantCheck.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Everything a person can see of the result set: every cell's text,
// colour and alignment, each grid's size and current cell, and the totals
// text byte for byte.
struct Picture {
    std::vector<QString> cells;
    QByteArray totals;
    bool operator==(const Picture&) const = default;
};

Picture pictureOf(const ResultSet& results)
{
    Picture p;
    for (int play = 0; play < PlayCount; ++play) {
        const GridData& g = results.grid(play);
        p.cells.push_back(QStringLiteral("grid %1: %2x%3 at %4,%5")
                              .arg(play)
                              .arg(g.rows())
                              .arg(g.cols())
                              .arg(g.row())
                              .arg(g.col()));
        for (int r = 0; r < g.rows(); ++r) {
            for (int c = 0; c < g.cols(); ++c)
                p.cells.push_back(QStringLiteral("%1|%2|%3")
                                      .arg(g.textAt(r, c))
                                      .arg(g.cellBackColorAt(r, c), 0, 16)
                                      .arg(g.alignmentAt(r, c).toInt()));
        }
    }
    p.totals = results.totalsText().toUtf8();
    return p;
}

// A random selection of all five play types, combined, with some bets
// coloured by an instant check.
Selection randomResults(QRandomGenerator& random, ResultSet& results)
{
    Selection s;
    for (int column = 1; column <= 4; ++column) {
        for (int d = 0; d <= 9; ++d)
            s.tick(column, d, random.bounded(3) != 0);
        s.tick(column, random.bounded(10));
    }
    for (int play = 0; play < PlayCount; ++play) {
        s.plays[play] = random.bounded(4) != 0;
        s.stakes[play] = random.bounded(StakeCount);
    }
    s.plays[random.bounded(PlayCount)] = true;
    RunStandardCombination(s, results, 600);
    const std::array<QString, 4> draw = {QString::number(random.bounded(10)), QString::number(random.bounded(10)),
                                         QString::number(random.bounded(10)), QString::number(random.bounded(10))};
    RunInstantCheck(results, s.plays, draw);
    return s;
}

TEST(DeletionUndo, PutsBackEveryCellColourAndTheTotalsAfterEachMethod)
{
    QRandomGenerator random(20261218);
    for (int round = 0; round < 4; ++round) {
        for (const DeletionMethod method : AllDeletionMethods) {
            ResultSet results;
            const Selection s = randomResults(random, results);
            const Picture before = pictureOf(results);
            DeletionUndo undo;
            undo.record(results);
            RunDeletionMethod(method, results, s);
            ASSERT_TRUE(undo.undo(results));
            EXPECT_TRUE(pictureOf(results) == before)
                << "round " << round << ", " << DeletionCaption(method).toString().toStdString();
            EXPECT_EQ(undo.steps(), 0);
            EXPECT_FALSE(undo.undo(results));
        }
    }
}

TEST(DeletionUndo, GoesBackStepByStepThroughChecksInBetweenAndKeepsTwentySteps)
{
    QRandomGenerator random(7);
    ResultSet results;
    const Selection s = randomResults(random, results);
    DeletionUndo undo;
    std::vector<Picture> states;
    // Twenty-two deletions, each after a fresh instant check.
    for (int step = 0; step < DeletionUndo::MaxSteps + 2; ++step) {
        const std::array<QString, 4> draw = {QString::number(step % 10), QStringLiteral("1"), QStringLiteral("2"),
                                             QStringLiteral("3")};
        RunInstantCheck(results, s.plays, draw);
        states.push_back(pictureOf(results));
        undo.record(results);
        RunDeletionMethod(AllDeletionMethods[static_cast<std::size_t>(step) % AllDeletionMethods.size()], results, s);
    }
    EXPECT_EQ(undo.steps(), DeletionUndo::MaxSteps);
    for (int step = DeletionUndo::MaxSteps + 1; step >= 2; --step) {
        ASSERT_TRUE(undo.undo(results));
        EXPECT_TRUE(pictureOf(results) == states[static_cast<std::size_t>(step)]) << "back to step " << step;
    }
    // The two oldest deletions are no longer kept.
    EXPECT_FALSE(undo.undo(results));
    EXPECT_TRUE(pictureOf(results) == states[2]);
}

TEST(DeletionUndo, ARunReplacingAThinnedSetKeepsItWithTheSelectionItWasMadeWith)
{
    QRandomGenerator random(29);
    ResultSet results;
    const Selection first = randomResults(random, results);
    DeletionUndo undo;
    undo.recordReplaced(results, first);
    EXPECT_EQ(undo.steps(), 0) << "a set as its run made it";

    undo.record(results);
    RunDeletionMethod(DeletionMethod::TwoEqual, results, first);
    EXPECT_TRUE(undo.thinned());
    const Picture thinned = pictureOf(results);
    undo.recordReplaced(results, first);
    const Selection second = randomResults(random, results);
    EXPECT_FALSE(undo.thinned());
    undo.recordReplaced(results, second);
    EXPECT_EQ(undo.steps(), 2);

    std::optional<Selection> madeWith;
    ASSERT_TRUE(undo.undo(results, &madeWith));
    EXPECT_TRUE(pictureOf(results) == thinned);
    ASSERT_TRUE(madeWith.has_value());
    EXPECT_EQ(madeWith->plays, first.plays);
    EXPECT_EQ(madeWith->stakes, first.stakes);
    ASSERT_TRUE(undo.undo(results, &madeWith));
    EXPECT_FALSE(madeWith.has_value()) << "a deletion's step";
}

TEST(DeletionUndo, RefreshesEachGridOnceAndLeavesRepaintingAsItWas)
{
    ResultSet results;
    setBets(results, FourStraight, {QStringLiteral("1357"), QStringLiteral("1234")});
    results.grid(ThreeStraight).setRedraw(false);
    struct Counter final : GridListener {
        int refreshes = 0;
        int changes = 0;
        void gridAboutToInsertRows(int, int) override { ++changes; }
        void gridRowsInserted() override { ++changes; }
        void gridAboutToRemoveRows(int, int) override { ++changes; }
        void gridRowsRemoved() override { ++changes; }
        void gridCellsChanged(int, int, int, int) override { ++changes; }
        void gridColumnsChanged() override { ++changes; }
        void gridRefreshed() override { ++refreshes; }
    } listener;
    results.grid(FourStraight).setListener(&listener);

    DeletionUndo undo;
    undo.record(results);
    Selection s;
    s.plays[FourStraight] = true;
    RunDeletionMethod(DeletionMethod::PureOdd, results, s);
    listener.refreshes = 0;
    listener.changes = 0;
    undo.undo(results);
    EXPECT_EQ(listener.refreshes, 1);
    EXPECT_EQ(listener.changes, 0);
    EXPECT_EQ(bets(results, FourStraight), QStringList({QStringLiteral("1357"), QStringLiteral("1234")}));
    EXPECT_TRUE(results.grid(FourStraight).redraw());
    EXPECT_FALSE(results.grid(ThreeStraight).redraw());
    results.grid(FourStraight).setListener(nullptr);
}

} // namespace
