/*
 * Shows a skill's current and next level with the price in books and coins, and trades these for
 * one level. `initSkillId` must come first, since the other methods use `skill_` without a check.
 * `costOf` supplies the price both for the display and for the payment, so the two agree. Each
 * successful upgrade ends in `refreshUI`, which shows the following step.
 */
#include "Scenes/Popup/SkillUpgradeLayer.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Rules/Training.h"
#include "Widgets/Displays.h"
#include "Widgets/Offers.h"
#include "Widgets/Pictures.h"
#include "Widgets/UIButtonHelper.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/SkillConfig.h"

namespace tilewander {
namespace {

// The price depends on the level the skill has now, not the one it is going to reach.
rules::TrainingCost costOf(const SkillConfig& skill) {
    return rules::trainingCost(skill.getLevel(), static_cast<int>(skill.propId));
}

} // namespace

SkillUpgradeLayer::SkillUpgradeLayer() {
    // Coins or books bought meanwhile change what the price's colours say.
    for (const Event::Name name : {Event::userCoin, Event::refreshMaterial})
        Event::add(
            this,
            [this] {
                // The events can arrive between construction and `initPopup`, when there are no
                // labels to fill.
                if (getLayout())
                    refreshUI();
            },
            name);
}

void SkillUpgradeLayer::initSkillId(SkillId skillId) {
    skill_ = SkillConfig::getByTag(skillId);
}

void SkillUpgradeLayer::initPopup(std::string_view layoutFile) {
    PopupBaseLayer::initPopup(layoutFile);
    auto& layout = *getLayout();
    // Measured before either picture is replaced, so both icons are fitted to the same width.
    const float iconWidth = layout.find("Image_19")->getContentSize().width;
    for (const auto* name : {"Image_19", "Image_20"})
        showIcon(layout, name, skillPicture(skill_->id), iconWidth);
    for (const auto* name : {"skillname1", "skillname2"})
        layout.setTextOf(name, skill_->name);
    wireButton(layout, "upgradeBtn", [this] { upgradeBtnEvent(); });
    refreshUI();
}

void SkillUpgradeLayer::refreshUI() {
    auto& layout = *getLayout();
    const int level = skill_->getLevel();
    const auto* pet = PetConfig::getByTag(UserData::getInstance()->getCurPetTag());
    // Without a current pet the description is worded for level 1.
    const int petLevel = pet ? pet->getPetLevel() : 1;
    layout.setTextOf("skillLevel1", Lang::format("Lv.%d", level));
    layout.setTextOf("skillLevel2", Lang::format("Lv.%d", level + 1));
    layout.setTextOf("desLabel1", skill_->getDes(petLevel, true));
    layout.setTextOf("desLabel2", skill_->getDes(petLevel, true));
    const rules::TrainingCost cost = costOf(*skill_);
    layout.setTextOf("bookNum", cost.books);
    // The colour compares what the player owns with what is needed, so it must be set again
    // whenever either changes.
    layout.find("bookNum")->setColor(getMaterialColor(PropConfig::countOf(skill_->propId), cost.books));
    layout.setTextOf("coinNum", cost.coins);
    layout.find("coinNum")->setColor(getMaterialColor(UserData::getInstance()->getCoin(), cost.coins));
}

void SkillUpgradeLayer::upgradeBtnEvent() {
    auto& profile = *UserData::getInstance();
    // Taken once, before the level rises, so the checks and the payment use the same price.
    const rules::TrainingCost cost = costOf(*skill_);
    // Books are checked before coins, and both before anything is taken: a failed upgrade costs
    // nothing, and a player short of both hears about the books.
    if (PropConfig::countOf(skill_->propId) < cost.books) {
        const auto* book = PropConfig::getByTag(skill_->propId);
        showMessage(*this, Lang::format("%s不足", book ? book->name : std::string()), {});
        return;
    }
    if (profile.getCoin() < cost.coins) {
        showMessage(*this, "金币不足", {});
        return;
    }
    profile.setCoin(profile.getCoin() - cost.coins);
    // A negative amount takes the books away.
    profile.refreshConfig(skill_->propId, -cost.books);
    skill_->setLevel(skill_->getLevel() + 1);
    // After training from level 3, the labels read Lv.4 and Lv.5 and the price is the one for
    // leaving level 4.
    refreshUI();
}

} // namespace tilewander
