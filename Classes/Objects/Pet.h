#pragma once

#include "Objects/LastingEffect.h"
#include "Objects/Skill.h"
#include "engine/ui/ImageView.h"

#include <map>
#include <vector>

namespace tilewander {

/// The figures that a fighter enters a battle with.
struct PetStats {
    int level = 1;
    int life = 0;
    int attack = 0;
    int defence = 0;
    AttackType attackType = AttackType::Rock;
    AngerType angerType = AngerType::None;
    std::vector<SkillId> skillIds{};
};

/// A fighter of either side: its armature, its figures, its skills and what ails or aids it.
class Pet : public ui::ImageView {
public:
    /// A kind that has no pictures of its own is built as the shark.
    static Pet* creatwith(PetType kind);
    static Pet* creatwith(int kind) { return creatwith(PetType{kind}); }
    explicit Pet(PetType kind);
    /// Lets the armature cache drop this kind's files.
    void exit();

    PetType getType() const { return type_; }
    bool isWitch() const { return type_ == PetType::NvWu; }
    Armature* getArmature() const { return armature_; }
    Size getArmatureSize() const { return armature_->getContentSize(); }
    const std::string& getActionArmatureName() const { return actionArmatureName_; }
    const std::string& getEffectArmatureName() const { return effectArmatureName_; }
    std::string getHeadicon() const;

    // Figures
    void enlist(Side side, PetStats stats);
    Side getSide() const { return side_; }
    bool getIsHero() const { return side_ == Side::Hero; }
    int getLevel() const { return stats_.level; }
    int getAttackNum() const { return stats_.attack; }
    int getDefanceNum() const { return stats_.defence; }
    AttackType getAttackType() const { return stats_.attackType; }
    AngerType getAngerType() const { return stats_.angerType; }
    int getTotalBloodNum() const { return stats_.life; }
    int getCurrentBloodNum() const { return currentBloodNum_; }
    bool isDead() const { return currentBloodNum_ < 1; }
    /// Life stays between none and full.
    void bloodAdd(int delta);
    /// Its place in the fight layer.
    Point getFightPos() const { return fightPos_; }
    void setFightPos(Point position) { fightPos_ = position; }

    // Skills
    Skill& skill() { return skill_; }
    /// Sorts its skills into their slots and works out the passives' chances against this opponent.
    void equipSkills(int opponentLevel, bool laterMonster = false);
    SkillId getActiveIndex() const { return activeIndex_; }
    /// A monster uses its active skill in the rounds that this divides; 0 is never.
    int getRoundCondition() const { return roundCondition_; }
    /// Whether the active skill is to follow the running normal attack.
    bool getPlayActive() const { return playActive_; }
    void setPlayActive(bool play) { playActive_ = play; }
    SkillId getPassiveIndex(PassiveSlot slot) const;
    float getPassiveRate(SkillId passive) const;
    /// The slot's passive if its chance comes up, else none.
    SkillId rollPassive(PassiveSlot slot) const;
    rules::Caster casterOf(SkillId skill) const;
    int skillValue(SkillId skill) const;
    int wholeSkillValue(SkillId skill) const;
    void normal_attack() { skill_.playNormal(); }
    void active_attack() { skill_.playEffectWithPetIndex(activeIndex_, toInt(type_) - 1); }
    void passive_attack(SkillId passive) { skill_.playPassive(passive); }

    // Buffs and debuffs
    LastingEffect& debuff() { return debuff_; }
    LastingEffect& shield() { return shield_; }
    LastingEffect& boost() { return boost_; }
    DebuffType getDebuffType() const { return debuff_.getType(); }
    /// Stunned or asleep.
    bool losesTurn() const;
    /// Poison shows, and bites, until the upkeep ends it, even when another debuff has taken its slot.
    bool isPoisoned() const { return !debuffArmatures_.empty(); }
    void addPoisonArmature(Armature* armature) { debuffArmatures_.emplace_back(armature); }
    void curePoison();
    void expireEffects(int round);
    void clearEffects();
    /// The always-on passive whose aura shows.
    SkillId getLastDebuffType() const { return lastDebuffType_; }
    void setLastDebuffType(SkillId aura) { lastDebuffType_ = aura; }

    // The freeze prop
    static constexpr int notFrozen = -1;
    /// The round in which it was frozen.
    int getYingZhiIndex() const { return yingZhiIndex_; }
    void setYingZhiIndex(int round) { yingZhiIndex_ = round; }
    bool getbIceIng() const { return bIceIng_; }
    void setbIceIng(bool iced) { bIceIng_ = iced; }
    bool isFrozen(int round) const;
    /// Holds the pose.
    void yingzhi();
    void thaw();

    // Movements
    /// Drops whatever the armature was doing, and what was to follow it, for this movement.
    Effect perform(std::string_view movement, Armature::Loop loop = Armature::Loop::Once);
    const std::string& getCurrentMovementID() const { return armature_->getCurrentMovementID(); }
    void standby();
    /// Flinches, unless it is iced.
    void beiji();
    /// Dies and makes way for the next of its side.
    void nextpet();
    /// Dies as the last of its side.
    void death(bool guided);
    void showPetShadow(float duration);
    void hidePetShadow(float duration);

private:
    void addShadow();
    void result();
    void result2();

    PetType type_;
    std::string actionArmatureName_;
    std::string effectArmatureName_;
    Ref<Armature> armature_;
    Ref<Node> shadow_;

    Side side_ = Side::Monster;
    PetStats stats_;
    int currentBloodNum_ = 0;
    Point fightPos_;

    Skill skill_{*this};
    SkillId activeIndex_ = SkillId::None;
    int roundCondition_ = 0;
    bool playActive_ = false;
    std::map<PassiveSlot, SkillId> passiveIndex_;
    std::map<SkillId, float> passiveRate_;

    LastingEffect debuff_;
    LastingEffect shield_;
    LastingEffect boost_;
    std::vector<Ref<Armature>> debuffArmatures_;
    SkillId lastDebuffType_ = SkillId::None;
    int yingZhiIndex_ = notFrozen;
    bool bIceIng_ = false;
};

/// The first coefficient of a skill and its growth, from the skill table.
rules::Coefficients coefficientsOf(SkillId skill);

} // namespace tilewander
