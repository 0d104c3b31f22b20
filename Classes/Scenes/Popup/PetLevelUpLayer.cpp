/*
 * Spends potions on the selected pet and plays the resulting growth frame by frame. Potions and
 * the paid super potion both go through grantExp, which adds to the pending experience and stores
 * the final outcome in UserData. From there update lets feedExp move a small step per frame into
 * the level and then redraws the bar. When there is no time for that, as on closing, directLevelUp
 * applies the rest in one go. The same update also starts the guiding hand once the popup has come
 * to rest.
 */
#include "Scenes/Popup/PetLevelUpLayer.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/Popup/GetWayLayer.h"
#include "Scenes/Popup/TopBarFit.h"
#include "Widgets/LevelUpEffect.h"
#include "Widgets/Offers.h"
#include "Widgets/Purchases.h"
#include "Widgets/RewardNode.h"
#include "Widgets/SceneCover.h"
#include "Widgets/SysTipLayer.h"
#include "Widgets/UIButtonHelper.h"
#include "Widgets/UnitButton.h"
#include "analytics/Analytics.h"
#include "config/ExpConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "engine/base/Log.h"
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr std::string_view expBar = "expProgressBar1";
constexpr int framesPerLevel = 6;
constexpr int guidePriority = -500;
constexpr int handTag = 1000;

/// The layout counts the potions from the largest.
std::string widgetOf(std::string_view pattern, ItemId potion) {
    // This relies on the potions' ids being consecutive: LargePotion gives 1 and the id just below
    // it gives 2.
    return Lang::format(pattern, toInt(ItemId::LargePotion) - toInt(potion) + 1);
}

struct LevelUpResult {
    int level = 0;
    int exp = 0;
};

/// Where the pet will stand once its pending experience is fed. Nothing is kept beyond the highest level.
LevelUpResult getLevelUpResult(const PetConfig& pet) {
    LevelUpResult result{pet.getPetLevel(), pet.getPetExpDelta() + pet.getPetAddExp()};
    // Pays for one level after another until the remainder is too small. If levels 3 and 4 cost
    // 100 each, a pet of level 3 with 40 points and 200 pending starts from 240 and ends at level
    // 5 with 40. A level without a table entry also stops the climb and keeps the remainder.
    for (; result.level < rules::maxPetLevel; ++result.level) {
        const ExpConfig* step = ExpConfig::getByTag(result.level);
        if (!step || result.exp < step->upgradeExp)
            return result;
        result.exp -= step->upgradeExp;
    }
    return {rules::maxPetLevel, 0};
}

} // namespace

PetLevelUpLayer* openLevelUp(Node& parent, int petId) {
    auto* popup = PetLevelUpLayer::create();
    // The pet has to be chosen before initPopup, which already draws the selected one.
    popup->setSelectTag(petId);
    popup->initPopup("upgradeLevel.json");
    parent.addChild(popup, zOrder::popup, PopupTag::petLevelUp);
    return popup;
}

PetLevelUpLayer::PetLevelUpLayer() {
    Event::add(this, &PetLevelUpLayer::refreshExpPotion, Event::refreshMaterial);
    Event::add(this, &PetLevelUpLayer::superPotionGuidance, Event::guidanceSuperPotion);
    whenPaid(*this, Event::superPotionPaySuccess, [this] { paySuperPotionSuccess(); });
    loadLevelUpEffect();
}

void PetLevelUpLayer::initPopup(std::string_view layoutFile) {
    const TopBarFit fit = fitBelowTopBar(layoutFile);
    setScaleFactor(fit.scaleFactor);
    PopupBaseLayer::initPopup(layoutFile);
    lowerBy(*getContainer(), fit.drop);
    auto& layout = *getLayout();
    for (const ItemId potion : expPotions) {
        layout.setTextOf(widgetOf("effect%d", potion),
                         Lang::format("经验+%d", PropConfig::getByTag(potion)->effect));
        wireButton(layout, widgetOf("getWayBtn%d", potion), [this, potion] { showGetWay(*this, potion); });
        wireButton(layout, widgetOf("useBtn%d", potion), [this, potion] {
            touchUseBtnEvent(potion);
        })->setTouchLimit(false);
    }
    wireButton(layout, "upgradeBtn", [this] { touchQuickUpLevelBtnEvent(); });
    initPetPanel("clipt_panel");
    refreshCurPet(getSelectedPet());
    // The frame updates start last, since update needs the finished layout and a selected pet.
    scheduleUpdate();
}

