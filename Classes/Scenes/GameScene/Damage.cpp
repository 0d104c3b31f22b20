#include "Scenes/GameScene/GameScene.h"

#include "Core/MusicEngine.h"
#include "Objects/FightLabels.h"
#include "Objects/HeadIcon.h"
#include "Objects/LifeBar.h"
#include "Objects/Pet.h"
#include "Rules/Damage.h"
#include "analytics/Analytics.h"
#include "engine/base/Log.h"

namespace tilewander {
namespace {

/// How long a hit takes to drain a life bar.
constexpr float barTime = 1.0f;
/// A monster's death draws the camera back a little more slowly than the end of a skill.
constexpr float deathZoomBack = 0.3f;

/// Where a word or number over a fighter starts, given its armature.
float tipHeight(const Pet& pet) {
    return pet.getArmatureSize().height + (!pet.getIsHero() && pet.isWitch() ? 30 : 38);
}

rules::Combatant combatant(const Pet& pet) {
    return {pet.getAttackType(), pet.getLevel()};
}

template <class Value>
std::optional<int> whileOn(const LastingEffect& slot, SkillId effect, Value value) {
    return slot.getType() == effect ? std::optional<int>{value()} : std::nullopt;
}

/// Over whom the word for an effect of the chain appears.
bool showsOverAttacker(SkillId effect) {
    return effect == SkillId::CanFei || effect == SkillId::XuShi;
}

void logRestraint(const rules::Damage& damage) {
    if (!damage.restrained)
        return;
    switch (damage.restrained->restraint) {
    case rules::Restraint::Even: log::info("攻击类型相同{}", damage.amount); break;
    case rules::Restraint::Advantage: log::info("克制{}", damage.amount); break;
    case rules::Restraint::Disadvantage: log::info("被克制{}", damage.amount); break;
    }
}

/// A drain is logged once it has met the types, and again once it has become the biter's heal.
void logDrain(SkillId drain, const rules::Damage& damage) {
    const std::string_view name = drain == SkillId::XiXue ? "XI_XUE" : "SHI_XUE";
    if (damage.restrained)
        log::info("{}:{}", name, damage.restrained->amount);
    log::info("{}:{} RATE:{}", name, damage.amount, coefficientsOf(drain).base);
}

} // namespace

rules::Hit GameScene::describeHit(Side target, int amount, bool isNormal, SkillId shapedBy) const {
    Pet& defender = fighter(target);
    Pet& attacker = fighter(opposite(target));
    rules::Hit hit{
        .target = target,
        .amount = amount,
        .isNormal = isNormal,
        .shapedBy = shapedBy,
        .coefficient = coefficientsOf(shapedBy).base,
        .energy = energy_,
        .attacker = combatant(attacker),
        .defender = combatant(defender),
        .aura = defender.getPassiveIndex(PassiveSlot::AlwaysOn),
    };
    // Each effect has the strength of the fighter who cast it.
    hit.shield =
        whileOn(defender.shield(), SkillId::JianRen, [&] { return defender.skillValue(SkillId::JianRen); });
    if (defender.debuff().getRoundLocate() != round_)
        hit.armourBreak = whileOn(defender.debuff(), SkillId::PoJia, [&] {
            return std::min(attacker.skillValue(SkillId::PoJia), defender.getDefanceNum());
        });
    hit.cripple =
        whileOn(attacker.debuff(), SkillId::CanFei, [&] { return defender.skillValue(SkillId::CanFei); });
    hit.boost =
        whileOn(attacker.boost(), SkillId::XuShi, [&] { return attacker.wholeSkillValue(SkillId::XuShi); });
    return hit;
}

int GameScene::compareBloodNum(Side target, int amount, bool isNormal, SkillId shapedBy) const {
    return fighter(target).getCurrentBloodNum() -
           rules::resolve(describeHit(target, amount, isNormal, shapedBy)).amount;
}

void GameScene::currentBloodBar(Side target, int amount, bool isNormal, SkillId shapedBy) {
    Pet& pet = fighter(target);
    // The dead take no more hits, so that each fighter dies once.
    if (pet.isDead() || (target == Side::Hero && amount == 0))
        return;
    const rules::Hit hit = describeHit(target, amount, isNormal, shapedBy);
    const rules::Damage damage = rules::resolve(hit);
    for (const SkillId effect : damage.effects)
        TipPrompt(toInt(effect), showsOverAttacker(effect) ? fighter(opposite(target)) : pet);
    if (target == Side::Monster && hit.armourBreak && shapedBy != SkillId::DuGong)
        log::info("attack11111 {}", *hit.armourBreak);
    logRestraint(damage);
    if (shapedBy == SkillId::XiXue || shapedBy == SkillId::ShiXue)
        logDrain(shapedBy, damage);

    pet.bloodAdd(-damage.amount);
    if (LifeBar* bar = teamOf(target).lifeBar) {
        bar->showLife(pet, barTime);
        bar->showPetBloodBar();
    }
    if (shapedBy != SkillId::BuXue)
        injuredNum(pet, damage.amount);
}

void GameScene::currentBloodInFuSheng(Side side, int amount) {
    Pet& pet = fighter(side);
    pet.bloodAdd(-amount);
    if (LifeBar* bar = teamOf(side).lifeBar) {
        bar->showLife(pet, side == Side::Hero ? barTime : 0);
        if (side == Side::Hero)
            bar->showPetBloodBar();
    }
    injuredNum(pet, amount);
}

void GameScene::TipPrompt(int tip, const Pet& over) {
    floatStatusTip(*fightLayer_, tip, over.getFightPos() + Point{0, tipHeight(over) / 2});
}

void GameScene::injuredNum(Pet& pet, int damage) {
    if (pet.isDead()) {
        // A hero that makes way for the next still shows the blow that felled it.
        const auto next = static_cast<std::size_t>(heroes_.index) + 1;
        const bool makesWay =
            pet.getIsHero() && !guidedFight_ && next < heroes_.pets.size() && heroes_.pets[next - 1] == &pet;
        fell(pet);
        if (!makesWay)
            return;
    }
    floatInjuredNum(*fightLayer_, damage, pet.getFightPos() + Point{0, pet.getArmatureSize().height / 2});
}

void GameScene::fell(Pet& pet) {
    const Side side = pet.getSide();
    Team& team = teamOf(side);
    if (team.isBeaten() || team.pets[team.index] != &pet)
        return;
    if (!pet.isWitch())
        playSound("PET_DEATH");
    pet.clearEffects();
    // The dead are out of the ice's reach, whatever round it was put on them.
    pet.thaw();
    fighter(opposite(side)).skill().clearFlags();
    if (team.index < std::ssize(team.heads))
        team.heads[team.index]->showHeadIconDeathAni();
    ++team.index;

    // The last death ends the round in the fight's result; any other in the successor's entrance.
    const bool ends = team.isBeaten() || (side == Side::Hero && guidedFight_);
    if (ends)
        roundRunning_ = false;
    if (side == Side::Monster) {
        showBeatAwardAni(pet.getWorldPosition());
        liftCloseUp(0, deathZoomBack);
    }
    if (!ends) {
        pet.nextpet();
        return;
    }
    pet.death(side == Side::Monster && guidedFight_);
    if (side == Side::Hero && !guidedFight_)
        analytics::event("124", "失败次数");
}

} // namespace tilewander
