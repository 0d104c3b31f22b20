#include "Scenes/GameScene/GameScene.h"

#include "Guidance/GuidanceHelper.h"
#include "Objects/Pet.h"
#include "Widgets/MaskLayers.h"

#include <algorithm>
#include <array>

namespace tilewander {
namespace {

constexpr int boardMaskZ = 96;

/// The tutorial steps that wait for the end of a round.
bool stepWaitsForRoundEnd(int step) {
    constexpr std::array steps{24, 27, 85, 100, 106};
    return std::ranges::find(steps, step) != steps.end();
}

/// Always-on passives that only raise a stat; the opening names them.
bool onlyRaisesAStat(SkillId passive) {
    using enum SkillId;
    return passive == AttackUp || passive == LifeUp || passive == DefenceUp || passive == HardShell;
}

} // namespace

void GameScene::startFight(int hit) {
    if (roundRunning_ || !currentHero_ || !currentMonster_)
        return;
    roundRunning_ = true;
    addChild(MaskCandyLayer::create(), boardMaskZ, BattleNodeTag::boardMask);
    ++round_;
    // A poisoned fighter that dies of it takes the round over with its death.
    if (buffManage(Side::Hero) || buffManage(Side::Monster))
        return;
    expireEffects();

    heroHit_ = hit;
    Pet& hero = *currentHero_;
    if (angerFull_ && hero.getActiveIndex() != SkillId::None) {
        hero.setPlayActive(true);
        hero.normal_attack();
    } else {
        hero.skill().attack();
    }
}

void GameScene::expireEffects() {
    for (Pet* pet : {currentHero_, currentMonster_})
        if (pet)
            pet->expireEffects(round_);
}

bool GameScene::buffManage(Side side) {
    Pet& pet = fighter(side);
    if (!pet.isPoisoned() || pet.isDead())
        return false;
    // The poison bites once more in the round in which it wears off.
    if (pet.debuff().isOver(round_))
        pet.curePoison();
    const int bite = fighter(opposite(side)).skillValue(SkillId::DuGong);
    // On a monster the bite passes its auras and shields; on a hero it runs the whole chain.
    currentBloodBar(side, bite, false, side == Side::Monster ? SkillId::DuGong : SkillId::None);
    TipPrompt(toInt(SkillId::DuGong), pet);
    return pet.isDead();
}

void GameScene::initBeginningSkill() {
    for (const Side side : {Side::Hero, Side::Monster}) {
        Pet& pet = fighter(side);
        const SkillId passive = pet.getPassiveIndex(PassiveSlot::AlwaysOn);
        if (passive == SkillId::None)
            continue;
        Skill::noteFired(passive);
        pet.passive_attack(passive);
        if (onlyRaisesAStat(passive))
            TipPrompt(toInt(passive), pet);
    }
}

bool GameScene::showDueStep() {
    return GuidanceHelper::sharedGuidanceHelper()->checkGuidancePoint(0, this);
}

void GameScene::endRound() {
    if (!roundRunning_)
        return;
    roundRunning_ = false;
    if (guidedFight_ || stepWaitsForRoundEnd(GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId()))
        showDueStep();
    handBackBoard();
    closeRound();
}

void GameScene::handBackBoard() {
    touchEnabled_ = true;
    swipeEnabled_ = true;
    virusRule();
    noteCandy();
    colorChangeRule(0);
}

void GameScene::closeRound() {
    energy_ = 0;
    removeChildByTag(BattleNodeTag::boardMask);
    resetUsedProps();
}

} // namespace tilewander
