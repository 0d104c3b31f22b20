#include "Rules/Falling.h"

#include <algorithm>

namespace tilewander::rules {
namespace {

bool isHeld(const Cell& cell) {
    return cell.ice || cell.piece->type == CandyType::Stone;
}

bool isReady(const Piece& piece) {
    return !piece.moving && piece.type != CandyType::Spent;
}

/// Whether the piece diagonally above, on that side, can slide down: over the cell above or the one beside.
bool canSlide(const Board& board, int empty, Step side) {
    const int source = board.beside(empty, up + side);
    const Cell& cell = board[source];
    if (!cell.piece || !isReady(*cell.piece) || cell.piece->marked || isHeld(cell) ||
        board.hasWall(source, side * -1))
        return false;
    return !board.hasWall(empty, up) || (!board.hasWall(empty, side) && !board.hasWall(source, down));
}

} // namespace

std::vector<int> spawnRun(const Board& board, int spawnCell) {
    std::vector<int> run;
    for (int cell = spawnCell; !board[cell].hole && !board[cell].piece; cell = board.beside(cell, down)) {
        run.push_back(cell);
        if (board.hasWall(cell, down))
            break;
    }
    std::ranges::reverse(run);
    return run;
}

int fallSource(const Board& board, int emptyCell) {
    // Straight down, past empty cells and holes.
    for (int cell = emptyCell; !board.hasWall(cell, up) && (cell = board.beside(cell, up)) != noCell;) {
        const Cell& above = board[cell];
        if (above.piece && isHeld(above))
            break;
        if (above.piece)
            return isReady(*above.piece) ? cell : noCell;
        if (above.spawns)
            return noCell;
    }
    for (const Step side : {left, right}) {
        if (canSlide(board, emptyCell, side))
            return board.beside(emptyCell, up + side);
    }
    return noCell;
}

} // namespace tilewander::rules
