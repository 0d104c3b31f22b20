/*
 * Draws from two separate generators, so extra decoration draws do not shift the sequence that the
 * rules see; one seed is spread into a different starting value for each.
 */
#include "engine/base/Chance.h"

#include "engine/base/Immortal.h"

#include <random>

namespace engine::chance {
namespace {

struct Sources {
    std::mt19937 rules{std::random_device{}()};
    std::mt19937 decorations{std::random_device{}()};
};

} // namespace

void seed(std::uint64_t seed) {
    std::mt19937_64 spread(seed);
    immortal<Sources>().rules.seed(static_cast<std::uint32_t>(spread()));
    immortal<Sources>().decorations.seed(static_cast<std::uint32_t>(spread()));
}

std::uint32_t arc4random() {
    return static_cast<std::uint32_t>(immortal<Sources>().rules());
}

long lrand48() {
    // Dropping a bit leaves 31, which keeps the result non-negative even where long has 32 bits,
    // and so pick's remainder too.
    return static_cast<long>(immortal<Sources>().decorations() >> 1);
}

int roll(int count) {
    return count > 0 ? static_cast<int>(arc4random() % static_cast<std::uint32_t>(count)) : 0;
}

int pick(int count) {
    return count > 0 ? static_cast<int>(lrand48() % count) : 0;
}

float fraction() {
    // A float holds 24 bits; rounding all 31 could give 1.
    return static_cast<float>(lrand48() >> 7) * 0x1p-24f;
}

} // namespace engine::chance