void PetLevelUpLayer::update(float) {
    if (PetConfig& pet = getSelectedPet(); pet.getPetAddExp() > 0)
        feedExp(pet);
    refrehProBar();

    // The hand is placed by the button's position at that moment, so it waits until the container
    // has stopped moving. The request is cleared first, so that one event brings up one hand at
    // most.
    if (forceGuideSuperPotion_ && getContainer()->numberOfRunningActions() == 0) {
        forceGuideSuperPotion_ = false;
        if (!guideCover_)
            createClickAni();
    }
}

void PetLevelUpLayer::closePropLayer(Node* sender, ui::TouchEvent type) {
    if (type != ui::TouchEvent::Ended)
        return;
    // Pending experience is applied first, so that the events below find the pet at its final
    // level.
    directLevelUp();
    Event::post(Event::refreshFailTip);
    Event::post(Event::refreshPetContri);
    PetCarouselLayer::closePropLayer(sender, type);
    Event::post(Event::refreshPetInCustomDataLLayer);
}

void PetLevelUpLayer::refreshCurPet(PetConfig& pet) {
    PetCarouselLayer::refreshCurPet(pet);
    switchPetValue(pet);
    // A bar left at 80 by the former pet would make a pet at 30 percent look as if it had just
    // completed a level, and refrehProBar would flash it full.
    getLayout()->find<ui::LoadingBar>(expBar)->setPercent(0);
    refreshExpPotion();
}

void PetLevelUpLayer::switchPetValue(const PetConfig& pet) {
    auto& layout = *getLayout();
    const int level = pet.getPetLevel();
    layout.setTextOf("Label_142", Lang::format("经验+%d", rules::superPotionExp(level)));
    layout.setTextOf("expLabel", Lang::format("%d/%d", pet.getPetExpDelta(), pet.getUpgradeExp()));
    layout.setTextOf("levelLabel", Lang::format("等级:%d", level));
    // At the highest level the pet is compared with itself instead of with a level beyond the
    // limit.
    const int next = std::min(level + 1, rules::maxPetLevel);
    showGrowth(pet, pet.getPetHpByLevel(next), pet.getPetAttackByLevel(next), pet.getPetDefenceByLevel(next));
}

void PetLevelUpLayer::refreshExpPotion() {
    auto& layout = *getLayout();
    for (const ItemId potion : expPotions) {
        const int owned = PropConfig::countOf(potion);
        layout.setTextOf(widgetOf("expNum%d", potion), owned);
        layout.find(widgetOf("useBtn%d", potion))->setAvailable(owned > 0);
        layout.find(widgetOf("getWayBtn%d", potion))->setAvailable(owned <= 0);
    }
}

void PetLevelUpLayer::refrehProBar() {
    const PetConfig& pet = getSelectedPet();
    // This also keeps the division below from dividing by zero.
    if (pet.getUpgradeExp() <= 0)
        return;
    auto& bar = *getLayout()->find<ui::LoadingBar>(expBar);
    const int percent = pet.getPetExpDelta() * 100 / pet.getUpgradeExp();
    // A percentage that falls means that a level was completed since the last frame. The bar then
    // shows 100 for one frame before it starts over: from 90 with the pet now at 0 it goes to 100,
    // and the next frame, finding 100, shows the true value.
    const bool levelCompleted = percent < bar.getPercent() && bar.getPercent() != 100;
    bar.setPercent(levelCompleted ? 100 : percent);
}

void PetLevelUpLayer::showLvUpAni() {
    playLevelUpEffect(*getContainer(), *getLayout()->find("petPanel"));
}

bool PetLevelUpLayer::checkCanLevelUp() {
    const PetConfig& pet = getSelectedPet();
    // Experience that is still pending counts: a potion on top of it would be lost at the highest level.
    if (getLevelUpResult(pet).level >= rules::maxPetLevel)
        showToast(*this, "等级已达上限。");
    else if (!pet.getPetLockStatus())
        showToast(*this, "宠物未开启");
    else
        return true;
    return false;
}

void PetLevelUpLayer::touchUseBtnEvent(ItemId potionId) {
    PropConfig& potion = *PropConfig::getByTag(potionId);
    if (!checkCanLevelUp() || potion.getItemNum() < 1)
        return;
    potion.setItemNum(potion.getItemNum() - 1);
    grantExp(potion.effect);
    refreshExpPotion();
    // The medium potion is the one whose use does not move the guidance on.
    if (potionId != ItemId::MediumPotion)
        GuidanceHelper::sharedGuidanceHelper()->checkGuidanceUIAction();
    Event::post(Event::showBtnInPetHomePoint);
}

