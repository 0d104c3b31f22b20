/*
 * Trains one skill of one pet for materials and coins. initPopup finds the skill and the pet and
 * draws the popup, and touchUpgradeEvent checks the price, pays it and raises the level. What is
 * shown and what is charged both come from nextCost, so they agree. After a training the popup is
 * redrawn with animation, and the coin number rolls down through valueRoll; other refreshes show
 * the new values at once.
 */
#include "Scenes/Popup/PetSkillUpLayer.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/Popup/GetWayLayer.h"
#include "Widgets/Displays.h"
#include "Widgets/LevelUpEffect.h"
#include "Widgets/Offers.h"
#include "Widgets/Pictures.h"
#include "Widgets/Purchases.h"
#include "Widgets/SysTipLayer.h"
#include "Widgets/UIButtonHelper.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/SkillConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr float iconWidth = 84;

void swell(Node& label, float wait) {
    // The label grows to 1.2 and returns to its normal size, 0.4 s in all after the wait.
    label.runAction(sequence(delay(wait), backOut(scaleTo(0.2f, 1.2f)), backIn(scaleTo(0.2f, 1))));
}

} // namespace

PetSkillUpLayer* openSkillUp(Node& parent, const PetConfig& pet, int slot) {
    return openPopup<PetSkillUpLayer>(parent, PopupTag::petSkillUp, "upgradeSkill.json",
                                      pet.getPetSkill(slot), pet.id, slot);
}

PetSkillUpLayer::PetSkillUpLayer() {
    Event::add(this, &PetSkillUpLayer::closePopup, Event::triggerClosePopup);
    Event::add(this, &PetSkillUpLayer::quickPay, Event::quickPaySuccess);
    Event::add(
        this, [this] { refreshSkillInfo(false); }, Event::refreshMaterial);
    loadLevelUpEffect();
}

void PetSkillUpLayer::initPopup(std::string_view layoutFile, SkillId skillId, int petTag, int slot) {
    PopupBaseLayer::initPopup(layoutFile);
    skill_ = SkillConfig::getByTag(skillId);
    pet_ = PetConfig::getByTag(petTag);
    skillSlot_ = slot;
    // A slot that holds no skill, or a pet that is not in the tables, leaves the popup empty.
    if (!log::expect(skill_ && pet_, "there is no such skill of such a pet to train"))
        return;

    auto& layout = *getLayout();
    layout.setTextOf("skillname1", skill_->name);
    // The button is wired only once both lookups have succeeded, so touchUpgradeEvent can use
    // skill_ and pet_ without testing them.
    wireButton(layout, "upgradeBtn", [this] { touchUpgradeEvent(); });
    showIcon(layout, "skillIcon1", skillPicture(skillId), iconWidth);
    showIcon(layout, "item1icon", skill_->getPropIcon(), iconWidth);
    showIcon(layout, "item2icon", "coin_icon.png", iconWidth);
    // refreshCosts moves this panel, so its place in the layout is remembered before the first
    // refresh.
    itemPanel2Pos_ = layout.find("item_panel_2")->getPosition();
    refreshSkillInfo(false);
}

void PetSkillUpLayer::closePropLayer(Node* sender, ui::TouchEvent type) {
    PopupBaseLayer::closePropLayer(sender, type);
    if (type == ui::TouchEvent::Ended)
        GuidanceHelper::sharedGuidanceHelper()->checkGuidanceUIAction();
}

rules::SkillUpCost PetSkillUpLayer::nextCost() const {
    // The price follows from the slot and the present level, while the kind of material comes from
    // the skill itself. Once the level rises, the same call gives the price of the next training.
    rules::SkillUpCost cost = rules::skillUpCost(skillSlot_, skill_->getLevel());
    cost.material = skill_->propId;
    return cost;
}

void PetSkillUpLayer::refreshSkillInfo(bool animated) {
    // The events are registered in the constructor and can also reach a popup that was left empty,
    // so a refresh may find no skill or pet.
    if (!skill_ || !pet_)
        return;
    auto& layout = *getLayout();
    const int level = skill_->getLevel();
    layout.setTextOf("desLabel1", skill_->getDes(pet_->getPetLevel(), true));
    layout.setTextOf("skillLevel1_1", level);
    layout.setTextOf("skillLevel2", level + 1);
    layout.setTextOf("type1_1", skill_->getWord(level));
    layout.setTextOf("type1_2", skill_->getWord(level + 1));
    layout.setVisibleOf("skillPoint", pet_->isCanUpSkill(skillSlot_));
    refreshCosts(animated);
    if (!animated)
        return;
    for (const auto* name : {"skillLevel1_1", "skillLevel2"})
        swell(*layout.find(name), 0);
    // The words swell 0.2 s after the level numbers, just as those begin to shrink.
    for (const auto* name : {"type1_1", "type1_2"})
        swell(*layout.find(name), 0.2f);
}

