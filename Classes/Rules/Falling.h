#pragma once

#include "Rules/Board.h"

namespace tilewander::rules {

/// The empty cells that an empty spawn cell fills at once, deepest first.
std::vector<int> spawnRun(const Board& board, int spawnCell);

/// The cell whose piece falls into an empty cell now, or `noCell` when it has to wait or nothing can reach
/// it.
int fallSource(const Board& board, int emptyCell);

/// Whether anything can ever fall into the empty cell as the board stands: a piece that is free to move,
/// or a spawn cell, lies on a way down to it. A cell shut in by ice, stones or wooden boards waits without
/// holding the board from rest.
bool canBeReached(const Board& board, int emptyCell);

} // namespace tilewander::rules
