/*
 * Swaps pairs of special pieces on a board of three rows by five and compares the cells that empty
 * with those expected. In the first test a table supplies the pairs: each is laid on two
 * neighbouring cells and exchanged by a swipe, and once the round starts the cleared cells and the
 * hero's damage are checked. The second test makes an exchange that has nothing to act on and must
 * leave both pieces and the round count alone.
 */
#include "Classes/Scenes/GameScene/SmallBoard.h"
#include "Rules/Fight.h"

#include <gmock/gmock.h>

namespace tilewander {
namespace {

using ::testing::IsSupersetOf;
using ::testing::UnorderedElementsAreArray;

class ExchangingSpecials : public SmallBoard {
protected:
    static constexpr Cell rowClear{1, rowClearCode};
    static constexpr Cell columnClear{2, columnClearCode};
    static constexpr Cell bomb1{1, bombCode};
    static constexpr Cell bomb2{2, bombCode};
    // A colour bomb has no colour of its own, so its code stands alone where the other pieces give
    // a colour.
    static constexpr Cell colourBomb{colourBombCode};
    static constexpr Cell plain1{1};

    void exchange() { game.swipe(at(first), at(second)); }
};

TEST_F(ExchangingSpecials, EachPairClearsItsShapeAndEveryPieceCountsOnce) {
    // Cells count row by row and the pair lies on 6 and 7. Two lines clear the row 5 to 9 and,
    // through 7, the column 2, 7, 12: seven cells, since 7 counts once.
    const struct {
        const char* name;
        Cell a, b;
        std::vector<int> cleared; ///< Empty for all.
        bool exactly = true; ///< Else at least these: the lines that a colour bomb makes point at random.
    } pairs[] = {
        {"two lines clear a row and a column", rowClear, columnClear, {2, 5, 6, 7, 8, 9, 12}},
        {"a colour bomb and a plain piece clear that colour", colourBomb, plain1, {0, 6, 7, 8}},
        {"a colour bomb and a line set off that colour as lines",
         colourBomb,
         rowClear,
         {0, 5, 6, 7, 8, 9},
         false},
        {"a colour bomb and a bomb set off that colour as bombs", colourBomb, bomb1, {0, 6, 7, 8}, false},
        {"a line and a bomb clear three rows and three columns", rowClear, bomb2, {}},
        {"two colour bombs clear the board", colourBomb, colourBomb, {}},
        {"two bombs clear the square around them", bomb1, bomb2, {}},
    };
    for (const auto& [name, a, b, cleared, exactly] : pairs) {
        SCOPED_TRACE(name);
        GameScene& board = build(a, b);
        exchange();
        game.waitUntil([&] { return board.isRoundRunning(); }, 30);
        // An empty list means the whole board, so the table cannot describe a pair that clears
        // nothing.
        const std::vector<int> expected = cleared.empty() ? everyCell() : cleared;
        if (exactly)
            EXPECT_THAT(gone(), UnorderedElementsAreArray(expected));
        else
            EXPECT_THAT(gone(), IsSupersetOf(expected));
        // Each piece that went gave its energy once, whatever reached it.
        const int energy = rules::pieceEnergy(Candy::unscored) * static_cast<int>(gone().size());
        EXPECT_EQ(board.getHeroHit(), rules::heroHit(board.damageBase(Side::Hero), energy));
    }
}

TEST_F(ExchangingSpecials, AColourBombKeepsItselfWhenTheLinesColourHasNoPlainPiece) {
    // The row clear is the only piece of its colour.
    GameScene& board = build(colourBomb, rowClear, {6, 2, 3, 4, 5, 6, 0, 0, 3, 2, 3, 4, 5, 6, 0});
    exchange();
    // No change is expected that could be waited for, so a fixed time gives a wrongly started
    // round the chance to show.
    game.run(1);
    EXPECT_TRUE(board.awaitsMove());
    EXPECT_EQ(board.getRound(), 0);
    EXPECT_THAT(gone(), ::testing::IsEmpty());
    EXPECT_EQ(board.candyAt(first)->getFlag(), CandyFlag::ColourBomb);
    EXPECT_EQ(board.candyAt(second)->getFlag(), CandyFlag::RowClear);
}

} // namespace
} // namespace tilewander
