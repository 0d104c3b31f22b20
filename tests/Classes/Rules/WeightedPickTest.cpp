/*
 * Checks which slot a roll falls into when slots have weights.
 */
#include "Rules/WeightedPick.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tilewander;

namespace {

TEST(WeightedPick, LaysTheWeightsEndToEnd) {
    const struct {
        std::vector<int> weights;
        int roll;
        std::size_t slot;
    } cases[] = {
        {{50, 0, 30, 20}, 50, 0}, {{50, 0, 30, 20}, 51, 2}, {{50, 0, 30, 20}, 81, 3},
        {{10, 20, 0}, 95, 1},     {{0, 5}, 1, 1},           {{0, 0}, 40, 0},
    };
    // Weights 50, 0, 30, 20 end at 50, 50, 80 and 100, so roll 51 skips the empty slot. Roll 95
    // lies past a total of 30 and gives slot 1.
    for (const auto& [weights, roll, slot] : cases)
        EXPECT_EQ(rules::weightedPick(weights, roll), slot) << "roll " << roll;
}

} // namespace