void PetSkillUpLayer::refreshCosts(bool animated) {
    auto& layout = *getLayout();
    const rules::SkillUpCost cost = nextCost();
    const int materials = PropConfig::countOf(cost.material);
    layout.setTextOf("useLabel_1_3", cost.materials);
    showOwned(layout, "haveGreenNum1", materials, cost.materials);
    layout.find("haveGreenLabel1")->setColor(getMaterialColor(materials, cost.materials));

    const int coins = UserData::getInstance()->getCoin();
    layout.setTextOf("useLabel_1", cost.coins);
    for (const auto* name : {"haveGreenNum2", "haveGreenLabel2"})
        layout.find(name)->setColor(getMaterialColor(coins, cost.coins));
    // When animated, the old number stays in place until the roll starts. A plain refresh during a
    // roll sets the true number, and the next valueRoll then stops there.
    if (animated)
        scheduleOnce(&PetSkillUpLayer::valueRoll, 0.2f);
    else
        showCoins(coins);

    auto* materialPanel = layout.find("item_panel_1");
    // A training that needs no materials hides their panel, and the coin panel moves into its
    // place.
    materialPanel->setVisible(cost.materials > 0);
    layout.find("item_panel_2")
        ->setPosition(cost.materials > 0 ? itemPanel2Pos_ : materialPanel->getPosition());
}

void PetSkillUpLayer::showCoins(int coins) {
    shownCoins_ = coins;
    getLayout()->setTextOf("haveGreenNum2", coins);
}

void PetSkillUpLayer::valueRoll() {
    const int coins = UserData::getInstance()->getCoin();
    const int rollStep = nextCost().coins / 5;
    // The number falls by a fifth of the price now asked, every 0.1 s, and stops at the coins
    // really held. With 1000 shown, 500 held and a price of 600 it goes 880, 760, 640, 520, 500.
    showCoins(std::max(shownCoins_ - rollStep, coins));
    if (shownCoins_ > coins)
        scheduleOnce(&PetSkillUpLayer::valueRoll, 0.1f);
}

void PetSkillUpLayer::touchUpgradeEvent() {
    auto& profile = *UserData::getInstance();
    // The price is taken once, before anything changes, because raising the level below changes
    // what nextCost returns. The first requirement that fails decides the answer, in the order pet
    // level, materials, coins, and nothing is spent unless all three are met.
    const rules::SkillUpCost cost = nextCost();
    // No pet reaches the level that a fully trained skill asks for.
    if (pet_->getPetLevel() < cost.petLevel) {
        showToast(*this, Lang::format("宠物达到%d级可升级", cost.petLevel));
    } else if (PropConfig::countOf(cost.material) < cost.materials) {
        showGetWay(*this, cost.material);
    } else if (profile.getCoin() < cost.coins) {
        offerCoins(*this, cost.coins, [this](const rules::CoinExchange& exchange) {
            log::info("delta1 === {:d}", exchange.roundedUp);
            // Getting coins only refreshes the display; the player has to press the button again
            // to train.
            refreshSkillInfo(false);
        });
    } else {
        profile.setCoin(profile.getCoin() - cost.coins);
        profile.refreshConfig(cost.material, -cost.materials);
        skill_->setLevel(skill_->getLevel() + 1);
        playLevelUpEffect(*getContainer(), *getLayout()->find("skillIcon1"));
        Event::post(Event::refreshPetContri);
        Event::post(Event::showBtnInPetHomePoint);
        Event::post(Event::refreshFailTip);
        // Drawn after the payment and the new level, so that it shows the next price and lets the
        // coins roll down to the new amount.
        refreshSkillInfo(true);
        GuidanceHelper::sharedGuidanceHelper()->checkGuidanceUIAction();
    }
}

void PetSkillUpLayer::quickPay() {
    refreshSkillInfo(false);
    reportQuickRecharge();
}

} // namespace tilewander
