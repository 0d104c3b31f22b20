/*
 * Works out a board's edges, where a virus may spread, and the order in which pieces enter. Places
 * off the board read as holes, so the edge code tests for the border first. pickSpread draws
 * viruses until virusTargets finds one a place to go. The entrance functions compute cell numbers
 * from the grid alone.
 */
#include "Rules/BoardShape.h"

#include <array>

namespace tilewander::rules {
namespace {

// An empty range, with toCol below fromCol, answers false.
bool anyCellBetween(const Board& board, int row, int fromCol, int toCol) {
    for (int col = fromCol; col <= toCol; ++col) {
        if (!board[board.cellAt(row, col)].hole)
            return true;
    }
    return false;
}

/// Clockwise from up.
constexpr std::array<Step, 4> headings{up, right, down, left};

Step turnRight(std::size_t heading) {
    return headings[(heading + 1) % headings.size()];
}

} // namespace

std::vector<EdgeLine> outsideLines(const Grid& grid, int cell) {
    const int row = grid.rowOf(cell);
    const int col = grid.colOf(cell);
    std::vector<EdgeLine> lines;
    if (row == 0)
        lines.push_back({Edge::Top});
    if (row == grid.rows - 1)
        lines.push_back({Edge::Bottom});
    if (col == 0)
        lines.push_back({Edge::Left});
    if (col == grid.cols - 1)
        lines.push_back({Edge::Right});
    return lines;
}

std::vector<EdgeLine> insideLines(const Board& board, int cell) {
    const int row = board.rowOf(cell);
    const int col = board.colOf(cell);
    const auto isHole = [&](Step step) { return board[board.beside(cell, step)].hole; };

    std::vector<EdgeLine> lines;
    // Without `col > 0` the board's side would count as a hole and repeat the line from
    // outsideLines. With cells 0 and 2 solid and a hole at 1, cell 2 searches column 0, finds a
    // cell and puts a Right line in the hole. Were column 0 a hole too, cell 2 would draw its own
    // Left line.
    if (col > 0 && isHole(left)) {
        lines.push_back(anyCellBetween(board, row, 0, col - 2) ? EdgeLine{Edge::Right, left}
                                                               : EdgeLine{Edge::Left});
    }
    if (col < board.cols - 1 && isHole(right)) {
        lines.push_back(anyCellBetween(board, row, col + 2, board.cols - 1) ? EdgeLine{Edge::Left, right}
                                                                            : EdgeLine{Edge::Right});
    }
    if (row > 0 && isHole(up))
        lines.push_back({Edge::Bottom, up});
    if (row < board.rows - 1 && isHole(down))
        lines.push_back({Edge::Top, down});
    return lines;
}

bool obstacleBetween(const Board& board, int a, int b) {
    // isBlocked answers true for an empty cell, so the two cannot stand in for each other.
    if (!board[a].piece || !board[b].piece)
        return false;
    const auto step = board.stepBetween(a, b);
    return board.hasObstacle(a) || board.hasObstacle(b) || (step && board.hasWall(a, *step));
}

std::vector<int> virusTargets(const Board& board, int virus) {
    std::vector<int> targets;
    for (const Step side : sides) {
        const int next = board.beside(virus, side);
        const Cell& cell = board[next];
        // Neighbours off the board read as cells without a piece, so noCell never becomes a
        // target.
        if (cell.piece && !isImmovable(cell.piece->type) && cell.piece->type != CandyType::Spent &&
            !cell.ice && !cell.web)
            targets.push_back(next);
    }
    return targets;
}

std::optional<Spread> pickSpread(const Board& board, std::vector<int> viruses, const Roll& roll) {
    while (!viruses.empty()) {
        const auto from = viruses.begin() + roll(static_cast<int>(viruses.size()));
        const auto targets = virusTargets(board, *from);
        if (!targets.empty())
            return Spread{*from, targets[static_cast<std::size_t>(roll(static_cast<int>(targets.size())))]};
        // Dropping the stuck virus shortens the list, so the loop ends even when none can spread.
        // The list is a copy for this reason.
        viruses.erase(from);
    }
    return std::nullopt;
}

int entranceStyleFor(const Grid& grid, int drawn) {
    return grid.rows == spiralSide && grid.cols == spiralSide ? drawn : firstEntranceStyle;
}

std::vector<std::vector<int>> entranceGroups(const Grid& grid, int style) {
    const bool byRow = style == 2 || style == 3;
    const bool backwards = style == 2 || style == 4;
    if (style < 2 || style > 5)
        return {};
    const int groups = byRow ? grid.rows : grid.cols;
    const int length = byRow ? grid.cols : grid.rows;
    std::vector<std::vector<int>> entrance(static_cast<std::size_t>(groups));
    for (int group = 0; group < groups; ++group) {
        for (int step = 0; step < length; ++step) {
            // On a seven by seven board, style 2 fills group 0 with 6, 5 and so on down to 0,
            // while style 4 starts it with 42, the bottom of column 0.
            const int along = backwards ? length - 1 - step : step;
            entrance[static_cast<std::size_t>(group)].push_back(byRow ? grid.cellAt(group, along)
                                                                      : grid.cellAt(along, group));
        }
    }
    return entrance;
}

std::vector<int> spiralOrder(const Grid& grid) {
    // The walk keeps to its right wherever that cell is still free, which winds it clockwise.
    std::array<std::array<bool, spiralSide>, spiralSide> visited{};
    const auto isFree = [&](Step at) {
        return at.rows >= 0 && at.rows < spiralSide && at.cols >= 0 && at.cols < spiralSide &&
               !visited[static_cast<std::size_t>(at.rows)][static_cast<std::size_t>(at.cols)];
    };
    // From cell 24, heading up, the turn to 25 is free, then 32 and 31. The turn back to 24 is
    // not, so the walk goes straight on to 30, then 23, 16, 17 and 18.
    Step at{spiralSide / 2, spiralSide / 2};
    std::size_t heading = 0;
    std::vector<int> order;
    for (int entry = 0; entry < spiralSide * spiralSide; ++entry) {
        visited[static_cast<std::size_t>(at.rows)][static_cast<std::size_t>(at.cols)] = true;
        order.push_back(grid.cellAt(at.rows, at.cols));
        if (isFree(at + turnRight(heading))) {
            at = at + turnRight(heading);
            heading = (heading + 1) % headings.size();
        } else {
            // After the last cell, 6, this leaves the board, but the loop ends before the place is
            // used.
            at = at + headings[heading];
        }
    }
    return order;
}

} // namespace tilewander::rules
