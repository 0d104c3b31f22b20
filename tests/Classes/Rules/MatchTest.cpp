/*
 * Tests what a board of pieces makes of matches, combinations of specials and the reach of bombs.
 * Boards are drawn as text and turned into Board values by parse, and the rules then run on cell
 * indices counted row by row from 0. judgeMatch carries most of the weight: it looks at the runs
 * through one cell and returns the special earned, the other cells that go and the place where the
 * power is shown. The later tests cover scores, pairs of specials, and the cells that bombs and
 * crossing lines pick.
 */
#include "Rules/Match.h"
#include "Rules/Fight.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tilewander::rules {
namespace {

using ::testing::UnorderedElementsAreArray;

/// A board drawn as text, a cell a word, row by row. A word is a colour 1 to 6, `C` a colour bomb, `V` a
/// virus, `S` a stone, `J` a jewel, `.` an empty cell or `#` a hole; after the colour, `r` `c` `b` make a
/// row clear, column clear or bomb, `~` a moving piece and `*` one that a combination has claimed.
Board parse(std::initializer_list<std::string_view> rows) {
    // Each row must have as many words as the others, because the width is overwritten by every
    // row and the last one stands. An index is row * cols + col, so uneven rows would shift the
    // cells after them.
    Board board;
    for (const std::string_view row : rows) {
        std::istringstream words{std::string(row)};
        int cols = 0;
        for (std::string word; words >> word; ++cols) {
            // The reference is good for this pass of the loop only, since the next emplace_back
            // may move the cells.
            Cell& cell = board.cells.emplace_back();
            cell.hole = word == "#";
            // Holes and empty cells keep no piece. The continue still runs ++cols, so they count
            // towards the width.
            if (word == "#" || word == ".")
                continue;
            Piece& piece = cell.piece.emplace();
            switch (word[0]) {
            // A colour bomb is marked twice, by type and by flag, so the whole piece is assigned;
            // the other letters set the type and leave the flag at its default.
            case 'C': piece = {CandyType::ColourBomb, CandyFlag::ColourBomb}; break;
            case 'V': piece.type = CandyType::Virus; break;
            case 'S': piece.type = CandyType::Stone; break;
            case 'J': piece.type = CandyType::FirstJewel; break;
            // Any other first character is taken as a digit, so '3' becomes CandyType 3.
            default: piece.type = CandyType{word[0] - '0'};
            }
            for (const char mark : word.substr(1)) {
                // The last arm keeps the flag found so far, so that in a word such as 1r~ the
                // moving mark does not undo the row clear.
                piece.flag = mark == 'r'   ? CandyFlag::RowClear
                             : mark == 'c' ? CandyFlag::ColumnClear
                             : mark == 'b' ? CandyFlag::Bomb
                                           : piece.flag;
                piece.moving = piece.moving || mark == '~';
                piece.claimed = piece.claimed || mark == '*';
            }
        }
        board.cols = cols;
        ++board.rows;
    }
    return board;
}

struct Shape {
    const char* name;
    std::initializer_list<std::string_view> board;
    // The cell the match is judged from; it is not repeated in others.
    int cell;
    std::optional<CandyFlag> earns; ///< Nothing for no match.
    std::vector<int> others{};
};

// Runs need three cells in a line. Four give a line clear at right angles to the run, five a
// colour bomb, and two crossing runs a bomb, with five taking precedence over the crossing. A
// crossing pair is too short and stays on the board: in the last shape of that kind, cell 4 is
// missing from others.
TEST(MatchRules, TheShapeOfTheRunsDecidesTheSpecialAndWhatGoesWithIt) {
    using enum CandyFlag;
    // clang-format off
    const Shape shapes[] = {
        {"three across", {"1 1 1 2"}, 0, Plain, {1, 2}},
        {"three across, from the middle", {"2 1 1 1"}, 2, Plain, {3, 1}},
        {"three down", {"1", "1", "1"}, 2, Plain, {1, 0}},
        {"four across makes a column clear", {"1 1 1 1"}, 1, ColumnClear, {2, 3, 0}},
        {"four down makes a row clear", {"1", "1", "1", "1"}, 0, RowClear, {1, 2, 3}},
        {"five across makes a colour bomb", {"1 1 1 1 1"}, 4, ColourBomb, {3, 2, 1, 0}},
        {"five down makes a colour bomb", {"1", "1", "1", "1", "1"}, 2, ColourBomb, {3, 4, 1, 0}},
        {"T makes a bomb",
         {"1 1 1", //
          "2 1 2", //
          "2 1 2"},
         1, Bomb, {2, 0, 4, 7}},
        {"L makes a bomb",
         {"1 2 2", //
          "1 2 2", //
          "1 1 1"},
         6, Bomb, {7, 8, 3, 0}},
        {"five across keeps the three down that cross it",
         {"2 2 1 2 2", //
          "1 1 1 1 1", //
          "2 2 1 2 2"},
         7, ColourBomb, {8, 9, 6, 5, 12, 2}},
        {"three across drops a pair below it",
         {"1 1 1", //
          "2 1 2"},
         1, Plain, {2, 0}},
        {"a pair is no match", {"1 1 2 1"}, 0, std::nullopt},
        {"a virus breaks the run", {"1 1 V 1 1"}, 0, std::nullopt},
        {"a moving piece breaks the run", {"1 1 1~ 1"}, 0, std::nullopt},
        {"a claimed piece breaks the run", {"1 1* 1 1"}, 2, std::nullopt},
        {"a colour bomb is not of its neighbours' colour", {"1 1 C 1"}, 0, std::nullopt},
        {"a hole breaks the run", {"1 1 # 1"}, 1, std::nullopt},
        {"jewels of one kind match", {"J J J"}, 0, Plain, {1, 2}},
        {"specials match with their colour", {"1b 1 1r"}, 0, Plain, {1, 2}},
    };
    // clang-format on
    for (const auto& [name, rows, cell, earns, others] : shapes) {
        const auto verdict = judgeMatch(parse(rows), cell);
        // An ASSERT, because the lines below dereference both optionals once this one is known to
        // be set; the two must agree before that.
        ASSERT_EQ(verdict.has_value(), earns.has_value()) << name;
        if (!verdict)
            continue;
        EXPECT_EQ(verdict->earns, *earns) << name;
        // The order in which judgeMatch lists the cells is left free, so the lists above may be
        // written in any order.
        EXPECT_THAT(verdict->others, UnorderedElementsAreArray(others)) << name;
    }
}

// From the left end of three the middle is one cell to the right, hence 1. In a run of four the
// middle falls between two cells, and the offset is half a cell from either end as well, not the
// 1.5 that would reach the true middle. Colour bombs and bombs show over the piece itself.
TEST(MatchRules, ARunShowsItsPowerOverItsMiddleCellAndARunOfFourHalfACellTowardsItsLongerSide) {
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> board;
        int cell;
        float right;
        // Counted upwards, against the row numbers: from the top of three the middle lies below,
        // so the value is -1.
        float up;
    };
    // clang-format off
    const Case cases[] = {
        {"three, from the left end", {"1 1 1"}, 0, 1, 0},
        {"three, from the middle", {"1 1 1"}, 1, 0, 0},
        {"three, from the right end", {"1 1 1"}, 2, -1, 0},
        {"four, from the left end", {"1 1 1 1"}, 0, 0.5f, 0},
        {"four, from the second", {"1 1 1 1"}, 1, 0.5f, 0},
        {"four, from the third", {"1 1 1 1"}, 2, -0.5f, 0},
        {"four, from the right end", {"1 1 1 1"}, 3, -0.5f, 0},
        {"three down, from the top", {"1", "1", "1"}, 0, 0, -1},
        {"three down, from the bottom", {"1", "1", "1"}, 2, 0, 1},
        {"four down, from the top", {"1", "1", "1", "1"}, 0, 0, -0.5f},
        {"four down, from the third", {"1", "1", "1", "1"}, 2, 0, 0.5f},
        {"five, over the piece", {"1 1 1 1 1"}, 0, 0, 0},
        {"a bomb, over the piece", {"1 1 1", "2 1 2", "2 1 2"}, 1, 0, 0},
    };
    // clang-format on
    for (const auto& [name, rows, cell, right, up] : cases) {
        const auto verdict = judgeMatch(parse(rows), cell);
        ASSERT_TRUE(verdict) << name;
        EXPECT_FLOAT_EQ(verdict->powerRight, right) << name;
        EXPECT_FLOAT_EQ(verdict->powerUp, up) << name;
    }
}