void PetLevelUpLayer::touchQuickUpLevelBtnEvent() {
    if (checkCanLevelUp())
        offerSuperPotion(*this, getSelectTag());
}

void PetLevelUpLayer::paySuperPotionSuccess() {
    analytics::event("108", "购买超级经验药水");
    // The amount depends on the level, so it is fixed before directLevelUp can raise it; the
    // reward shown is then the one granted.
    const int exp = rules::superPotionExp(getSelectedPet().getPetLevel());
    grantExp(exp);
    // Paid after the popup was left: nothing is left to feed the bar, so the pet grows at once.
    if (hasLeft(*this))
        directLevelUp();
    showPaidGoods(*this, RewardNode::create({{ItemId::PetExp, exp}}, false, true), aboveDialog);
}

void PetLevelUpLayer::grantExp(int exp) {
    PetConfig& pet = getSelectedPet();
    pet.setPetAddExp(pet.getPetAddExp() + exp);
    // The outcome covers everything pending, not just this grant. Feeding merely moves points from
    // pending to level, which leaves the outcome as it is, so feedExp need not store it again.
    const LevelUpResult result = getLevelUpResult(pet);
    UserData::getInstance()->setTempPetLvResult(pet.id, result.exp, result.level);
}

void PetLevelUpLayer::feedExp(PetConfig& pet) {
    const int needed = pet.getUpgradeExp();
    if (pet.getPetLevel() >= rules::maxPetLevel || needed <= 0) {
        directLevelUp();
        return;
    }
    const int missing = needed - pet.getPetExpDelta();
    // A step is a sixth of the level's cost, but at least 1, and no more than what is pending or
    // what the level still lacks. A cost of 100 gives steps of 16, so an empty level takes six of
    // them and a seventh of 4. No step crosses into the next level.
    const int step = std::min({pet.getPetAddExp(), std::max(needed / framesPerLevel, 1), missing});
    pet.setPetAddExp(pet.getPetAddExp() - step);
    if (step < missing) {
        pet.setPetExpDelta(pet.getPetExpDelta() + step);
    } else {
        showLvUpAni();
        pet.setPetLevel(pet.getPetLevel() + 1);
        // The step was exactly what was missing, so nothing carries over; the rest is still
        // pending for later frames.
        pet.setPetExpDelta(0);
        Event::post(Event::refreshLevelInGame);
        Event::post(Event::refreshFailTip);
    }
    switchPetValue(pet);
    Event::post(Event::refreshPetContri);
}

void PetLevelUpLayer::directLevelUp() {
    PetConfig& pet = getSelectedPet();
    if (pet.getPetAddExp() <= 0)
        return;
    // The result has to be worked out before the pending experience is cleared, because it counts
    // that experience in. Clearing it also makes a second call do nothing.
    const LevelUpResult result = getLevelUpResult(pet);
    pet.setPetAddExp(0);
    pet.setPetLevel(result.level);
    pet.setPetExpDelta(result.exp);
    UserData::getInstance()->setTempPetLvResult(pet.id, 0, 0);
    switchPetValue(pet);
}

void PetLevelUpLayer::superPotionGuidance() {
    forceGuideSuperPotion_ = true;
    log::info("isForceGuideSuperPotion 1=== {:d}", forceGuideSuperPotion_);
}

void PetLevelUpLayer::createClickAni() {
    guideCover_ = SceneCover::create(guidePriority, 0);
    addChild(guideCover_, zOrder::tip);

    auto* hand = UnitButton::createWithArmature("jiaoxueshouzhi");
    hand->getArmature()->play("shouzhidianji", Armature::Loop::Forever);
    // The cover has -500 and the hand -501, and the hand lies one order higher, so that the tap
    // goes to the hand and not to the cover.
    hand->setTouchPriority(guidePriority - 1);
    hand->setZoomTouch(false);
    hand->setScale(0.7f);
    hand->setPosition(
        convertToNodeSpace(getLayout()->find("upgradeBtn")->getWorldPosition() + Point{10, -30}));
    hand->setSelector(this, &PetLevelUpLayer::openSuperPotionLayer);
    addChild(hand, zOrder::tip + 1, handTag);
}

void PetLevelUpLayer::openSuperPotionLayer() {
    guideCover_->removeFromParent();
    removeChildByTag(handTag);
    // With the cover and the hand gone, the tap takes the same path as the button, so the level
    // limit and the lock still apply.
    touchQuickUpLevelBtnEvent();
}

} // namespace tilewander
