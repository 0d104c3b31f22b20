#include "Rules/Falling.h"

#include <algorithm>
#include <deque>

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

/// The cells from which a piece could come down into `cell` in one step, whether or not one is there now:
/// the first cell straight above that is no hole, and the two diagonal cells that may slide into it.
std::vector<int> feeders(const Board& board, int cell) {
    std::vector<int> found;
    for (int above = cell; !board.hasWall(above, up) && (above = board.beside(above, up)) != noCell;) {
        if (!board[above].hole) {
            found.push_back(above);
            break;
        }
    }
    for (const Step side : {left, right}) {
        const int source = board.beside(cell, up + side);
        if (source != noCell && !board[source].hole && !board.hasWall(source, side * -1) &&
            (!board.hasWall(cell, up) || (!board.hasWall(cell, side) && !board.hasWall(source, down))))
            found.push_back(source);
    }
    return found;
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

bool canBeReached(const Board& board, int emptyCell) {
    std::vector<bool> seen(static_cast<std::size_t>(board.size()));
    std::deque<int> open{emptyCell};
    while (!open.empty()) {
        const int cell = open.front();
        open.pop_front();
        for (const int source : feeders(board, cell)) {
            if (seen[static_cast<std::size_t>(source)])
                continue;
            seen[static_cast<std::size_t>(source)] = true;
            const Cell& from = board[source];
            if (from.piece && isHeld(from))
                continue;
            if (from.piece || from.spawns)
                return true;
            open.push_back(source);
        }
    }
    return false;
}

} // namespace tilewander::rules
