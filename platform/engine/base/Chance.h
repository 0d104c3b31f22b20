#pragma once

#include <cstdint>

/// The two random sources. Rules draw from the first and decorations from the second.
namespace engine::chance {

/// Makes both sources repeatable; unseeded, they differ from run to run.
void seed(std::uint64_t seed);

/// The first source: 32 random bits.
std::uint32_t arc4random();
/// The second source: 31 random bits.
long lrand48();

/// 0 to count - 1 from the first source; 0 when count is not positive.
int roll(int count);
/// 0 to count - 1 from the second source; 0 when count is not positive.
int pick(int count);
/// A number in [0, 1) from the second source.
float fraction();

} // namespace engine::chance
