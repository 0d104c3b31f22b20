#include "Rules/BoardShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace tilewander::rules {
namespace {

/// A board drawn as text, a row to a line: `_` a hole, `.` an empty cell, `o` a piece, `V` a virus, `S` a
/// stone, `I` an iced piece, `W` a webbed piece, `x` a piece that has been removed.
Board boardOf(std::initializer_list<std::string_view> rows) {
    Board board;
    board.rows = static_cast<int>(rows.size());
    board.cols = static_cast<int>(rows.begin()->size());
    for (const std::string_view row : rows) {
        for (const char mark : row) {
            Cell cell{.hole = mark == '_', .ice = mark == 'I', .web = mark == 'W'};
            if (mark != '_' && mark != '.')
                cell.piece = Piece{.type = mark == 'V'   ? CandyType::Virus
                                           : mark == 'S' ? CandyType::Stone
                                           : mark == 'x' ? CandyType::Spent
                                                         : CandyType::FirstColour};
            board.cells.push_back(cell);
        }
    }
    return board;
}

TEST(BoardShape, EdgesFrameTheBoardAndItsHoles) {
    using enum Edge;
    const struct {
        Board board;
        int cell;
        std::vector<EdgeLine> lines;
    } cases[] = {
        {boardOf({"oo", "oo"}), 0, {{Top}, {Left}}},
        {boardOf({"oo", "oo"}), 3, {{Bottom}, {Right}}},
        // A hole inside a row takes the lines of both its neighbours.
        {boardOf({"o_o"}), 0, {{Top}, {Bottom}, {Left}, {Left, right}}},
        {boardOf({"o_o"}), 2, {{Top}, {Bottom}, {Right}, {Right, left}}},
        // A hole that runs out to the side leaves the line in the board's own cell.
        {boardOf({"__oo"}), 2, {{Top}, {Bottom}, {Left}}},
        {boardOf({"oo__"}), 1, {{Top}, {Bottom}, {Right}}},
        // Above and below, the hole always takes the line.
        {boardOf({"_o", "oo"}), 2, {{Bottom}, {Left}, {Bottom, up}}},
        {boardOf({"oo", "o_", "oo"}), 1, {{Top}, {Right}, {Top, down}}},
    };
    for (const auto& [board, cell, lines] : cases) {
        auto drawn = outsideLines(board, cell);
        std::ranges::copy(insideLines(board, cell), std::back_inserter(drawn));
        EXPECT_EQ(drawn, lines) << "cell " << cell;
    }
}

TEST(BoardShape, OnlyObstaclesAndBoardsHoldAnExchangeBack) {
    const struct {
        Board board;
        bool blocked;
    } cases[] = {
        {boardOf({"oo"}), false}, {boardOf({"o."}), false}, {boardOf({".o"}), false},
        {boardOf({"oV"}), true},  {boardOf({"So"}), true},  {boardOf({"Io"}), true},
        {boardOf({"oW"}), true},  {boardOf({"I."}), false},
    };
    for (const auto& [board, blocked] : cases)
        EXPECT_EQ(obstacleBetween(board, 0, 1), blocked) << board.cols;

    Board walled = boardOf({"oo", "oo"});
    walled.cells[1].walls[2] = true; // The left edge of the right-hand cell.
    EXPECT_TRUE(obstacleBetween(walled, 0, 1));
    EXPECT_TRUE(obstacleBetween(walled, 1, 0));
    EXPECT_FALSE(obstacleBetween(walled, 2, 3));
}

TEST(BoardShape, AVirusSpreadsOnlyToFreePieces) {
    const struct {
        Board board;
        int virus;
        std::vector<int> targets;
    } cases[] = {
        {boardOf({".o.", "oVo", ".o."}), 4, {1, 7, 3, 5}},
        {boardOf({"_S_", "WVI", "_V_"}), 4, {}},
        {boardOf({"x", "V", "."}), 1, {}},
        {boardOf({"Vo"}), 0, {1}},
    };
    for (const auto& [board, virus, targets] : cases)
        EXPECT_EQ(virusTargets(board, virus), targets) << "virus " << virus;
}

TEST(BoardShape, AVirusWithNowhereToGoIsPassedOverForAnother) {
    const Board board = boardOf({"SVS", "WSI", "Vo."});
    // Whatever is drawn, only the lower virus can spread, and only to its right.
    for (const int draw : {0, 1}) {
        const auto spread =
            pickSpread(board, {1, 6}, [draw](int count) { return std::min(draw, count - 1); });
        ASSERT_TRUE(spread);
        EXPECT_EQ(spread->from, 6);
        EXPECT_EQ(spread->to, 7);
    }
    EXPECT_FALSE(pickSpread(board, {1}, [](int) { return 0; }));
    EXPECT_FALSE(pickSpread(board, {}, [](int) { return 0; }));
}

TEST(BoardShape, TheSpiralWindsClockwiseFromTheMiddleInWideningWaves) {
    const Grid grid{7, 7};
    const auto order = spiralOrder(grid);
    ASSERT_EQ(order.size(), 49u);
    EXPECT_EQ(std::set(order.begin(), order.end()).size(), 49u);
    // Right, down, left, left, up, up, right, right, and out to the next ring.
    const std::vector<int> start{24, 25, 32, 31, 30, 23, 16, 17, 18, 19};
    EXPECT_TRUE(std::equal(start.begin(), start.end(), order.begin()));

    // The middle alone, its ring in one wave, the next ring in two and the outer ring in three.
    const std::vector<std::set<int>> wavesOfRing{{0}, {1}, {2, 3}, {4, 5, 6}};
    for (int entry = 0; entry < 49; ++entry) {
        const int cell = order[static_cast<std::size_t>(entry)];
        const int ring = std::max(std::abs(grid.rowOf(cell) - 3), std::abs(grid.colOf(cell) - 3));
        EXPECT_TRUE(wavesOfRing[static_cast<std::size_t>(ring)].contains(spiralWave(entry))) << entry;
    }
}

TEST(BoardShape, AChangingPieceAlwaysTakesAnotherColour) {
    const struct { int old, draw, next; } cases[] = {{6, 5, 5}, {3, 2, 4}, {1, 0, 2}, {2, 4, 5}, {6, 0, 1}};
    for (const auto& [old, draw, next] : cases)
        EXPECT_EQ(changedColour(CandyType{old}, draw), CandyType{next}) << old << " drawing " << draw;
    for (int old = 1; old <= colourCount; ++old) {
        for (int draw = 0; draw < colourCount; ++draw)
            EXPECT_NE(changedColour(CandyType{old}, draw), CandyType{old});
    }
}

TEST(BoardShape, SlidingPiecesEnterFromTheSideTheyComeFrom) {
    const Grid grid{3, 3};
    EXPECT_EQ(entranceGroups(grid, 2).front(), (std::vector{2, 1, 0}));
    EXPECT_EQ(entranceGroups(grid, 3).back(), (std::vector{6, 7, 8}));
    EXPECT_EQ(entranceGroups(grid, 4).front(), (std::vector{6, 3, 0}));
    EXPECT_EQ(entranceGroups(grid, 5)[1], (std::vector{1, 4, 7}));
    EXPECT_TRUE(entranceGroups(grid, 1).empty());

    EXPECT_EQ(entranceStyleFor({7, 7}, 6), 6);
    EXPECT_EQ(entranceStyleFor({7, 6}, 6), 1);
    EXPECT_EQ(entranceStyleFor({8, 8}, 4), 1);
}

} // namespace
} // namespace tilewander::rules
