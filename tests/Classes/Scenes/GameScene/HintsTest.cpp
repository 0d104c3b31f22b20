#include "Classes/Scenes/GameScene/SmallBoard.h"
#include "Rules/Moves.h"

namespace tilewander {
namespace {

class Reshuffling : public SmallBoard {};

TEST_F(Reshuffling, AStuckBoardIsDealtAnewAndLookedOverUntilItShowsAMove) {
    // No exchange lines up three, though every colour has three pieces or more.
    const std::vector<int> stuck{1, 2, 3, 1, 2, 3, 0, 0, 3, 1, 2, 3, 1, 2, 0};
    // The deal lines up three, whose fight keeps the board shut until the round is over.
    GameScene& board = build({1}, {2}, stuck);
    EXPECT_FALSE(board.isRoundRunning());

    bool dealt = false;
    for (const auto& [cell, piece] : before)
        dealt =
            dealt || toInt(piece->getType()) != (cell == first    ? 1
                                                 : cell == second ? 2
                                                                  : stuck[static_cast<std::size_t>(cell)]);
    EXPECT_TRUE(dealt);
    EXPECT_FALSE(rules::allMoves(board.snapshot()).empty());

    // The look after the reshuffle found the move, and shows it.
    const auto swollen = [&] {
        for (const auto& [cell, piece] : before) {
            if (piece->getParent() && piece->getScale() > piece->getOrigScale() * 1.1f)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(game.runUntil(swollen, 4));
}

} // namespace
} // namespace tilewander
