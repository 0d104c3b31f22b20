/*
 * Works out a pet's stats and whether it can be raised. The stat getters go through stat(), which
 * adds the grown base value and the bonus of a matching skill; they differ in the level, stage and
 * training they pass. The isCanUp checks compare what the player holds with the costs.
 */
#include "config/PetConfig.h"

#include "Core/UserData.h"
#include "config/ExpConfig.h"
#include "config/PropConfig.h"
#include "config/SkillConfig.h"

namespace tilewander {

int PetConfig::levelFor(StatMode mode) const {
    return mode == StatMode::Current ? getPetLevel() : rules::maxPetLevel;
}

int PetConfig::stat(rules::StatCurve curve, SkillId boost, int level, int stage, bool fullyTrained) const {
    // Stage growth counts from the pet's starting stage: with a baseStage of 2, stage 5 passes 3.
    return rules::statValue(curve, level, stage - baseStage) + skillBonus(boost, fullyTrained);
}

int PetConfig::skillBonus(SkillId boost, bool fullyTrained) const {
    const SkillConfig* skill = SkillConfig::getByTag(boost);
    for (int slot = 1; skill && slot <= std::ssize(skills); ++slot) {
        // The slot must be open at the pet's current stage, even when stat() was asked about
        // another one, so a stage preview changes only the base value.
        if (skills[slot - 1] == boost && rules::isSkillSlotOpen(slot, getPetStage())) {
            const int level = fullyTrained ? rules::maxSkillLevel : skill->getLevel();
            // The first level gives coefficient1 alone: with 10 and 2 more per level, level 4
            // gives 10 + 3 * 2 = 16.
            return skill->coefficient1 + (level - 1) * skill->addCoefficient1;
        }
    }
    return 0;
}

int PetConfig::getPetHp(StatMode mode) const {
    return getPetHpByLevel(levelFor(mode));
}

int PetConfig::getPetHpByLevel(int level) const {
    return stat(hp, SkillId::LifeUp, level, getPetStage());
}

int PetConfig::getPetHpByStage(int stage) const {
    return stat(hp, SkillId::LifeUp, getPetLevel(), stage);
}

int PetConfig::getPetMaxHp() const {
    return stat(hp, SkillId::LifeUp, rules::maxPetLevel, getPetStage(), true);
}

int PetConfig::getPetAttack(StatMode mode) const {
    return getPetAttackByLevel(levelFor(mode));
}

int PetConfig::getPetAttackByLevel(int level) const {
    return stat(attack, SkillId::AttackUp, level, getPetStage());
}

int PetConfig::getPetAttackByStage(int stage) const {
    return stat(attack, SkillId::AttackUp, getPetLevel(), stage);
}

int PetConfig::getPetMaxAttack() const {
    return stat(attack, SkillId::AttackUp, rules::maxPetLevel, getPetStage(), true);
}

int PetConfig::getPetDefence(StatMode mode) const {
    return getPetDefenceByLevel(levelFor(mode));
}

int PetConfig::getPetDefenceByLevel(int level) const {
    return stat(defence, SkillId::DefenceUp, level, getPetStage());
}

int PetConfig::getPetDefenceByStage(int stage) const {
    return stat(defence, SkillId::DefenceUp, getPetLevel(), stage);
}

int PetConfig::getPetMaxDefence() const {
    return stat(defence, SkillId::DefenceUp, rules::maxPetLevel, getPetStage(), true);
}

int PetConfig::getPetPower() const {
    return rules::petPower(getPetHp(), getPetAttack(), getPetDefence(), getTotalSkillLevel());
}

int PetConfig::getUpgradeExp() const {
    const ExpConfig* step = ExpConfig::getByTag(getPetLevel());
    // A level without a step in the table reads as 0.
    return step ? step->upgradeExp : 0;
}

int PetConfig::getPiecesWanted() const {
    return getPetLockStatus() ? pieceNumForUpStatge() : rules::piecesToUnlock(getPetStage());
}

bool PetConfig::isCanUpLevel() const {
    const ExpConfig* step = ExpConfig::getByTag(getPetLevel());
    if (!step || getPetLevel() >= rules::maxPetLevel)
        return false;
    // Without this flag, a pet whose stored experience already covers the level would count as
    // ready with no potions held.
    bool holdsPotion = false;
    long long exp = getPetExpDelta();
    for (const ItemId potionId : expPotions) {
        if (const PropConfig* potion = PropConfig::getByTag(potionId); potion && potion->getItemNum() > 0) {
            holdsPotion = true;
            // Widened before multiplying, since count times effect could overflow an int. With 40
            // stored and two potions of 30, the total is 100.
            exp += static_cast<long long>(potion->getItemNum()) * potion->effect;
        }
    }
    return holdsPotion && exp >= step->upgradeExp;
}

bool PetConfig::isCanUpStage() const {
    // The stage limit is tested first, so at the highest stage no costs are looked up.
    return getPetStage() < rules::maxPetStage && PropConfig::countOf(pieceOf(id)) >= pieceNumForUpStatge() &&
           PropConfig::countOf(propIdForUpStage()) >= propNumForUpStage() &&
           UserData::getInstance()->getDiamond() >= diamondForUpStage();
}

bool PetConfig::isCanUpSkill(int slot) const {
    if (skillInSlot(slot) == SkillId::None || !rules::isSkillSlotOpen(slot, getPetStage()))
        return false;
    // The cost follows the level from getSkillLevel(), which prefers the skill record, so training
    // the skill through one pet changes the cost for others that have it.
    const rules::SkillUpCost cost = rules::skillUpCost(slot, getSkillLevel(slot));
    return getPetLevel() >= cost.petLevel && PropConfig::countOf(cost.material) >= cost.materials &&
           UserData::getInstance()->getCoin() >= cost.coins;
}

} // namespace tilewander
