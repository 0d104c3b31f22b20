#pragma once

#include "Rules/Board.h"
#include "Rules/Moves.h"

#include <vector>

// The shape of a board as its map gives it: its edges, the order in which its pieces enter, and what the
// obstacles between rounds may reach.
namespace tilewander::rules {

/// The four pictures that edge a board; each lies inside the cell that it is drawn in.
enum class Edge { Top, Bottom, Left, Right };

/// An edge to draw, in the cell `at` steps from the cell that asks for it.
struct EdgeLine {
    Edge edge;
    Step at{};

    bool operator==(const EdgeLine&) const = default;
};

/// The board's outer edges that lie along the cell.
std::vector<EdgeLine> outsideLines(const Grid& grid, int cell);
/// The cell's edges towards holes. The hole beside it takes the line, unless that hole runs out to the side
/// of the board.
std::vector<EdgeLine> insideLines(const Board& board, int cell);

/// Whether an obstacle or a wooden board keeps two pieces from being exchanged. An empty cell holds nothing
/// back, so the answer there is no.
bool obstacleBetween(const Board& board, int a, int b);

/// The cells that a virus may spread to: its neighbours, up, down, left and right, with a piece that is not
/// itself a virus or a stone, and neither iced nor webbed.
std::vector<int> virusTargets(const Board& board, int virus);

struct Spread {
    int from = noCell;
    int to = noCell;
};

/// Where one of the viruses spreads: a virus drawn at random, and one of its targets. A virus with none is
/// passed over and another drawn. Nothing when no virus can spread.
std::optional<Spread> pickSpread(const Board& board, std::vector<int> viruses, const Roll& roll);

/// The colour that a changing piece takes next, from a draw of 0 to 5: never the one it has.
constexpr CandyType changedColour(CandyType old, int draw) {
    const int next = draw + 1;
    if (next != static_cast<int>(old))
        return CandyType{next};
    return next == colourCount ? CandyType{next - 1} : CandyType{next + 1};
}

// The pieces' entrance. Style 1 pops them in, 2 to 5 slide them in a row or column at a time (from the left,
// from the right, from above and from below), and 6 winds them in as a spiral from the middle.
constexpr int firstEntranceStyle = 1;
constexpr int spiralStyle = 6;
constexpr int spiralSide = 7;

/// The styles that slide or wind pieces in are made for the seven by seven board.
int entranceStyleFor(const Grid& grid, int drawn);

/// The rows or columns of styles 2 to 5, each in the order that its pieces enter.
std::vector<std::vector<int>> entranceGroups(const Grid& grid, int style);

/// Every cell of the seven by seven board, the middle first and then clockwise outwards.
std::vector<int> spiralOrder(const Grid& grid);

/// The wave of the spiral that an entry joins: the middle enters alone, then eight at a time.
constexpr int spiralWave(int entry) {
    return (entry + 7) / 8;
}

} // namespace tilewander::rules
