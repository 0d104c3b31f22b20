#include "Core/MusicEngine.h"
#include "Objects/Pet.h"
#include "Objects/Skill.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/base/Log.h"

namespace tilewander {
namespace {

constexpr float counterLift = 0.6f;

bool startsAttack(SkillId passive) {
    using enum SkillId;
    switch (passive) {
    case ZhongJi:
    case LianJi:
    case JiYun:
    case SuGong:
    case BaoJi:
    case XuanYun:
    case XiXue:
    case ShiXue: return true;
    default: return false;
    }
}

bool isCounter(SkillId passive) {
    return passive == SkillId::FanJi || passive == SkillId::NiXi;
}

} // namespace

void Skill::attack() {
    if (!owner_.getPlayActive()) {
        const SkillId passive = owner_.rollPassive(PassiveSlot::OnAttack);
        if (startsAttack(passive)) {
            log::info("passive_attack index:{}", toInt(passive));
            noteFired(passive);
            playPassive(passive);
            return;
        }
    }
    playNormal();
}

void Skill::monsterTurn() {
    const SkillId active = owner_.getActiveIndex();
    const int every = owner_.getRoundCondition();
    if (active != SkillId::None && every > 0 && round() % every == 0) {
        // In the scripted fight the tutorial has the witch cast when it is ready: the step it puts up casts
        // at the player's tap, and a spell cast now as well would go on striking the pets that come after.
        if (active == SkillId::GuidedLeiGuang && !scene_->showDueStep())
            return;
        owner_.active_attack();
        return;
    }
    attack();
}

SkillId Skill::spendModifier() {
    SkillId shapedBy = SkillId::None;
    switch (attackModifier_) {
    case AttackModifier::JiYun: playXuanYun(SkillId::JiYun); break;
    case AttackModifier::XuanYun: playXuanYun(SkillId::XuanYun); break;
    case AttackModifier::ZhongJi:
        playBaoJi();
        shapedBy = SkillId::ZhongJi;
        break;
    case AttackModifier::BaoJi:
        playBaoJi();
        shapedBy = SkillId::BaoJi;
        break;
    default: break;
    }
    // The second attack is owed until the first has been answered.
    if (!owesSecondAttack())
        attackModifier_ = AttackModifier::None;
    if (counterMode_ == CounterMode::FanJi)
        shapedBy = SkillId::FanJi;
    else if (counterMode_ == CounterMode::NiXi)
        shapedBy = SkillId::NiXi;
    return shapedBy;
}

bool Skill::owesSecondAttack() const {
    return attackModifier_ == AttackModifier::LianJi || attackModifier_ == AttackModifier::SuGong;
}

bool Skill::isCountering() const {
    return counterMode_ == CounterMode::FanJi || counterMode_ == CounterMode::NiXi;
}

SkillId Skill::rollFoeReaction() const {
    const Pet& target = foe();
    if (target.losesTurn() || owesSecondAttack() || isCountering())
        return SkillId::None;
    const SkillId passive = target.rollPassive(PassiveSlot::WhenHit);
    // A counter would only be dropped for the active skill that is due, which goes first.
    if (isCounter(passive) && owner_.getPlayActive())
        return SkillId::None;
    return isCounter(passive) || passive == SkillId::DuoShan ? passive : SkillId::None;
}

bool Skill::reviveFoe() {
    Pet& target = foe();
    if (target.rollPassive(PassiveSlot::OnDeath) != SkillId::FuSheng)
        return false;
    owner_.standby();
    target.standby();
    const int life = rules::reviveAmount(coefficientsOf(SkillId::FuSheng), target.casterOf(SkillId::FuSheng),
                                         owner_.getLevel(), target.getTotalBloodNum());
    noteFired(SkillId::FuSheng);
    target.passive_attack(SkillId::FuSheng);
    scene_->currentBloodInFuSheng(target.getSide(), -life);
    oneAttackEndReSet();
    return true;
}

void Skill::attackTotalNum(int amount, bool isNormal) {
    Pet& target = foe();
    // A hit that arrives after the death has nothing left to do: the death carries the round.
    if (target.isDead())
        return;
    const SkillId shapedBy = spendModifier();
    const Side side = target.getSide();
    if (scene_->compareBloodNum(side, amount, isNormal, shapedBy) <= 0) {
        if (reviveFoe())
            return;
        target.thaw();
        // The death takes the round over.
        scene_->currentBloodBar(side, amount, isNormal, shapedBy);
        return;
    }

    const bool frozen = target.isFrozen(round());
    const SkillId reaction = frozen ? SkillId::None : rollFoeReaction();
    if (!frozen)
        target.thaw();
    if (reaction != SkillId::None)
        noteFired(reaction);
    if (reaction == SkillId::DuoShan) {
        log::info("{} DUO_SHAN", isHero() ? "Monster" : "Hero");
        target.passive_attack(reaction);
    } else {
        scene_->currentBloodBar(side, amount, isNormal, shapedBy);
    }
    if (target.isDead())
        return;

    if (hitId_ != HitId::Dash)
        owner_.standby();
    if (frozen) {
        // Ice neither flinches nor answers.
        if (!playPendingActive())
            oneAttackEndReSet();
        return;
    }
    if (isCounter(reaction)) {
        // The counter takes the round over, and the camera steps back to watch it.
        if (isHero())
            scene_->liftCloseUp(counterLift);
        target.perform("beiji");
        target.passive_attack(reaction);
        return;
    }
    if (target.isWitch())
        playSound("NVWU_HURT");
    target.perform("beiji").then([this] { thisSideAttackEnd(); });
}

void Skill::graze() {
    Pet& target = foe();
    // Only a foe at rest flinches: whatever else it plays may carry the round on.
    if (target.getCurrentMovementID() == "daiji")
        target.beiji();
}

bool Skill::playPendingActive() {
    if (!owner_.getPlayActive())
        return false;
    owner_.setPlayActive(false);
    owner_.active_attack();
    return true;
}

void Skill::thisSideAttackEnd() {
    Pet& target = foe();
    target.standby();
    // A dodge lasts for the one hit.
    if (target.skill().counterMode_ == CounterMode::DuoShan)
        target.skill().counterMode_ = CounterMode::None;
    if (owesSecondAttack()) {
        log::info("{}", attackModifier_ == AttackModifier::LianJi ? "LIAN_JI" : "SU_GONG");
        attackModifier_ = AttackModifier::None;
        playLianJI();
        return;
    }
    attackModifier_ = AttackModifier::None;
    if (isHero())
        heroAttackEnd();
    else
        monsterAttackEnd();
}

void Skill::heroAttackEnd() {
    const DebuffType monsterDebuff = foe().getDebuffType();
    if (monsterDebuff == DebuffType::JiYun || monsterDebuff == DebuffType::XuanYun) {
        oneAttackEndReSet();
        return;
    }
    if (playPendingActive())
        return;
    scene_->liftCloseUp();
    if (monsterDebuff == DebuffType::CuiMian) {
        oneAttackEndReSet();
        return;
    }
    if (isCountering()) {
        counterMode_ = CounterMode::None;
        oneAttackEndReSet();
        return;
    }
    otherSideAttackBegin();
}

void Skill::monsterAttackEnd() {
    scene_->expireEffects();
    if (foe().losesTurn()) {
        // The hero sleeps through its turn, and the monster has another.
        scene_->skipHeroTurn();
        playNormal();
        return;
    }
    if (isCountering()) {
        counterMode_ = CounterMode::None;
        playNormal();
        return;
    }
    otherSideAttackBegin();
}

void Skill::otherSideAttackBegin() {
    if (!isHero() || foe().isFrozen(round())) {
        oneAttackEndReSet();
        return;
    }
    foe().skill().monsterTurn();
}

void Skill::finishCast() {
    if (isHero() && !foe().isFrozen(round())) {
        scene_->liftCloseUp();
        otherSideAttackBegin();
        return;
    }
    owner_.standby();
    oneAttackEndReSet();
}

void Skill::oneAttackEndReSet() {
    // Whatever the round left owing dies with it.
    for (const Side side : {Side::Hero, Side::Monster})
        scene_->fighter(side).skill().clearFlags();
    scene_->liftCloseUp();
    scene_->endRound();
}

void Skill::handOver() {
    scene_->liftCloseUp();
    scene_->replaceFighter(owner_.getSide());
}

} // namespace tilewander
