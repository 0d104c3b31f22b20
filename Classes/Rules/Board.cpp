/*
 * Looks up cells and tells whether walls, ice, webs or immovable pieces stand between neighbours.
 * The queries read cells through operator[], so an index off the board counts as an empty hole.
 */
#include "Rules/Board.h"

#include <algorithm>

namespace tilewander::rules {
namespace {

bool ownsWall(const Cell& cell, Step side) {
    return cell.walls[static_cast<std::size_t>(std::ranges::find(sides, side) - sides.begin())];
}

} // namespace

std::optional<Step> Grid::stepBetween(int from, int to) const {
    // Without this, noCell on seven columns would work out as row 0, column -1, whose right
    // neighbour is cell 0.
    if (from < 0 || to < 0)
        return std::nullopt;
    const auto side = std::ranges::find(sides, to, [&](Step step) { return beside(from, step); });
    return side == sides.end() ? std::nullopt : std::optional(*side);
}

const Cell& Board::operator[](int cell) const {
    static const Cell outside;
    return cell >= 0 && cell < size() ? cells[static_cast<std::size_t>(cell)] : outside;
}

bool Board::hasWall(int cell, Step side) const {
    return ownsWall((*this)[cell], side) || ownsWall((*this)[beside(cell, side)], side * -1);
}

bool Board::hasObstacle(int index) const {
    const Cell& cell = (*this)[index];
    return cell.ice || cell.web || (cell.piece && isImmovable(cell.piece->type));
}

bool Board::isBlocked(int a, int b) const {
    const auto step = stepBetween(a, b);
    // Testing `step` first is what allows `*step` at the end.
    return !step || !(*this)[a].piece || !(*this)[b].piece || hasObstacle(a) || hasObstacle(b) ||
           hasWall(a, *step);
}

} // namespace tilewander::rules
