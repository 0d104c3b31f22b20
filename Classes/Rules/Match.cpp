/*
 * Decides what a match or an exchange of two pieces sets off, and lists the cells that a clear
 * reaches. judgeMatch takes the four runs that countRuns measures around a cell and turns their
 * lengths into the special earned and the cells that go. It does not call startsMatch, which is a
 * separate test. The board is only read; applying the results is left to the caller.
 */
#include "Rules/Match.h"

#include <algorithm>
#include <array>

namespace tilewander::rules {
namespace {

// Counts outward from the cell, which must hold a piece and is not itself counted, up to the first
// piece that does not join. A virus joins nothing, so judgeMatch finds no match for one, although
// startsMatch does not rule it out.
int runLength(const Board& board, int cell, Step step) {
    const CandyType type = board[cell].piece->type;
    const auto joins = [&](const std::optional<Piece>& other) {
        return other && other->type == type && type != CandyType::Virus && !other->claimed && !other->moving;
    };
    int length = 0;
    // Past the edge `beside` gives noCell, so the loop relies on the board answering that index
    // with an empty cell.
    while (joins(board[board.beside(cell, step * (length + 1))].piece))
        ++length;
    return length;
}

/// From the piece to where a run shows its power, in cells: the middle cell of a run of three, and half a
/// cell towards the longer side of a run of four.
float towardsPower(int before, int after) {
    constexpr int runOfThree = 2;
    if (before + after == runOfThree)
        return static_cast<float>(after - before) / 2;
    // Only runs of four get here, as judgeMatch deals with five and more first, so the two sides
    // are never equal. With 1 before and 2 after the result is 0.5.
    return after > before ? 0.5f : -0.5f;
}

bool isColourBomb(const Piece& piece) {
    return piece.flag == CandyFlag::ColourBomb;
}

/// The cells that `along` steps through from `start`, while they are on the board.
std::vector<int> lineFrom(const Grid& grid, int start, Step along) {
    std::vector<int> cells;
    for (int cell = start; cell != noCell; cell = grid.beside(cell, along))
        cells.push_back(cell);
    return cells;
}

} // namespace

bool startsMatch(const Piece& piece) {
    return !piece.moving && !piece.marked && piece.type != CandyType::Spent && !isColourBomb(piece) &&
           piece.type != CandyType::Stone;
}

Runs countRuns(const Board& board, int cell) {
    // runLength reads the piece's type, so an empty cell has to leave here. Its zero runs make
    // judgeMatch return nothing.
    if (!board[cell].piece)
        return {};
    return {runLength(board, cell, left), runLength(board, cell, right), runLength(board, cell, up),
            runLength(board, cell, down)};
}

std::optional<Verdict> judgeMatch(const Board& board, int cell) {
    Runs runs = countRuns(board, cell);
    Verdict verdict;
    // The tests go from the longest run down, since five in a row would also pass those for three.
    // A bomb needs three both ways: 2 left and 2 up are enough, as the piece itself counts in each
    // direction.
    if (runs.across() >= 5 || runs.upright() >= 5) {
        verdict.earns = CandyFlag::ColourBomb;
    } else if (runs.across() >= 3 && runs.upright() >= 3) {
        verdict.earns = CandyFlag::Bomb;
    } else if (runs.across() >= 3) {
        verdict.earns = runs.across() == 4 ? CandyFlag::ColumnClear : CandyFlag::Plain;
        verdict.powerRight = towardsPower(runs.left, runs.right);
        // The crossing run is shorter than three here. Without this reset, a single like piece
        // above or below would be listed among the others.
        runs.up = runs.down = 0;
    } else if (runs.upright() >= 3) {
        verdict.earns = runs.upright() == 4 ? CandyFlag::RowClear : CandyFlag::Plain;
        verdict.powerUp = towardsPower(runs.down, runs.up);
        runs.left = runs.right = 0;
    } else {
        return std::nullopt;
    }

    for (const auto& [step, length] :
         {std::pair{right, runs.right}, {left, runs.left}, {down, runs.down}, {up, runs.up}}) {
        for (int i = 1; i <= length; ++i)
            verdict.others.push_back(board.beside(cell, step * i));
    }
    return verdict;
}

std::string_view clearSound(int comboCount) {
    static constexpr std::array<std::string_view, 8> sounds{"CLEAR_ONE",   "CLEAR_TWO",  "CLEAR_THREE",
                                                            "CLEAR_FOUR",  "CLEAR_FIVE", "CLEAR_SIX",
                                                            "CLEAR_SEVEN", "CLEAR_EIGHT"};
    // Combo 7 and anything above it share the eighth sound; a negative count takes the first.
    return sounds[static_cast<std::size_t>(std::clamp(comboCount, 0, static_cast<int>(sounds.size()) - 1))];
}

AngerType angerKindOf(CandyFlag special) {
    switch (special) {
    case CandyFlag::RowClear:
    case CandyFlag::ColumnClear: return AngerType::Line;
    case CandyFlag::Bomb: return AngerType::Bomb;
    case CandyFlag::ColourBomb: return AngerType::ColourBomb;
    case CandyFlag::Plain: break;
    }
    return AngerType::None;
}

Combination combinationOf(const Piece& a, const Piece& b) {
    if (isLine(a.flag) && isLine(b.flag))
        return Combination::TwoLines;
    // This has to come before the test for a single colour bomb, which two of them would pass as
    // well.
    if (isColourBomb(a) && isColourBomb(b))
        return Combination::TwoColourBombs;
    if (isColourBomb(a) || isColourBomb(b)) {
        const Piece& other = isColourBomb(a) ? b : a;
        return isLoot(other.type) ? Combination::None : Combination::ColourBomb;
    }
    if (a.flag == CandyFlag::Bomb && b.flag == CandyFlag::Bomb)
        return Combination::TwoBombs;
    // Pairs of lines and pairs of bombs have already returned, so what passes here is one of each.
    if (isLineOrBomb(a.flag) && isLineOrBomb(b.flag))
        return Combination::LineAndBomb;
    return Combination::None;
}

std::vector<int> cellsOfType(const Board& board, CandyType type) {
    std::vector<int> cells;
    for (int cell = 0; cell < board.size(); ++cell) {
        if (const auto& piece = board[cell].piece; piece && piece->type == type)
            cells.push_back(cell);
    }
    return cells;
}

bool hasPlainOfType(const Board& board, CandyType type) {
    return std::ranges::any_of(cellsOfType(board, type),
                               [&](int cell) { return board[cell].piece->flag == CandyFlag::Plain; });
}

std::vector<int> bombReach(const Grid& grid, int cell) {
    std::vector<int> cells;
    for (const Step step : {down, up, down + left, left, up + left, down + right, right, up + right}) {
        if (const int other = grid.beside(cell, step); other != noCell)
            cells.push_back(other);
    }
    return cells;
}

std::vector<int> squareAround(const Grid& grid, int cell, int reach) {
    std::vector<int> cells;
    for (int rows = -reach; rows <= reach; ++rows) {
        for (int cols = -reach; cols <= reach; ++cols) {
            if (const int other = grid.beside(cell, {rows, cols}); other != noCell)
                cells.push_back(other);
        }
    }
    return cells;
}

std::vector<int> diagonalNeighbours(const Grid& grid, int cell) {
    std::vector<int> cells;
    for (const Step step : {up + left, up + right, down + left, down + right}) {
        if (const int other = grid.beside(cell, step); other != noCell)
            cells.push_back(other);
    }
    return cells;
}

std::vector<LineOrder> crossOfLines(const Board& board, int cell) {
    std::vector<LineOrder> orders;
    const auto pickFirst = [&](int start, Step along, CandyFlag flag) {
        for (const int other : lineFrom(board, start, along)) {
            const auto& piece = board[other].piece;
            // A piece picked for a column is skipped and the row takes its next coloured one.
            // Around row 1, column 1 of a fully coloured board, the columns take the first three
            // pieces of row 0, so row 0 is left with its fourth.
            if (piece && isColour(piece->type) && std::ranges::count(orders, other, &LineOrder::cell) == 0) {
                orders.push_back({other, flag});
                return;
            }
        }
    };
    const int row = board.rowOf(cell);
    const int col = board.colOf(cell);
    for (const int offset : {-1, 0, 1}) {
        if (const int top = board.cellAt(0, col + offset); top != noCell)
            pickFirst(top, down, CandyFlag::ColumnClear);
    }
    for (const int offset : {-1, 0, 1}) {
        if (const int first = board.cellAt(row + offset, 0); first != noCell)
            pickFirst(first, right, CandyFlag::RowClear);
    }
    return orders;
}

} // namespace tilewander::rules
