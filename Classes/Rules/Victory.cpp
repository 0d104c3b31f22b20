/*
 * Turns stars, levels and stats into the whole numbers that a fight's end shows, using nothing but
 * the arguments, with coins and experience sharing scaledReward.
 */
#include "Rules/Victory.h"

namespace tilewander::rules {

double starShare(int stars) {
    switch (stars) {
    case 1: return 0.5;
    case 2: return 0.7;
    case 3: return 1.0;
    default: return 0;
    }
}

namespace {

int scaledReward(int reward, int stars, int vipLevel, double vipShare) {
    // Without this test the VIP share would still pay for a star count that earns nothing.
    if (starShare(stars) == 0)
        return 0;
    // A reward of 250 with one star at VIP 5 and a share of 0.05 gives 250 * (0.5 + 0.25) = 187.5,
    // cut to 187.
    return static_cast<int>(reward * (starShare(stars) + vipShare * vipLevel));
}

} // namespace

int victoryCoins(int moneyReward, int stars, int vipLevel) {
    return scaledReward(moneyReward, stars, vipLevel, 0.05);
}

int victoryExp(int expReward, int stars, int vipLevel) {
    return scaledReward(expReward, stars, vipLevel, 0.02);
}

int addSpeed(int exp) {
    for (const int step : {1000, 100, 10, 1})
        if (exp >= step)
            return step;
    return 0;
}

PetProgress gainExp(PetProgress pet, int gain, const LevelNeed& need, int maxLevel) {
    int pending = gain + pet.expInLevel;
    // With 30 held, a gain of 200 and needs of 100 and then 150, 230 pays for one level and 130
    // stays. At maxLevel the needs are still subtracted, so the rest ends below one level's need.
    for (int needed = need(pet.level); needed > 0 && pending >= needed; needed = need(pet.level)) {
        pending -= needed;
        if (pet.level < maxLevel)
            ++pet.level;
    }
    pet.expInLevel = pending;
    return pet;
}

int monsterPower(int skillCount, int level, int hp, int attack, int defence) {
    return skillCount * (level / 5 + 1) + hp / 10 + attack / 2 + defence;
}

bool isWorthUnlocking(int stage, int bestLevel) {
    constexpr int earlyLevels = 20;
    constexpr int middleLevels = 30;
    if (bestLevel <= earlyLevels)
        return stage >= 3;
    return bestLevel <= middleLevels && stage >= 4;
}

int teamShift(int teamSize, int member, float spacing) {
    switch (teamSize) {
    case 1: return static_cast<int>(spacing);
    // With a spacing of 100, member 1 shifts by 40 and member 2 by 60.
    case 2: return static_cast<int>(spacing * 0.5f - 10 + (member == 2 ? 20 : 0));
    default: return 0;
    }
}

} // namespace tilewander::rules
