#pragma once

#include "Rules/Board.h"
#include "Rules/Ids.h"

#include <string_view>

namespace tilewander::rules {

/// How many pieces like it lie next to a piece, in each direction.
struct Runs {
    int left = 0;
    int right = 0;
    int up = 0;
    int down = 0;

    int across() const { return 1 + left + right; }
    int upright() const { return 1 + up + down; }
};

/// What a match does.
struct Verdict {
    CandyFlag earns = CandyFlag::Plain; ///< What a plain piece at the heart of it becomes.
    std::vector<int> others;            ///< The cells that go with that piece.
    /// Where the match's power shows, in cells to the right of and above the piece.
    float powerRight = 0;
    float powerUp = 0;
};

/// Whether the piece may be the heart of a match: colour bombs and stones never are, nor a piece that is
/// moving, spent or already marked.
bool startsMatch(const Piece& piece);
Runs countRuns(const Board& board, int cell);
/// Nothing when the piece lies in no run of three.
std::optional<Verdict> judgeMatch(const Board& board, int cell);

// The power of a clear grows with the cascade that makes it (see `pieceEnergy`).
constexpr int lastScoreIndex = 3;
/// The index that a clear in the cascade takes; the player's own match is cascade 0.
constexpr int scoreIndex(int comboCount) {
    return comboCount < 0 ? 0 : comboCount > lastScoreIndex ? lastScoreIndex : comboCount;
}
/// The sound of a clear, climbing with the cascade.
std::string_view clearSound(int comboCount);

/// The anger that making a special charges.
AngerType angerKindOf(CandyFlag special);

/// What exchanging two pieces sets off, before any match is looked for.
enum class Combination {
    None,
    TwoLines,
    ColourBomb, ///< With a plain piece, a line or a bomb; either of the two may be the colour bomb.
    LineAndBomb,
    TwoColourBombs,
    TwoBombs,
};
Combination combinationOf(const Piece& a, const Piece& b);

/// The cells of the pieces of that type, row by row.
std::vector<int> cellsOfType(const Board& board, CandyType type);
/// Whether a colour bomb set off by a special of that colour has a plain piece to turn.
bool hasPlainOfType(const Board& board, CandyType type);

/// The cells that a bomb takes, in the order it takes them: below, above, below left, left, above left,
/// below right, right, above right. Only those on the board.
std::vector<int> bombReach(const Grid& grid, int cell);
/// The cells of the square `reach` cells around the cell, row by row, the cell included.
std::vector<int> squareAround(const Grid& grid, int cell, int reach);
/// The four cells diagonally next to the cell that lie on the board.
std::vector<int> diagonalNeighbours(const Grid& grid, int cell);

/// A piece that a combination turns into a line.
struct LineOrder {
    int cell = noCell;
    CandyFlag flag = CandyFlag::Plain;
    bool operator==(const LineOrder&) const = default;
};
/// Three columns and three rows through the cell, each to be cleared by a line made of its first coloured
/// piece: from the top for a column, from the left for a row. A piece is picked for one line only.
std::vector<LineOrder> crossOfLines(const Board& board, int cell);

} // namespace tilewander::rules
