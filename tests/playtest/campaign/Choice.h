#pragma once

#include "Rules/Ids.h"
#include "Rules/Moves.h"

#include <optional>

namespace playtest::campaign {

/// What one exchange is worth to a player who looks a single move ahead.
struct Scored {
    tilewander::rules::Move move;
    int score = 0;
};

/// The best exchange on the board, or nothing when it has none. `charges` is the anger that the hero on
/// show gathers, which a player prefers to feed; ties go to the lower move, whose fall may cascade.
std::optional<Scored> bestMove(const tilewander::rules::Board& board, tilewander::AngerType charges);

/// The worth of one exchange, from the pieces that it clears and the specials that it makes or sets off.
int scoreMove(const tilewander::rules::Board& board, const tilewander::rules::Move& move,
              tilewander::AngerType charges);

} // namespace playtest::campaign
