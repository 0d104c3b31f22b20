/*
 * Adds up the weights until the sum reaches the roll.
 */
#include "Rules/WeightedPick.h"

namespace tilewander::rules {

std::size_t weightedPick(std::span<const int> weights, int roll) {
    std::size_t picked = 0;
    long long before = 0;
    // With weights 30, 0 and 70, a roll of 31 passes slots 0 and 1 and picks slot 2.
    for (std::size_t slot = 0; slot < weights.size() && before < roll; ++slot) {
        if (weights[slot] != 0)
            picked = slot;
        before += weights[slot];
    }
    return picked;
}

} // namespace tilewander::rules
