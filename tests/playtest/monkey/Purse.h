#pragma once

#include <map>
#include <string>
#include <vector>

namespace playtest::monkey {

/// What the player holds, read from the game: every count that a trade or a payment changes.
struct Purse {
    /// Reads the running game's profile.
    static Purse now();

    /// The names of the counts below zero.
    std::vector<std::string> negative() const;
    /// The names of the counts that are higher here than in `before`.
    std::vector<std::string> gainsOver(const Purse& before) const;
    bool operator==(const Purse&) const = default;

    std::map<std::string, int> counts;
};

} // namespace playtest::monkey
