/*
 * Checks how empty cells get filled on small drawn boards. spawnRun lists the cells below a spawn
 * cell that new pieces fill, fallSource names the cell whose piece drops or slides into a gap, and
 * canBeReached tells whether a gap can be filled at all. Cells are numbered row by row from 0.
 */
#include "Rules/Falling.h"

#include "BoardPicture.h"

#include <gtest/gtest.h>

namespace tilewander::rules {
namespace {

TEST(FallingRules, ASpawnCellFillsItsEmptyRunDeepestFirst) {
    const Board board = boardPicture({
        ".^ .^ 1^",
        ".  .  .",
        ".  #  .",
        "1  .  .",
    });
    // Cell 9 holds a piece, so the run from cell 0 covers 0, 3 and 6 and is listed from the bottom
    // up.
    EXPECT_EQ(spawnRun(board, 0), (std::vector{6, 3, 0}));
    EXPECT_EQ(spawnRun(board, 1), (std::vector{4, 1})) << "the run stops at a hole";
    EXPECT_TRUE(spawnRun(board, 2).empty()) << "a spawn cell that holds a piece spawns nothing";

    const Board boarded = boardPicture({".^", "._", "."});
    EXPECT_EQ(spawnRun(boarded, 0), (std::vector{1, 0})) << "and at a wooden board";
}

// The column above is asked first. If something there is still due to arrive, the gap waits with
// noCell and takes nothing from the sides; a blocked column lets the upper left serve, then the
// upper right.
TEST(FallingRules, WhereAPieceFallsFrom) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int empty;
        int source;
    };
    const Case cases[] = {
        {"straight down past empty cells and holes", {"2 1 3", "4 # 5", "6 . 2", "1 . 3"}, 10, 1},
        {"a moving piece above is waited for", {"2 1m 3", "4 . 5"}, 4, noCell},
        {"an empty spawn cell above is waited for", {"2 .^ 3", "4 . 5"}, 4, noCell},
        {"a board on the upper edge: from the upper left", {"2 1_ 3", "4 . 5"}, 4, 0},
        {"an iced piece above: from the upper left", {"2 1i 3", "4 . 5"}, 4, 0},
        {"a stone above, and a board on the left: from the upper right", {"2] S 3", "4 . 5"}, 4, 2},
        {"held pieces do not slide", {"2i S 3i", "4 . 5"}, 4, noCell},
        {"a board between the side cell and the empty one stops the slide round it",
         {"2 1_ 3", "4] . 5"},
         4,
         2},
    };
    for (const Case& test : cases)
        EXPECT_EQ(fallSource(boardPicture(test.board), test.empty), test.source) << test.what;
}

// noCell from fallSource can mean a short wait or a gap that stays empty, and this check tells the
// two apart. It follows chains of gaps: in the last case 7 is fed from 4, and 4 diagonally from
// the spawn cell 0.
TEST(FallingRules, ACellThatNothingCanReachDoesNotHoldTheBoard) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int empty;
        bool reached;
    };
    const Case cases[] = {
        {"under a free piece", {"1", "."}, 1, true},
        {"under an empty spawn cell, past a hole", {".^", "#", "."}, 2, true},
        {"under ice, with stones on both sides", {"S 1i S", "# . #"}, 4, false},
        {"under a stone and beside walls", {"1 S 1", "1] . 1"}, 4, true},
        {"boxed in by wooden boards", {"1 1_ 1", "1] .] 1", "1 1 1"}, 4, false},
        {"under a wooden board, fed from the side", {"1 1_ 1", "1] . 1"}, 4, true},
        {"below empty cells and no spawn cell", {". # .", ". . .", "S . S"}, 7, false},
        {"through a chain of empty cells to a spawn cell", {".^ S S", ". . S", "S . S"}, 7, true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(canBeReached(boardPicture(test.board), test.empty), test.reached) << test.what;
}

} // namespace
} // namespace tilewander::rules
