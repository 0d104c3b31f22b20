/*
 * Tests when swipes and taps exchange two neighbouring pieces and when the board refuses. Each
 * test builds three rows of five cells, listed row by row, with the pieces under test in `first`
 * and `second`, cells 6 and 7 counted from 0. It touches the board through `game`, lets time run,
 * and compares the result with `before`, which holds the starting pieces.
 */
#include "Classes/Scenes/GameScene/SmallBoard.h"
#include "Core/Event.h"
#include "Objects/PropsBar.h"
#include "Objects/PropsEx.h"
#include "Rules/Ids.h"
#include "config/PropConfig.h"

#include <gmock/gmock.h>

namespace tilewander {
namespace {

class Swapping : public SmallBoard {
protected:
    /// With a move elsewhere, in the top row, so that the board is not dealt anew. An orange piece in the
    /// first cell would match in the second, between the orange pieces above and below it.
    GameScene& buildWithAMove(Cell a, Cell b) {
        // The top row reads 5 5 3 5 4, so exchanging its third and fourth pieces gives 5 5 5: that
        // is the move elsewhere. Orange is 3 and stands in cells 2 and 12, above and below
        // `second`.
        return build(a, b, {5, 5, 3, 5, 4, 6, 0, 0, 1, 2, 3, 4, 3, 6, 0});
    }
};

TEST_F(Swapping, NothingIsExchangedThroughAnObstacle) {
    const struct {
        const char* name;
        Cell a, b;
    } obstacles[] = {
        {"a stone", {3}, {stoneCode}},
        {"a virus", {3}, {virusCode}},
        {"ice", {3}, {2, iceCode}},
        {"a web", {3, webCode}, {2}},
        {"a wooden board", {3}, {2, boardOnLeftCode}},
    };
    // The orange 3 starts in `first` in every case, so the exchange would match if it went
    // through, and the refusal is down to the obstacle.
    for (const auto& [name, a, b] : obstacles) {
        SCOPED_TRACE(name);
        GameScene& board = buildWithAMove(a, b);
        const Point home = before.at(first)->getPosition();
        const Point otherHome = before.at(second)->getPosition();
        // Tried again while the pieces still shake from the first refusal.
        game.swipe(at(first), at(second));
        game.swipe(at(first), at(second));
        game.run(1);
        EXPECT_EQ(board.candyAt(first), before.at(first).get());
        EXPECT_EQ(board.candyAt(second), before.at(second).get());
        EXPECT_EQ(before.at(first)->getPosition(), home);
        EXPECT_EQ(before.at(second)->getPosition(), otherHome);
        EXPECT_TRUE(board.awaitsMove());
        EXPECT_EQ(board.getRound(), 0);
    }
}

TEST_F(Swapping, TwoPiecesThatMatchNothingGoBackAndTheTurnGoesOn) {
    GameScene& board = buildWithAMove({2}, {1});
    game.swipe(at(first), at(second));
    game.run(1);
    EXPECT_EQ(board.candyAt(first), before.at(first).get());
    EXPECT_EQ(board.candyAt(second), before.at(second).get());
    EXPECT_TRUE(board.awaitsMove());
    EXPECT_EQ(board.getRound(), 0);
}

TEST_F(Swapping, TwoTapsExchangeAndAMatchEndsTheTurn) {
    // Moved to cell 7, the blue piece lines up with the blue ones above and below it.
    GameScene& board = build({1}, {5}, {1, 2, 1, 4, 5, 6, 0, 0, 3, 2, 3, 4, 1, 6, 0});
    game.tap(at(first));
    EXPECT_NEAR(before.at(first)->getScale(), before.at(first)->getOrigScale() * 1.1f, 0.01f) << "selected";
    game.tap(at(second));
    game.waitUntil([&] { return board.isRoundRunning(); }, 30);
    // Pieces are named by the cell they started in, so the blue one counts as `first` although it
    // matched in cell 7.
    EXPECT_THAT(gone(), ::testing::UnorderedElementsAre(2, first, 12));
}

TEST_F(Swapping, WhileTheTutorialAsksForOneSwipeOnlyThatSwipeExchanges) {
    GameScene& board = build({1}, {5}, {1, 2, 1, 4, 5, 6, 0, 0, 3, 2, 3, 4, 1, 6, 0});
    Event::post(Event::changeAcceptAction, AcceptAction::SwipeLeft);
    const auto unchanged = [&] {
        game.run(0.5f);
        EXPECT_EQ(board.candyAt(first), before.at(first).get());
        EXPECT_EQ(board.getRound(), 0);
    };
    // This exchange would match too, but the swipe goes right, from cell 6 to cell 7.
    game.swipe(at(first), at(second));
    unchanged();
    game.tap(at(first));
    game.tap(at(second));
    unchanged();

    game.swipe(at(second), at(first));
    game.waitUntil([&] { return board.isRoundRunning(); }, 30);
    EXPECT_THAT(gone(), ::testing::UnorderedElementsAre(2, first, 12));
}

TEST_F(Swapping, APropTappedWhileAnExchangeIsUnderWayStaysInAndTheMatchEndsTheTurn) {
    // With the last level reached and one hammer held, neither a locked slot nor an empty one
    // explains why the tap below does nothing.
    UserData::getInstance()->setCustomTag(lastLevelId);
    PropConfig::getByTag(ItemId::Hammer)->setItemNum(1);
    GameScene& board = build({1}, {5}, {1, 2, 1, 4, 5, 6, 0, 0, 3, 2, 3, 4, 1, 6, 0});
    game.tap(at(first));
    game.tap(at(second));
    // Had the exchange already ended, the tap on the prop would prove nothing, so the test stops
    // here.
    ASSERT_TRUE(before.at(first)->getMove()) << "the exchange is under way";
    game.tap(board.getPropsBar()->slot(*PropsBar::slotOf(PropType::Hammer)));
    EXPECT_EQ(game.tryFind<PropsEx>(), nullptr);

    EXPECT_TRUE(game.runUntil([&] { return board.isRoundRunning(); }, 10))
        << "the board fell and the fight began";
}

} // namespace
} // namespace tilewander
