/*
 * Loads a pet's table row, then attaches the player's saved progress to it. The setters for level
 * and stage store the new value first and then notify analytics and the home marker, doing neither
 * when set() returns false. Skill levels live in two places: the skill records, which
 * getSkillLevel() prefers, and the pet's own saved notes by slot and by skill.
 */
#include "config/PetConfig.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "analytics/Analytics.h"
#include "config/SkillConfig.h"
#include "engine/base/Log.h"

namespace tilewander {
namespace {

bool isSlot(int slot) {
    return slot >= 1 && slot <= rules::skillSlots;
}

} // namespace

bool PetConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = getInt("id");
    name = getString("name");
    des = getString("des");
    res = getInt("res");
    pieceId = ItemId{getInt("piece_id")};
    rageId = AngerType{getInt("rage_id")};
    baseStage = getInt("stage");
    pieceNum = getInt("piecenum");
    attackType = AttackType{getInt("attack_type")};
    skill1 = SkillId{getInt("skill1")};
    skill2 = SkillId{getInt("skill2")};
    skill3 = SkillId{getInt("skill3")};
    skills = getNumbered<SkillId>("skill%d", rules::skillSlots);
    hp = {getInt("hp"), getInt("hp_add")};
    attack = {getInt("attack"), getInt("attack_add")};
    defence = {getInt("defence"), getInt("defence_add")};
    // Progress comes last: its keys need the id, and its starting values need baseStage and the
    // skill list.
    loadProgress();
    return true;
}

void PetConfig::loadProgress() {
    const auto key = [this](std::string_view pattern) { return Lang::format(pattern, id); };
    level_ = Saved<int>(key("pet%dLevel"), 1);
    stage_ = Saved<int>(key("pet%dStage"), baseStage);
    addExp_ = Saved<int>(key("pet%dAddExp"));
    expDelta_ = Saved<int>(key("pet%dExpDelta"));
    onBattle_ = Saved<bool>(key("pet%dOnBattle"));
    unlocked_ = Saved<bool>(key("pet%dLockStatus"));
    unlockAniShown_ = Saved<bool>(key("pet%dUnlockAniStatus"), false, Recall::Always);
    slotLevels_ = {Saved<int>(key("pet%dSkillLevel1"), 1), Saved<int>(key("pet%dSkillLevel2")),
                   Saved<int>(key("pet%dSkillLevel3"))};
    // These keys carry the skill's id, not the pet's, so pets with the same skill use the same
    // key.
    for (const SkillId skill : skills)
        skillLevels_[skill] = Saved<int>(Lang::format("petSkill%dLv", skill), 1);
    // The first pet is unlocked on every load, so a new player starts with one.
    if (id == firstPetId)
        setPetLockStatus(true);
}

void PetConfig::setPetLevel(int level) {
    if (getPetLevel() >= rules::maxPetLevel || !level_.set(level))
        return;
    analytics::event("113", Lang::format("%s%d级", name, level));
    Event::post(Event::showPetHomePoint);
}

void PetConfig::setPetStage(int stage) {
    if (!stage_.set(stage))
        return;
    Event::post(Event::showPetHomePoint);
    analytics::event("114", Lang::format("%s%d阶", name, stage));
}

int PetConfig::getPetExpDelta() const {
    const int exp = expDelta_.get();
    // A stored -1 reads as no experience.
    return exp == -1 ? 0 : exp;
}

SkillId PetConfig::getPetSkill(int index) const {
    if (!log::expect(isSlot(index), "index must be bigger than 0 and smaller than 3"))
        return SkillId::None;
    // The list may hold fewer entries than there are slots, so a valid index can still give None.
    return index <= std::ssize(skills) ? skills[index - 1] : SkillId::None;
}

// Reads the fixed fields skill1 to skill3 rather than the skills list, and gives None for a slot
// out of range without the logged check of getPetSkill().
SkillId PetConfig::skillInSlot(int slot) const {
    return isSlot(slot) ? std::array{skill1, skill2, skill3}[slot - 1] : SkillId::None;
}

int PetConfig::getSkillLevel(int slot) const {
    const SkillConfig* skill = SkillConfig::getByTag(skillInSlot(slot));
    // When the slot has no skill record, the pet's own note for the slot is used.
    return skill ? skill->getLevel() : getPetSkillLevel(slot);
}

int PetConfig::getTotalSkillLevel() const {
    return getSkillLevel1() + getSkillLevel2() + getSkillLevel3();
}

int PetConfig::getPetSkillLevel(int slot) const {
    return isSlot(slot) ? slotLevels_[slot - 1].get() : 0;
}

int PetConfig::getSkillLvById(SkillId skill) const {
    const auto found = skillLevels_.find(skill);
    return found == skillLevels_.end() ? 0 : found->second.get();
}

void PetConfig::setSkillLv(SkillId skill, int level) {
    // find() leaves the map as it is for a skill the pet lacks; operator[] would add an entry that
    // has no save key.
    if (const auto found = skillLevels_.find(skill); found != skillLevels_.end())
        found->second.set(level);
}

} // namespace tilewander
