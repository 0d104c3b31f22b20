#pragma once

#include <cstddef>
#include <span>

namespace tilewander::rules {

/// The slot that a roll of 1 to 100 falls on, the weights being laid end to end. The last weighted slot
/// takes whatever is left of the hundred; without any weight the answer is slot 0.
std::size_t weightedPick(std::span<const int> weights, int roll);

} // namespace tilewander::rules
