/*
 * Checks how props share the board with the player's moves: when one is spent, when it is put
 * back, and when the move returns. The fixture opens level 40 with three of each prop and waits
 * for the player's turn. The tests pick pieces by looking over the live board, since its layout is
 * not fixed here, then tap slots and pieces and compare the stock, the round and whether a PropsEx
 * is out.
 */
#include "Classes/Scenes/Battles.h"
#include "Core/Global.h"
#include "Core/UserData.h"
#include "Objects/Candy.h"
#include "Objects/Pet.h"
#include "Objects/PropsBar.h"
#include "Objects/PropsEx.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace tilewander {
namespace {

/// A battle of a player who has every prop open and some of each.
class WithProps : public testing::Test {
protected:
    static constexpr int stock = 3;

    WithProps() {
        auto& profile = *UserData::getInstance();
        profile.readData();
        profile.setCustomTag(lastLevelId);
        for (const auto& slot : PropsBar::slots())
            PropConfig::getByTag(slot.prop)->setItemNum(stock);

        const PveConfig* record = PveConfig::getByTag(40);
        fight = showBattle(game, battleOfLevel(*record));
        game.waitUntil([this] { return fight->awaitsMove(); }, 60);
    }

    void tapSlot(PropType type) {
        game.tap(fight->getPropsBar()->slot(*PropsBar::slotOf(type)));
        game.run(0.1f);
    }

    // The null check comes first, as a cell may be empty. Special, colour-changing and covered
    // pieces are refused, so that a tap on the chosen piece meets nothing but an ordinary one.
    bool isPlain(int cell) const {
        const Candy* piece = fight->candyAt(cell);
        return piece && isColour(piece->getType()) && piece->getFlag() == CandyFlag::Plain &&
               !piece->getColorChange() && !fight->snapshot().hasObstacle(cell);
    }

    /// Two free plain pieces side by side.
    std::pair<Candy*, Candy*> neighbours() const {
        const rules::Board board = fight->snapshot();
        for (int cell = 0; cell < board.size(); ++cell) {
            const int next = board.beside(cell, rules::right);
            // The order matters: isBlocked is asked only once both cells are known to hold a plain
            // piece.
            if (isPlain(cell) && isPlain(next) && !board.isBlocked(cell, next))
                return {fight->candyAt(cell), fight->candyAt(next)};
        }
        throw std::runtime_error("the board has no two free pieces side by side");
    }

    /// Two free plain pieces of one colour, which change nothing by changing places.
    std::pair<Candy*, Candy*> twins() const {
        const rules::Board board = fight->snapshot();
        for (int a = 0; a < board.size(); ++a) {
            for (int b = a + 1; b < board.size(); ++b) {
                // The types are read only after both cells have proved to hold a piece. The two
                // need not be neighbours, and `b` starts past `a`, so no piece is paired with
                // itself.
                if (isPlain(a) && isPlain(b) && fight->candyAt(a)->getType() == fight->candyAt(b)->getType())
                    return {fight->candyAt(a), fight->candyAt(b)};
            }
        }
        throw std::runtime_error("the board has no two free pieces of a colour");
    }

    int left(ItemId prop) const { return PropConfig::getByTag(prop)->getItemNum(); }

    playtest::Driver game{{.launch = false}};
    GameScene* fight = nullptr;
};

TEST_F(WithProps, FreezingWhileAnotherPropIsOutPutsItBackAndLeavesTheBoardToThePlayer) {
    tapSlot(PropType::Hammer);
    ASSERT_NE(game.tryFind<PropsEx>(), nullptr);

    tapSlot(PropType::Freeze);
    EXPECT_EQ(fight->fighter(Side::Monster).getYingZhiIndex(), fight->getRound());
    EXPECT_EQ(left(ItemId::Freeze), stock - 1);
    EXPECT_EQ(left(ItemId::Hammer), stock) << "the hammer was not used";
    EXPECT_EQ(game.tryFind<PropsEx>(), nullptr);

    // The board answers a move again.
    const auto [a, b] = neighbours();
    game.tap(a);
    game.tap(b);
    // Either piece setting off is enough: whether the exchange makes a match depends on the board,
    // and a refused one would still show that touches are heard.
    EXPECT_TRUE(
        game.runUntil([first = a, second = b] { return first->getMove() || second->getMove(); }, 0.5f));
}

TEST_F(WithProps, ASwapThatMakesNothingGivesTheMoveBack) {
    const auto [a, b] = twins();
    tapSlot(PropType::Swap);
    game.tap(a);
    game.tap(b);
    EXPECT_EQ(left(ItemId::Swap), stock - 1);
    // Looked at before any wait: unless the move has first been taken away, the wait below would
    // succeed at once and prove nothing.
    EXPECT_FALSE(fight->awaitsMove());

    EXPECT_TRUE(game.runUntil([this] { return fight->awaitsMove(); }, 5));
    EXPECT_EQ(fight->getRound(), 0) << "no fight for a prop that cleared nothing";

    // Spent for this round.
    tapSlot(PropType::Swap);
    // A slot that still worked would bring out a new PropsEx; the stock stays at 2, one below the
    // 3 at the start.
    EXPECT_EQ(game.tryFind<PropsEx>(), nullptr);
    EXPECT_EQ(left(ItemId::Swap), stock - 1);
}

TEST_F(WithProps, APropTappedWhileSwappedPiecesAreOnTheirWayStaysInAndTheBoardSettles) {
    const auto [a, b] = twins();
    // A changing piece where new ones come in is looked at every frame, and so gives the touches back
    // while the swapped pieces are still in the air.
    const rules::Board board = fight->snapshot();
    for (int col = 0; col < board.cols; ++col) {
        Candy* piece = fight->candyAt(col);
        // Cells 0 to cols - 1 are the top row. The twins are passed over, because they are about
        // to be swapped and must stay plain.
        if (piece && piece != a && piece != b && isPlain(col)) {
            piece->beColorChange();
            piece->setNewHere(true);
            break;
        }
    }
    tapSlot(PropType::Swap);
    game.tap(a);
    game.tap(b);
    // The prop's own show is over before its pieces land.
    game.run(0.4f);
    // Stops the test if the pieces have landed already, for the hammer would then be tapped on a
    // resting board and the case would be missed.
    ASSERT_TRUE(a->getMove()) << "the swapped pieces are on their way";

    // Tapped directly, since tapSlot would let another 0.1 s pass before the check.
    game.tap(fight->getPropsBar()->slot(*PropsBar::slotOf(PropType::Hammer)));
    EXPECT_EQ(game.tryFind<PropsEx>(), nullptr);
    EXPECT_TRUE(game.runUntil([this] { return fight->awaitsMove(); }, 5))
        << "the board came to rest and was given back";
}

} // namespace
} // namespace tilewander
