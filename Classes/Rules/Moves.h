#pragma once

#include "Rules/Board.h"

#include <functional>

namespace tilewander::rules {

/// An exchange that the board will not undo.
struct Move {
    int from = noCell;
    int to = noCell;
    std::vector<int> hint; ///< The cells that show it to the player.
};

/// The first move of the cell's piece.
std::optional<Move> findMove(const Board& board, int cell);
/// Every exchange of a piece that counts; one that works both ways is listed twice.
std::vector<Move> allMoves(const Board& board);

/// Answers a number from 0 to count - 1.
using Roll = std::function<int(int count)>;

/// Where a reshuffle sends the movable pieces.
struct Reshuffle {
    std::vector<int> from;
    std::vector<int> to;
};

/// Deals the pieces anew so that three of the lowest colour lie one exchange from a line. Nothing when the
/// board has no three of a colour, or no room for that shape.
std::optional<Reshuffle> planReshuffle(const Board& board, const Roll& roll);

} // namespace tilewander::rules
