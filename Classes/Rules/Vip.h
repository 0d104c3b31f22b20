#pragma once

#include <string_view>

namespace tilewander::rules {

constexpr int maxVipLevel = 6;

/// What a VIP level grants.
struct VipTier {
    int points; ///< The VIP points that reach it.
    int maxPower;
    int maxPool;  ///< The most stamina that gathers uncollected.
    int poolGain; ///< The stamina gathered in one step.
    std::string_view privileges;
};

/// The tier of a level from 0 to 6, else null.
const VipTier* vipTier(int level);

int vipLevelFor(int points);

/// The yuan still to pay for the points that are missing, at ten points a yuan; a part of a yuan counts as
/// a whole one.
int yuanToNextLevel(int pointsNeeded, int points);

/// How far the points have come towards those needed, in whole percent from 0 to 100.
int vipProgressPercent(int points, int pointsNeeded);

/// The stamina held after asking for a new amount: a gain is taken whole below the cap and not at all from it
/// on.
int cappedPower(int held, int wanted, int cap);

} // namespace tilewander::rules
