#pragma once

#include "Rules/Board.h"

namespace tilewander::rules {

/// The empty cells that an empty spawn cell fills at once, deepest first.
std::vector<int> spawnRun(const Board& board, int spawnCell);

/// The cell whose piece falls into an empty cell now, or `noCell` when it has to wait or nothing can reach
/// it.
int fallSource(const Board& board, int emptyCell);

} // namespace tilewander::rules
