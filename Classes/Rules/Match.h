#pragma once

#include "Rules/Board.h"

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

Runs countRuns(const Board& board, int cell);
/// Nothing when the piece lies in no run of three.
std::optional<Verdict> judgeMatch(const Board& board, int cell);

} // namespace tilewander::rules
