#include "Rules/Match.h"

namespace tilewander::rules {
namespace {

int runLength(const Board& board, int cell, Step step) {
    const CandyType type = board[cell].piece->type;
    const auto joins = [&](const std::optional<Piece>& other) {
        return other && other->type == type && type != CandyType::Virus && !other->claimed && !other->moving;
    };
    int length = 0;
    while (joins(board[board.beside(cell, step * (length + 1))].piece))
        ++length;
    return length;
}

/// From the piece to the middle of a run of three or four, in cells.
float towardsMiddle(int before, int after) {
    return static_cast<float>(after - before) / 2;
}

} // namespace

Runs countRuns(const Board& board, int cell) {
    if (!board[cell].piece)
        return {};
    return {runLength(board, cell, left), runLength(board, cell, right), runLength(board, cell, up),
            runLength(board, cell, down)};
}

std::optional<Verdict> judgeMatch(const Board& board, int cell) {
    Runs runs = countRuns(board, cell);
    Verdict verdict;
    if (runs.across() >= 5 || runs.upright() >= 5) {
        verdict.earns = CandyFlag::ColourBomb;
    } else if (runs.across() >= 3 && runs.upright() >= 3) {
        verdict.earns = CandyFlag::Bomb;
    } else if (runs.across() >= 3) {
        verdict.earns = runs.across() == 4 ? CandyFlag::ColumnClear : CandyFlag::Plain;
        verdict.powerRight = towardsMiddle(runs.left, runs.right);
        runs.up = runs.down = 0;
    } else if (runs.upright() >= 3) {
        verdict.earns = runs.upright() == 4 ? CandyFlag::RowClear : CandyFlag::Plain;
        verdict.powerUp = towardsMiddle(runs.down, runs.up);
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

} // namespace tilewander::rules
