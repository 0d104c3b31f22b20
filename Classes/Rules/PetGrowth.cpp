/*
 * Computes pet stats, ranking power and upgrade prices from fixed formulas and tables, keeping no
 * state.
 */
#include "Rules/PetGrowth.h"

#include <cmath>

namespace tilewander::rules {

int statValue(StatCurve curve, int level, int stagesGained) {
    constexpr double gainPerStage = 1.2;
    // Truncated once, at the end: base 100, 10 a level, level 5 and 2 stages give 140 * 1.44 =
    // 201.6, so 201.
    return static_cast<int>((curve.base + curve.perLevel * (level - 1.0)) *
                            std::pow(gainPerStage, stagesGained));
}

int petPower(int hp, int attack, int defence, int totalSkillLevel) {
    return hp / 10 + attack / 2 + defence + 50 * totalSkillLevel;
}

bool isSkillSlotOpen(int slot, int stage) {
    // Slot 2 opens at stage 3 and slot 3 at stage 4.
    return slot == 1 || stage > slot;
}

StageUpCost stageUpCost(int stage) {
    switch (stage) {
    case 1: return {10, ItemId::SmallPotion, 10, 0};
    case 2: return {20, ItemId::MediumPotion, 10, 20};
    case 3: return {50, ItemId::LargePotion, 10, 40};
    case 4: return {100, ItemId::LargePotion, 30, 100};
    default: return {};
    }
}

SkillUpCost skillUpCost(int slot, int skillLevel) {
    // Slot 2 at skill level 3 takes 10 medium books, 1800 coins and pet level 15. Skill level 1
    // needs no books.
    return {.material = ItemId{toInt(ItemId::SmallSkillBook) + slot - 1},
            .materials = 5 * (skillLevel - 1),
            .coins = 300 * slot * skillLevel,
            .petLevel = 5 * skillLevel};
}

int piecesToUnlock(int stage) {
    constexpr std::array<int, maxPetStage> pieces{5, 10, 20, 50, 100};
    return stage >= 1 && stage <= maxPetStage ? pieces[stage - 1] : 0;
}

} // namespace tilewander::rules
