#pragma once

#include "Rules/Ids.h"

namespace tilewander::rules {

constexpr int maxPetLevel = 99;
constexpr int maxPetStage = 5;
constexpr int maxSkillLevel = 20;
constexpr int skillSlots = 3;

/// How one of life, attack and defence grows.
struct StatCurve {
    int base = 0; ///< At level 1 and the pet's starting stage.
    int perLevel = 0;
};

/// A stat before any skill bonus.
int statValue(StatCurve curve, int level, int stagesGained);

/// The figure by which pets are ranked.
int petPower(int hp, int attack, int defence, int totalSkillLevel);

/// Whether a pet of this stage has the use of its skill slot (1 to 3).
bool isSkillSlotOpen(int slot, int stage);

struct StageUpCost {
    int pieces = 0;
    ItemId potion = ItemId::None;
    int potions = 0;
    int diamonds = 0;
};

/// The price of leaving a stage; all zero for a stage that cannot be left.
StageUpCost stageUpCost(int stage);

struct SkillUpCost {
    ItemId material = ItemId::None;
    int materials = 0;
    int coins = 0;
    int petLevel = 0; ///< The level that the pet must have reached.
};

/// The price of raising the skill in a slot (1 to 3) from its level to the next.
SkillUpCost skillUpCost(int slot, int skillLevel);

/// The pieces that unlock a pet of this starting stage; 0 for an unknown stage.
int piecesToUnlock(int stage);

} // namespace tilewander::rules