TEST(MatchRules, ColourBombsStonesAndBusyPiecesStartNoMatch) {
    const Board board = parse({"C 1~ S 1 . 2"});
    for (const int cell : {0, 1, 2})
        EXPECT_FALSE(startsMatch(*board[cell].piece)) << cell;
    EXPECT_TRUE(startsMatch(*board[3].piece));
    Piece marked = *board[3].piece;
    marked.marked = true;
    EXPECT_FALSE(startsMatch(marked));
    // This replaces the whole piece, which clears the marked flag set above, so the type alone is
    // what refuses the match.
    marked = {CandyType::Spent};
    EXPECT_FALSE(startsMatch(marked));
}

// The energy of a piece grows by 2 for each cascade, from 10 to 16, and stops at combo 3, while
// the sound goes on climbing until combo 7.
TEST(MatchRules, LaterCascadesScoreMoreAndClimbTheScale) {
    const struct {
        int combo;
        int power;
        std::string_view sound;
    } cascades[] = {{0, 10, "CLEAR_ONE"},   {1, 12, "CLEAR_TWO"},   {2, 14, "CLEAR_THREE"},
                    {3, 16, "CLEAR_FOUR"},  {4, 16, "CLEAR_FIVE"},  {6, 16, "CLEAR_SEVEN"},
                    {7, 16, "CLEAR_EIGHT"}, {12, 16, "CLEAR_EIGHT"}};
    for (const auto& [combo, power, sound] : cascades) {
        EXPECT_EQ(pieceEnergy(scoreIndex(combo)), power) << combo;
        EXPECT_EQ(clearSound(combo), sound) << combo;
    }
}

