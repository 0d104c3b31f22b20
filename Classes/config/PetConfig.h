#pragma once

#include "Core/Saved.h"
#include "Rules/PetGrowth.h"
#include "config/ConfigTable.h"

namespace tilewander {

/// One of the player's pets: its table data and the player's progress with it.
class PetConfig : public ConfigTable<PetConfig> {
public:
    static constexpr const char* fileName = "pet_config.json";

    bool initWithValue(const Json::Value& value) override;

    int id = 0;
    std::string name;
    std::string des;
    int res = 0;
    ItemId pieceId = ItemId::None;
    AngerType rageId = AngerType::None;
    int baseStage = 0; ///< The stage that the pet starts at.
    int pieceNum = 0;
    AttackType attackType = AttackType::Rock;
    rules::StatCurve hp;
    rules::StatCurve attack;
    rules::StatCurve defence;
    SkillId skill1 = SkillId::None;
    SkillId skill2 = SkillId::None;
    SkillId skill3 = SkillId::None;
    std::vector<SkillId> skills; ///< Those of the three that the pet has.

    int getPetLevel() const { return level_.get(); }
    /// Does nothing once the pet is at the highest level.
    void setPetLevel(int level);
    int getPetStage() const { return stage_.get(); }
    void setPetStage(int stage);
    /// Experience granted but not yet fed into the level bar.
    int getPetAddExp() const { return addExp_.get(); }
    void setPetAddExp(int exp) { addExp_.set(exp); }
    /// Experience within the current level.
    int getPetExpDelta() const;
    void setPetExpDelta(int exp) { expDelta_.write(exp); }
    bool getPetOnBattle() const { return onBattle_.get(); }
    void setPetOnBattle(bool onBattle) { onBattle_.set(onBattle); }
    /// True when the pet is *unlocked*. To give the player a pet, use UserData::addPet().
    bool getPetLockStatus() const { return unlocked_.get(); }
    void setPetLockStatus(bool unlocked) { unlocked_.set(unlocked); }
    bool getUnlockAniStatus() const { return unlockAniShown_.get(); }
    void setUnlockAniStatus(bool shown) { unlockAniShown_.write(shown); }

    /// The entry of `skills` at an index from 1 to 3; None when there is none.
    SkillId getPetSkill(int index) const;

    // The levels that count, which the skill records keep for all pets alike.
    int getSkillLevel(int slot) const;
    int getSkillLevel1() const { return getSkillLevel(1); }
    int getSkillLevel2() const { return getSkillLevel(2); }
    int getSkillLevel3() const { return getSkillLevel(3); }
    int getTotalSkillLevel() const;

    // The pet's own notes of skill levels, by slot and by skill.
    int getPetSkillLevel(int slot) const;
    void setSkillLevel1(int level) { slotLevels_[0].set(level); }
    void setSkillLevel2(int level) { slotLevels_[1].set(level); }
    void setSkillLevel3(int level) { slotLevels_[2].set(level); }
    int getSkillLvById(SkillId skill) const;
    int getSkillLvByIdx(int index) const { return getSkillLvById(getPetSkill(index)); }
    void setSkillLv(SkillId skill, int level);

    /// The level at which a stat is asked for.
    enum class StatMode { TopLevel = 0, Current = 1 };
    int getPetHp(StatMode mode = StatMode::Current) const;
    int getPetAttack(StatMode mode = StatMode::Current) const;
    int getPetDefence(StatMode mode = StatMode::Current) const;
    // At another level or stage, all else being as it is.
    int getPetHpByLevel(int level) const;
    int getPetAttackByLevel(int level) const;
    int getPetDefenceByLevel(int level) const;
    int getPetHpByStage(int stage) const;
    int getPetAttackByStage(int stage) const;
    int getPetDefenceByStage(int stage) const;
    // At the highest level with fully trained skills, at the current stage.
    int getPetMaxHp() const;
    int getPetMaxAttack() const;
    int getPetMaxDefence() const;
    /// The figure by which pets are ranked.
    int getPetPower() const;

    /// The experience that completes the current level.
    int getUpgradeExp() const;
    /// The pieces that unlock the pet or, once it is unlocked, raise its stage; 0 at the highest stage.
    int getPiecesWanted() const;
    /// Whether the potions held would complete the current level.
    bool isCanUpLevel() const;
    bool isCanUpStage() const;
    bool isCanUpSkill(int slot) const;
    bool isCanUpSkill1() const { return isCanUpSkill(1); }
    bool isCanUpSkill2() const { return isCanUpSkill(2); }
    bool isCanUpSkill3() const { return isCanUpSkill(3); }
    bool isCanUpSkill() const { return isCanUpSkill1() || isCanUpSkill2() || isCanUpSkill3(); }
    int pieceNumForUpStatge() const { return rules::stageUpCost(getPetStage()).pieces; }
    ItemId propIdForUpStage() const { return rules::stageUpCost(getPetStage()).potion; }
    int propNumForUpStage() const { return rules::stageUpCost(getPetStage()).potions; }
    int diamondForUpStage() const { return rules::stageUpCost(getPetStage()).diamonds; }

private:
    void loadProgress();
    SkillId skillInSlot(int slot) const;
    int levelFor(StatMode mode) const;
    int stat(rules::StatCurve curve, SkillId boost, int level, int stage, bool fullyTrained = false) const;
    int skillBonus(SkillId boost, bool fullyTrained) const;

    Saved<int> level_;
    Saved<int> stage_;
    Saved<int> addExp_;
    Saved<int> expDelta_;
    Saved<bool> onBattle_;
    Saved<bool> unlocked_;
    Saved<bool> unlockAniShown_;
    std::array<Saved<int>, rules::skillSlots> slotLevels_;
    std::map<SkillId, Saved<int>> skillLevels_;
};

} // namespace tilewander
