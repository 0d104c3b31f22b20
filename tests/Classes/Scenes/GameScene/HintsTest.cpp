#include "Classes/Scenes/GameScene/SmallBoard.h"
#include "Objects/PropsBar.h"
#include "Rules/Ids.h"
#include "Rules/Moves.h"
#include "config/PropConfig.h"
#include "engine/action/Actions.h"

namespace tilewander {
namespace {

class Reshuffling : public SmallBoard {};

TEST_F(Reshuffling, AStuckBoardIsDealtAMoveThatItThenShows) {
    // Only the 6 and the three 1s are free; the one shape that they can take is the 1 at cell 12 stepping
    // up beside the two at cells 5 and 6, which leaves the 6 the cell 7:
    //      2i 3i 4i 5i 2i
    //      6  1  1  2i 3i
    //      3i 4i 1  4i -
    const std::vector<int> pieces{2, 3, 4, 5, 2, 6, 1, 1, 2, 3, 3, 4, 1, 4, 0};
    std::map<int, int> ice;
    for (const int cell : {0, 1, 2, 3, 4, 8, 9, 10, 11, 13})
        ice.emplace(cell, iceCode);
    GameScene& board = open({1}, {1}, pieces, ice);
    std::map<int, Ref<Candy>> held;
    for (const int cell : {0, 8, 11})
        held.emplace(cell, board.candyAt(cell));
    game.waitUntil([&] { return board.awaitsMove(); }, 60);

    std::vector<int> dealt = pieces;
    dealt[5] = dealt[6] = 1;
    dealt[7] = 6;
    for (int cell = 0; cell + 1 < rows * cols; ++cell)
        EXPECT_EQ(toInt(board.candyAt(cell)->getType()), dealt[static_cast<std::size_t>(cell)])
            << "cell " << cell;
    for (const auto& [cell, piece] : held)
        EXPECT_EQ(board.candyAt(cell), piece.get()) << "a piece under ice keeps its cell";

    // The look after the reshuffle found the move, and shows it.
    const auto swollen = [&] {
        for (const int cell : {5, 6, 12}) {
            if (board.candyAt(cell)->getScale() > board.candyAt(cell)->getOrigScale() * 1.1f)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(game.runUntil(swollen, 4));
}

TEST_F(Reshuffling, ADealThatLeavesNoMoveIsDealtAgainUntilTheBoardGivesUp) {
    // No exchange lines up three, though every colour has three pieces or more.
    const std::vector<int> stuck{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 0};
    constexpr std::string_view stuckText = "没有糖果可以消除了，游戏结束";
    GameScene& board = open({1}, {2}, stuck);
    // Each deal is turned back into the stuck board as soon as it is made, as a cascade that takes the
    // dealt move away would.
    int deals = 0;
    bool wasReshuffling = false;
    const auto undoEachDeal = [&] {
        if (board.isReshuffling() && !wasReshuffling && !game.showsText(stuckText)) {
            ++deals;
            for (int cell = 0; cell < rows * cols; ++cell) {
                if (Candy* piece = board.candyAt(cell))
                    piece->setType(CandyType{stuck[static_cast<std::size_t>(cell)]});
            }
        }
        wasReshuffling = board.isReshuffling();
        return game.showsText(stuckText);
    };
    game.waitUntil(undoEachDeal, 60);
    EXPECT_EQ(deals, 3) << "each stuck board after a deal is looked over and dealt again, three times";
    EXPECT_TRUE(board.isReshuffling()) << "the board stays shut";

    game.waitUntil([&] { return board.getChildByTag(BattleNodeTag::reviveDialog) != nullptr; }, 4);
}

TEST_F(Reshuffling, ABoardLeftWithoutAMoveWhilePiecesFallIsDealtAgainOnceTheyLand) {
    UserData::getInstance()->setCustomTag(lastLevelId);
    PropConfig::getByTag(ItemId::Swap)->setItemNum(1);
    // The one move is the 2 at cell 10 stepping right; the swap prop's exchange of cells 6 and 7 takes it
    // away and lines up nothing:
    //      1  2  3  1  2
    //      3  2  4  3  1
    //      2  3  1  2  -
    GameScene& board = open({2}, {4}, {1, 2, 3, 1, 2, 3, 0, 0, 3, 1, 2, 3, 1, 2, 0});
    game.waitUntil([&] { return board.awaitsMove(); }, 60);
    Candy* a = board.candyAt(first);
    Candy* b = board.candyAt(second);
    game.tap(board.getPropsBar()->slot(*PropsBar::slotOf(PropType::Swap)));
    game.run(0.1f);
    game.tap(a);
    game.tap(b);
    ASSERT_TRUE(game.runUntil([&] { return a->getMove(); }, 2)) << "the prop's exchange is under way";

    // The rest of the board is still coming down when the exchange lands.
    constexpr float fallTime = 1.5f;
    for (int cell = 0; cell + 1 < rows * cols; ++cell) {
        Candy* piece = board.candyAt(cell);
        if (cell == first || cell == second || !piece)
            continue;
        const Point home = piece->getPosition();
        piece->setPosition(home + Point{0, 100});
        piece->setMove(true);
        piece->travel(sequence(moveTo(fallTime, home), call([piece] { piece->setMove(false); })));
    }
    ASSERT_TRUE(game.runUntil([&] { return !a->getMove(); }, fallTime)) << "the exchange landed";

    EXPECT_TRUE(game.runUntil([&] { return board.awaitsMove(); }, 10))
        << "the board comes to rest, is dealt a move and is handed back";
    for (int cell = 0; cell + 1 < rows * cols; ++cell)
        EXPECT_FALSE(board.candyAt(cell)->getMove()) << "cell " << cell << " came to rest";
}

} // namespace
} // namespace tilewander
