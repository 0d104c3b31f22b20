#pragma once

#include <algorithm>

namespace tilewander::rules {

constexpr int secondSkillLevel = 20;
constexpr int thirdSkillLevel = 40;

/// How many of its skills a pet's skill list shows: the second from level 20, the third from level 40.
constexpr int skillsShown(int skillCount, int petLevel) {
    const int open = 1 + (petLevel >= secondSkillLevel ? 1 : 0) + (petLevel >= thirdSkillLevel ? 1 : 0);
    return std::clamp(open, 0, skillCount);
}

} // namespace tilewander::rules