// The order of the two pieces does not matter. A line or a bomb needs another special as its
// partner, whereas a colour bomb also takes a plain piece, though not a jewel.
TEST(MatchRules, EachPairOfPiecesHasItsCombination) {
    using enum Combination;
    const struct {
        std::string_view a, b;
        Combination combination;
    } pairs[] = {
        {"1r", "2r", TwoLines},    {"1r", "2c", TwoLines},    {"1c", "1c", TwoLines},
        {"C", "1", ColourBomb},    {"1", "C", ColourBomb},    {"C", "2r", ColourBomb},
        {"3c", "C", ColourBomb},   {"C", "4b", ColourBomb},   {"C", "J", None},
        {"1r", "2b", LineAndBomb}, {"2b", "1c", LineAndBomb}, {"C", "C", TwoColourBombs},
        {"1b", "2b", TwoBombs},    {"1", "2", None},          {"1r", "2", None},
        {"1b", "1", None},
    };
    for (const auto& [a, b, combination] : pairs) {
        // The joined text is a temporary that lives until the end of this statement, so the board
        // must not keep views into it; parse reads it through a string of its own.
        const Board board = parse({std::string(a) + " " + std::string(b)});
        EXPECT_EQ(combinationOf(*board[0].piece, *board[1].piece), combination) << a << " with " << b;
    }
}

// cellsOfType counts specials of the colour as well, hence 0 and 3 beside the plain 5.
// hasPlainOfType ignores them, so a row clear and a bomb of colour 1 are not enough.
TEST(MatchRules, AColourBombNeedsAPlainPieceOfTheSpecialsColour) {
    const Board board = parse({"1r 2 C", //
                               "1b 2c 1"});
    EXPECT_THAT(cellsOfType(board, CandyType{1}), UnorderedElementsAreArray({0, 3, 5}));
    EXPECT_TRUE(hasPlainOfType(board, CandyType{1}));
    EXPECT_TRUE(hasPlainOfType(board, CandyType{2}));
    EXPECT_FALSE(hasPlainOfType(parse({"1r 2 C 1b"}), CandyType{1}));
}

TEST(MatchRules, BombsReachTheirNeighboursInAFixedOrderAndStayOnTheBoard) {
    const Grid grid{4, 4};
    // The order is below, above, then the left column and the right column, each from the bottom
    // up. A corner keeps the same order and leaves out what lies off the board.
    EXPECT_EQ(bombReach(grid, 5), (std::vector{9, 1, 8, 4, 0, 10, 6, 2}));
    EXPECT_EQ(bombReach(grid, 0), (std::vector{4, 5, 1}));
    // The centre belongs to the square, and the size is a radius: 2 gives 5 by 5 = 25 cells where
    // nothing is cut off.
    EXPECT_EQ(squareAround(grid, 0, 2), (std::vector{0, 1, 2, 4, 5, 6, 8, 9, 10}));
    EXPECT_EQ(squareAround(Grid{5, 5}, 12, 2).size(), 25u);
    // Cell 4 stands at the left edge. Index arithmetic alone would also offer 4 + 3 = 7, a cell at
    // the far end of the same row, so columns have to be checked too.
    EXPECT_EQ(diagonalNeighbours(grid, 4), (std::vector{1, 9}));
}

TEST(MatchRules, ALineAndABombPickThreeColumnsAndThreeRowsOfDifferentPieces) {
    using enum CandyFlag;
    // The stone and the virus on top are passed over; the corner piece serves its column only, so row 0
    // takes the next piece along.
    const Board board = parse({"1 S V 2", //
                               "2 1 3 4", //
                               "3 2 1b 1r"});
    // Columns come first, each taking its topmost usable piece: 0, then 5 under the stone and 6
    // under the virus. Rows follow and skip pieces already taken, so row 0 gets 3, row 1 gets 4
    // and row 2 gets 8.
    EXPECT_EQ(crossOfLines(board, 5), (std::vector<LineOrder>{{0, ColumnClear},
                                                              {5, ColumnClear},
                                                              {6, ColumnClear},
                                                              {3, RowClear},
                                                              {4, RowClear},
                                                              {8, RowClear}}));
    // At the edge no line is made off the board, nor for a row whose pieces all serve columns.
    EXPECT_EQ(crossOfLines(parse({"1 2", "2 1"}), 0),
              (std::vector<LineOrder>{{0, ColumnClear}, {1, ColumnClear}, {2, RowClear}}));
}

} // namespace
} // namespace tilewander::rules
