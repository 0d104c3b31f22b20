#pragma once

#include "Rules/Board.h"

#include <array>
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

/// Where a reshuffle sends the movable pieces: the piece of `from[k]` goes to `to[k]`.
struct Reshuffle {
    using Three = std::array<int, 3>;
    /// One draw of the deal of the other pieces: position `at` of `to` against position `with`, exchanged
    /// unless one of them holds a place of the move.
    struct Draw {
        enum class Outcome { Exchanged, AtHeld, WithHeld };
        int at = 0;
        int with = 0;
        Outcome outcome = Outcome::Exchanged;
    };

    std::vector<int> from;
    std::vector<int> to;
    Three sources{};   ///< The three pieces of one colour that are dealt a move.
    Three shape{};     ///< The cells that they are dealt, the one to move first.
    Three sourceAt{};  ///< Where the sources stand in `from`.
    Three shapeAt{};   ///< Where the shape's cells stand in `from`.
    Three shapeUsed{}; ///< `shapeAt` as the exchanges use it, where a source already stands in the shape.
    std::vector<Draw> draws;
};

/// Deals the pieces anew so that three of the lowest colour lie one exchange from a line. Nothing when the
/// board has no three of a colour, or no room for that shape.
std::optional<Reshuffle> planReshuffle(const Board& board, const Roll& roll);

} // namespace tilewander::rules
