#include "Classes/Scenes/GameScene/SmallBoard.h"
#include "Objects/ComboLabel.h"
#include "Rules/Fight.h"

#include <gmock/gmock.h>

namespace tilewander {
namespace {

using Matching = SmallBoard;

TEST_F(Matching, AMatchLeavesItsSpecialWhereTheMovedPieceLands) {
    const struct {
        const char* name;
        std::vector<int> pieces;
        int from, to;
        std::vector<int> cleared;
        CandyFlag earned;
    } matches[] = {
        // The blue piece above completes four blue pieces across the bottom row.
        {"four across",
         {2, 3, 4, 5, 6, 3, 6, 1, 4, 5, 1, 1, 2, 1, 0},
         7,
         12,
         {10, 11, 13},
         CandyFlag::ColumnClear},
        // The blue piece on the right completes three across and three down, which meet where it lands.
        {"an L", {2, 3, 1, 5, 6, 3, 6, 1, 4, 5, 1, 1, 2, 1, 0}, 13, 12, {2, 7, 10, 11}, CandyFlag::Bomb},
    };
    for (const auto& [name, pieces, from, to, cleared, earned] : matches) {
        SCOPED_TRACE(name);
        GameScene& board = build({pieces[first]}, {pieces[second]}, pieces);
        game.swipe(at(from), at(to));
        game.waitUntil([&] { return board.isRoundRunning(); }, 30);
        EXPECT_THAT(gone(), ::testing::UnorderedElementsAreArray(cleared));
        EXPECT_EQ(board.candyAt(to), before.at(from).get());
        EXPECT_EQ(before.at(from)->getFlag(), earned);
        // The new special hands its power over at once, and each piece of its match when it goes.
        const int energy = (static_cast<int>(cleared.size()) + 1) * rules::pieceEnergy(0);
        EXPECT_EQ(board.getHeroHit(), rules::heroHit(board.damageBase(Side::Hero), energy));
    }
}

TEST_F(Matching, IceSavesAMatchedPieceButNotOneThatAnEffectReaches) {
    constexpr int iced = 12;
    const std::vector<int> column = {1, 2, 1, 4, 5, 6, 0, 0, 3, 2, 3, 4, 1, 6, 0};
    const struct {
        const char* name;
        Cell a, b;
        std::vector<int> pieces;
        std::vector<int> cleared;
    } cases[] = {
        // The blue piece moved between the two blue ones above and below, the lower under ice.
        {"a match", {1}, {5}, column, {2, first}},
        // The column clear that the exchange makes runs through the ice.
        {"a line",
         {1, rowClearCode},
         {2, columnClearCode},
         {1, 2, 3, 4, 5, 6, 0, 0, 1, 2, 3, 4, 5, 6, 0},
         {2, 5, 6, 7, 8, 9, iced}},
    };
    for (const auto& [name, a, b, pieces, cleared] : cases) {
        SCOPED_TRACE(name);
        GameScene& board = build(a, b, pieces, {{iced, iceCode}});
        ASSERT_TRUE(board.snapshot()[iced].ice);
        game.swipe(at(first), at(second));
        game.waitUntil([&] { return board.isRoundRunning(); }, 30);
        EXPECT_THAT(gone(), ::testing::UnorderedElementsAreArray(cleared));
        EXPECT_FALSE(board.snapshot()[iced].ice);
    }
}

TEST_F(Matching, TheComboLabelCountsFromTheFirstCascade) {
    // Moved down, the blue piece completes three blue ones across the bottom row; their columns then fall
    // onto the yellow piece on the left, three yellow ones across.
    GameScene& board = build({2}, {2}, {4, 5, 6, 4, 5, 6, 0, 0, 1, 4, 2, 1, 1, 3, 0});
    game.swipe(at(8), at(13));
    int shownChain = 0;
    const bool fought = game.runUntil([&] {
        if (const ComboLabel* label = game.tryFind<ComboLabel>(); label && label->isComboShowing())
            shownChain = std::max(shownChain, label->getComboNum());
        return board.isRoundRunning();
    });
    ASSERT_TRUE(fought);
    EXPECT_EQ(shownChain, 1) << "one cascade after the player's own match";
    EXPECT_EQ(game.tryFind<ComboLabel>(), nullptr) << "gone when the board hands over";
    EXPECT_THAT(gone(), ::testing::UnorderedElementsAre(8, 11, 12, 6, 7, 10));
}

} // namespace
} // namespace tilewander
