#pragma once

#include <string_view>

namespace playtest::monkey {

/// How far the player has come when the monkey takes the phone.
enum class Progress {
    New,  ///< Nothing played: the tutorial leads.
    Mid,  ///< The tutorial done, half the levels won, some pets and money.
    Late, ///< Every level won, every pet grown, more money than can be spent.
};

std::string_view nameOf(Progress progress);

/// Writes the progress into the launched game's profile; a new profile is left as it is.
void prepare(Progress progress);

} // namespace playtest::monkey
