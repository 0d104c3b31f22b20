/*
 * Covers which exchanges count as moves and how a board without one is dealt anew. allMoves and
 * findMove look for exchanges that the board would not give back; planReshuffle returns a plan of
 * cells to take pieces from and cells to put them in, which the helper here applies to a copy.
 * Random draws come in through a Roll, so that every run sees the same boards. In these drawings c
 * after a colour means a piece that changes colour.
 */
#include "Rules/Moves.h"

#include "BoardPicture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tilewander::rules {
namespace {

// An exchange counts if it forms a line or a combination, and both pieces must be free to move
// with no board between them. A colour bomb next to a special also needs a plain piece of that
// colour elsewhere, otherwise the exchange is given back.
TEST(MoveRules, OnlyAnExchangeThatTheBoardKeepsIsAMove) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        bool hasMove;
    };
    const Case cases[] = {
        {"a piece that steps into a line", {"1 3 1 1"}, true},
        {"one of the line changes colour", {"1 3 1c 1"}, false},
        {"the piece to move changes colour", {"1c 3 1 1"}, false},
        {"ice on the piece it changes places with", {"1 3i 1 1"}, false},
        {"a web on the piece it changes places with", {"1 3w 1 1"}, false},
        {"a wooden board between them", {"1] 3 1 1"}, false},
        {"a stone in the way", {"1 S 1 1"}, false},
        {"a colour bomb beside a plain piece", {"B 2", "J 1"}, true},
        {"a colour bomb beside loot only, which the exchange gives back", {"B J", "J 1"}, false},
        {"a colour bomb beside an iced piece", {"B 2i", "J 1"}, false},
        {"a colour bomb beside a row clear of a colour still plain elsewhere", {"B 2r", "J 2"}, true},
        {"a colour bomb beside a row clear of a colour no plain piece has, which the exchange gives back",
         {"B 2r", "J 1"},
         false},
        {"two row clears side by side", {"1r 2r", "3 4"}, true},
        {"a row clear beside a plain piece", {"1r 2", "3 4"}, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(!allMoves(boardPicture(test.board)).empty(), test.hasMove) << test.what;
}

TEST(MoveRules, AMoveNamesThePiecesThatShowIt) {
    const auto line = findMove(boardPicture({"1 3 1 1"}), 0);
    ASSERT_TRUE(line);
    // The piece at 0 steps into cell 1 and joins 2 and 3. The hint shows those three pieces, not
    // the one that gives way.
    EXPECT_EQ(line->to, 1);
    EXPECT_EQ(line->hint, (std::vector{0, 2, 3}));

    const auto bomb = findMove(boardPicture({"B J", "2 1"}), 0);
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->hint, (std::vector{0, 2})) << "the colour bomb and the neighbour it takes";
}

Board dealt(const Board& board, const Reshuffle& plan) {
    Board after = board;
    // Pieces are read from the untouched board, not from the copy. Cells are both source and
    // target, so reading from the copy would pick up pieces that an earlier step had already
    // placed.
    for (std::size_t k = 0; k < plan.from.size(); ++k)
        after.cells[static_cast<std::size_t>(plan.to[k])].piece = board[plan.from[k]].piece;
    return after;
}

TEST(MoveRules, AReshuffleLeavesAMoveAndKeepsHeldPiecesInPlace) {
    const Board stuck = boardPicture({
        "1 2 3 S",
        "4 5 1 6",
        "6 1 2i 3w",
    });
    ASSERT_TRUE(allMoves(stuck).empty());

    for (int seed = 0; seed < 20; ++seed) {
        int state = seed;
        // A small fixed sequence in place of chance: seed 0 yields 3, 24, 171, 200 before the
        // remainder is taken. A roll must stay below count.
        const Roll roll = [&](int count) {
            state = (state * 7 + 3) % 1000;
            return state % count;
        };
        const auto plan = planReshuffle(stuck, roll);
        ASSERT_TRUE(plan);
        std::vector<int> from = plan->from, to = plan->to;
        std::ranges::sort(from);
        std::ranges::sort(to);
        // Equal sorted lists mean that the plan is a permutation: each cell that gives up a piece
        // receives exactly one.
        EXPECT_EQ(from, to) << "every movable piece gets a cell of another";
        // The stone, the iced piece and the webbed piece.
        for (const int held : {3, 10, 11})
            EXPECT_EQ(std::ranges::count(from, held), 0);

        const Board after = dealt(stuck, *plan);
        EXPECT_FALSE(allMoves(after).empty()) << "seed " << seed;
    }
}

TEST(MoveRules, TheThreeOfAColourAreDealtTheShapeWhereverTheyStood) {
    // The 1s at 1, 3 and 4. Each of the four shapes of a single row takes some of their cells, so that
    // an exchange meets a 1 that an earlier one has moved, in each of the ways that this can happen.
    const Board row = boardPicture({"2 1 3 1 1"});
    for (int choice = 0; choice < 4; ++choice) {
        for (int draws = 0; draws < 5; ++draws) {
            int calls = 0;
            // The first draw returns choice, which is to pick the shape. Later ones return the
            // number of the call times draws: with draws at 3 the second call gives 6 and the
            // third 9, each reduced modulo count.
            const Roll roll = [&](int count) { return (calls++ == 0 ? choice : calls * draws) % count; };
            const auto plan = planReshuffle(row, roll);
            ASSERT_TRUE(plan);
            SCOPED_TRACE(testing::Message() << "shape " << choice << ", draws " << draws);
            EXPECT_EQ(plan->sources, (Reshuffle::Three{1, 3, 4}));
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_EQ(plan->to[static_cast<std::size_t>(plan->sourceAt[k])], plan->shape[k]);
            std::vector<int> to = plan->to;
            std::ranges::sort(to);
            // Only the copy of to is sorted, so this also requires from to be in ascending order.
            EXPECT_EQ(to, plan->from) << "a deal, losing no cell and using none twice";
            EXPECT_EQ(plan->draws.size(), plan->from.size()) << "one draw for each place";
        }
    }
}

// The first board has no colour more than twice. The second has three 1s, but two of them change
// colour, which leaves one to build on.
TEST(MoveRules, NoReshuffleWithoutThreeOfAColour) {
    const Roll first = [](int) { return 0; };
    EXPECT_FALSE(planReshuffle(boardPicture({"1 2 3", "4 5 6", "1 2 3"}), first));
    EXPECT_FALSE(planReshuffle(boardPicture({"1 2 1c", "1c 5 6", "3 2 3"}), first))
        << "pieces that change colour cannot be counted on";
}

} // namespace
} // namespace tilewander::rules
