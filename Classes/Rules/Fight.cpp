/*
 * Holds the arithmetic of a fight: skill values, passive chances, strike and revive amounts,
 * energy, stars and drops. The functions keep no state and draw no random numbers; rolls come in
 * as arguments. A Caster's side decides whether training or fighter level drives growth, through
 * growthSteps and masteredLevel.
 */
#include "Rules/Fight.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tilewander::rules {
namespace {

constexpr int levelsPerSkillStep = 5;

// A hero's skill level 3 gives 2 steps, and so does a monster's level 12.
int growthSteps(Caster caster) {
    return caster.side == Side::Hero ? caster.skillLevel - 1 : caster.level / levelsPerSkillStep;
}

/// The fighter level that the caster's command of the skill amounts to.
int masteredLevel(Caster caster) {
    return caster.side == Side::Hero ? (caster.skillLevel - 1) * levelsPerSkillStep : caster.level;
}

// The floor of 1 prevents a division by zero.
float chanceAt(float share, int oneIn) {
    return share / static_cast<float>(std::max(oneIn, 1)) * chanceScale;
}

} // namespace

float skillValue(Coefficients skill, Caster caster) {
    return (skill.base + static_cast<float>(growthSteps(caster)) * skill.growth) *
           static_cast<float>(caster.level);
}

// At level 10 and skill level 3, a hero's base 2.9 and growth 0.5 give 20 here but 39 in
// skillValue.
int wholeSkillValue(Coefficients skill, Caster caster) {
    return (static_cast<int>(skill.base) + growthSteps(caster) * static_cast<int>(skill.growth)) *
           caster.level;
}

float passiveChance(Caster caster, int opponentLevel, int oneIn) {
    constexpr float leastChance = 0.01f;
    const int own = std::max(masteredLevel(caster), 1);
    // A hero's skill level 3 counts as level 10. Against level 30 the share is (100 - 900) / 2000
    // + 1 = 0.6, which with `oneIn` 4 makes a chance of 1500.
    const float share = static_cast<float>(own * own - opponentLevel * opponentLevel) / 2000 + 1;
    return std::max(chanceAt(std::min(share, 1.f), oneIn), leastChance);
}

float laterMonsterPassiveChance(int oneIn) {
    return chanceAt(1, oneIn);
}

bool chanceFires(float chance, int roll) {
    // The + 1 makes the count exact: a chance of 1500 fires on rolls 0 to 1499.
    return static_cast<float>(roll + 1) <= chance;
}

int strikeDamage(SkillId skill, Side caster, float value, int damageBase) {
    if (skill == SkillId::HongLiu && caster == Side::Monster)
        return damageBase + static_cast<int>(static_cast<float>(damageBase) + value);
    return static_cast<int>(value) + damageBase;
}

int sleepRounds(Caster caster, int targetLevel, int tableRounds) {
    constexpr int fullRounds = 3;
    return caster.side == Side::Hero && masteredLevel(caster) < targetLevel ? tableRounds : fullRounds;
}

int reviveAmount(Coefficients skill, Caster caster, int opponentLevel, int maxLife) {
    constexpr float fullPercent = 50;
    // A hero's rank is the bare skill level, not masteredLevel. Base 10, growth 2 and rank 5
    // against level 8 give 20 percent, so 40 of 200 life.
    const int rank = caster.side == Side::Hero ? caster.skillLevel : caster.level;
    const float percent =
        rank < opponentLevel ? skill.base + static_cast<float>(rank) * skill.growth : fullPercent;
    return static_cast<int>(static_cast<float>(maxLife) * percent / 100);
}

std::vector<SkillId> skillsAtStage(const std::array<SkillId, 3>& slots, int stage, bool guided) {
    // The stage from which each slot's skill is earned.
    constexpr std::array earnedFrom{1, 3, 4};
    std::vector<SkillId> skills;
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        if (slots[slot] != SkillId::None && stage >= earnedFrom[slot] && (slot == 0 || !guided))
            skills.push_back(slots[slot]);
    return skills;
}

int damageBase(int attack, int defence) {
    constexpr int outclassedBase = 10;
    // An equal defence also takes the fixed base, so the result stays above zero.
    return attack > defence ? attack - defence : outclassedBase;
}

int heroHit(int damageBase, int energy) {
    // Multiplying first keeps the fraction: base 10 at energy 45 deals 15, where 45 / 30 cut to 1
    // would give 10.
    return damageBase * energy / referenceEnergy;
}

int pieceEnergy(int scorePlusIndex) {
    return 10 + 2 * std::max(scorePlusIndex, 0);
}

int starsFor(int lifeLeft, int totalLife) {
    // Whole-number products avoid rounding. Of 100 life, 50 or more earns three stars and 25 to 49
    // two.
    if (lifeLeft * 2 >= totalLife)
        return 3;
    return lifeLeft * 4 >= totalLife ? 2 : 1;
}

int monsterForDrop(int drop, int dropCount, int monsterCount) {
    // The carriers of the first and the second drop, for levels of two to five monsters.
    constexpr std::array<std::pair<int, int>, 4> carriers{{{1, 2}, {1, 2}, {2, 3}, {2, 4}}};
    // This also guards the table index below. Outside its range the last monster carries every
    // drop; with five monsters and two drops, monsters 2 and 4 do.
    if (dropCount > 2 || monsterCount < 2 || monsterCount > 5)
        return monsterCount;
    const auto [first, second] = carriers[monsterCount - 2];
    return drop == 0 ? first : second;
}

bool lootSurvives(int chance, int vipLevel, int roll) {
    return chance + 5 * vipLevel >= roll;
}

} // namespace tilewander::rules
