/*
 * Draws one pet's present and next stage with the price of the step, and on a tap takes that price
 * and raises the stage. Opening the popup, a material event, a quick payment and the success
 * animation all redraw through refreshCurPet, which sets stats, stars, buttons, costs and the
 * pictures on the armature. An upgrade changes the profile and the pet first and plays the
 * animation afterwards, so the gains are worked out backwards from the new stage.
 */
#include "Scenes/Popup/PetStageUpLayer.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/UpgradePropLabel.h"
#include "Scenes/Popup/GetWayLayer.h"
#include "Scenes/Popup/TopBarFit.h"
#include "Widgets/Displays.h"
#include "Widgets/Effect.h"
#include "Widgets/Offers.h"
#include "Widgets/Pictures.h"
#include "Widgets/Placing.h"
#include "Widgets/Purchases.h"
#include "Widgets/SysTipLayer.h"
#include "Widgets/UIButtonHelper.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "engine/action/Actions.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr std::string_view stageFile = "shengjie.ExportJson";
constexpr float iconWidth = 54;
/// Between a cost's picture and its slash.
constexpr float ownedWidth = 54;
/// The popup is nearly as tall as the screen: a little smaller, its ribbon keeps clear of the top edge.
constexpr float popupScale = 0.95f;
/// The gains rise one after another, once the words of success have risen.
constexpr float firstGainDelay = 1.3f;
constexpr float gainInterval = 0.45f;
constexpr Point gainsAboveMiddle{0, 50};
/// The pieces and the potion show over the rest of the stage-up armature.
constexpr int costPictureZ = 100;

/// One may be opened while another is still on its way out.
int livePopups = 0;

/// A pet of the highest stage is shown what its last one cost.
rules::StageUpCost shownCost(const PetConfig& pet) {
    // The argument is the stage the pet leaves, so the clamp gives the price of the last step.
    // Were the maximum 5, pets at stage 4 and at stage 5 would both show the price of going from 4
    // to 5.
    return rules::stageUpCost(std::min(pet.getPetStage(), rules::maxPetStage - 1));
}

/// In the digit strip, ':' is a plus and ';' a minus.
std::string gainText(int gain) {
    // A gain of 120 becomes ":120" and a change of -5 becomes ";5"; the number is negated because
    // the ';' already stands for its sign.
    return gain > 0 ? Lang::format(":%d", gain) : Lang::format(";%d", -gain);
}

} // namespace

PetStageUpLayer* openStageUp(Node& parent, int petId) {
    auto* popup = PetStageUpLayer::create();
    // The pet is chosen before initPopup, which ends by drawing the selected pet.
    popup->setSelectTag(petId);
    popup->initPopup("upgradeStage.json");
    parent.addChild(popup, zOrder::popup, PopupTag::petStageUp);
    return popup;
}

PetStageUpLayer::PetStageUpLayer() {
    Event::add(this, &PetStageUpLayer::refreshMaterial, Event::refreshMaterial);
    Event::add(this, &PetStageUpLayer::quickPay, Event::quickPaySuccess);
    ++livePopups;
    UserData::getInstance()->setUpStageLayerOn(true);
}

PetStageUpLayer::~PetStageUpLayer() {
    ArmatureCache::instance().removeFile(stageFile);
    // The flag goes off only with the last popup. If a second one opens while the first is fading
    // out, the count is 2, the first one's end leaves 1, and the flag stays on for the second.
    UserData::getInstance()->setUpStageLayerOn(--livePopups > 0);
}

void PetStageUpLayer::initPopup(std::string_view layoutFile) {
    // The fit needs only the layout's file name, so the scale can be set before the base class
    // builds the popup; the container is lowered once that is done.
    const TopBarFit fit = fitBelowTopBar(layoutFile, popupScale);
    setScaleFactor(fit.scaleFactor);
    PopupBaseLayer::initPopup(layoutFile);
    lowerBy(*getContainer(), fit.drop);
    auto& layout = *getLayout();
    wireButton(layout, "Button_10", [this] { touchUpgradeBtnEvent(); });
    sellLockedPets(Event::unlockPetInUpStageLayerPaySuccess);
    // The places are read before the first refresh, because switchUpgradeValue moves the piece and
    // exp panels and needs the layout's own places to return them to.
    diamondPanelPos_ = layout.find("diamondPanel")->getPosition();
    piecePanelPos_ = layout.find("piecePanel")->getPosition();
    expPanelPos_ = layout.find("expPanel")->getPosition();
    initPetPanel("petPanel");
    // Must come before the refresh below: stageArmature_ is null until this call, and
    // switchUpgradeAniSkin dereferences it.
    initUpgradeAni();
    refreshCurPet(getSelectedPet());
}

void PetStageUpLayer::initUpgradeAni() {
    const Size size = getLayout()->getContentSize();
    // Half a turn every half second, repeated, makes one full turn a second.
    addPicture(*getLayout()->find("upgradeStage_panel"), "bangbangtang.png",
               {.at = {size.width / 2, size.height * 0.46f}})
        ->runAction(repeatForever(rotateBy(0.5f, 180)));
    stageArmature_ = Effect("shengjie", *getContainer(), zOrder::popup)
                         .anchor({0.4f, 0.5f})
                         .scale(0.9f)
                         .play("daiji")
                         .get();
}

void PetStageUpLayer::refreshCurPet(PetConfig& pet) {
    PetCarouselLayer::refreshCurPet(pet);
    auto& layout = *getLayout();
    // At the highest stage `next` is the present stage, so both rows of stars and the growth
    // figures show the same stage.
    const int next = std::min(pet.getPetStage() + 1, rules::maxPetStage);
    showGrowth(pet, pet.getPetHpByStage(next), pet.getPetAttackByStage(next), pet.getPetDefenceByStage(next));
    showStageStars(layout, "star5_%d_0", pet.getPetStage());
    showStageStars(layout, "star5_%d_0_1", next);
    // getPetLockStatus() is true for a pet that can be upgraded, so just one of these two buttons
    // is available at a time.
    layout.find("Button_10")->setAvailable(pet.getPetLockStatus());
    layout.find("getNowBtn")->setAvailable(!pet.getPetLockStatus());
    layout.setVisibleOf("upgradeStagePoint", pet.isCanUpStage());
    switchUpgradeValue(pet);
    switchUpgradeAniSkin(pet);
}

void PetStageUpLayer::refreshMaterial() {
    refreshCurPet(getSelectedPet());
}

void PetStageUpLayer::switchUpgradeValue(const PetConfig& pet) {
    auto& layout = *getLayout();
    const rules::StageUpCost cost = shownCost(pet);
    layout.setTextOf("useLabel_1", cost.diamonds);
    showOwned(layout, "haveLabel_1", UserData::getInstance()->getDiamond(), cost.diamonds);
    layout.setTextOf("useLabel_1_1", cost.potions);
    showOwned(layout, "haveLabel_1_2", PropConfig::countOf(cost.potion), cost.potions);
    layout.setTextOf("useLabel_1_1_2", cost.pieces);
    showOwned(layout, "haveLabel_1_2_3", PropConfig::countOf(pet.pieceId), cost.pieces);
    // Fitted after the counts are written, since the width to fit depends on the text.
    for (const auto* owned : {"haveLabel_1", "haveLabel_1_2", "haveLabel_1_2_3"})
        fitWidth(*layout.find(owned), ownedWidth);
    showIcon(layout, "item", itemPicture(cost.potion), iconWidth);
    showIcon(layout, "piece_0", itemPicture(pet.pieceId), iconWidth);

    // Without a diamond cost the first panel is hidden and the other two each move up one place:
    // pieces to the diamonds' place, exp to the pieces'. Using the remembered places keeps
    // repeated refreshes from shifting the panels further.
    const bool costsDiamonds = cost.diamonds > 0;
    layout.setVisibleOf("diamondPanel", costsDiamonds);
    layout.find("piecePanel")->setPosition(costsDiamonds ? piecePanelPos_ : diamondPanelPos_);
    layout.find("expPanel")->setPosition(costsDiamonds ? expPanelPos_ : piecePanelPos_);
}

void PetStageUpLayer::switchUpgradeAniSkin(const PetConfig& pet) {
    const auto dress = [this](std::string_view boneName, ItemId item) {
        // A bone that the armature lacks is passed over, and the rest of the popup still works.
        if (Bone* bone = stageArmature_->getBone(boneName)) {
            bone->setDisplay(Sprite::create(itemPicture(item)));
            bone->showDisplay(0);
            bone->setZOrder(costPictureZ);
        }
    };
    dress("suipian", pet.pieceId);
    // Takes the potion from shownCost, as the labels do, so that picture and price agree at the
    // highest stage too.
    dress("yaoshui", shownCost(pet).potion);
}

void PetStageUpLayer::quickPay() {
    refreshMaterial();
    reportQuickRecharge();
}

// Checks the stage limit, then diamonds, pieces and potions, and answers only the first that
// fails. Nothing is taken until all four have passed, so a refused tap leaves the profile as it
// was.
void PetStageUpLayer::touchUpgradeBtnEvent() {
    auto& profile = *UserData::getInstance();
    PetConfig& pet = getSelectedPet();
    const rules::StageUpCost cost = rules::stageUpCost(pet.getPetStage());
    if (pet.getPetStage() >= rules::maxPetStage) {
        showToast(*this, "等级已达上限。");
    } else if (profile.getDiamond() < cost.diamonds) {
        offerDiamonds(*this);
    } else if (PropConfig::countOf(pet.pieceId) < cost.pieces) {
        showGetWay(*this, pet.pieceId);
    } else if (PropConfig::countOf(cost.potion) < cost.potions) {
        showGetWay(*this, cost.potion);
    } else {
        profile.setDiamond(profile.getDiamond() - cost.diamonds);
        // refreshConfig takes a signed change, hence the minus for what is spent.
        profile.refreshConfig(cost.potion, -cost.potions);
        profile.refreshConfig(pet.pieceId, -cost.pieces);
        pet.setPetStage(pet.getPetStage() + 1);
        Event::post(Event::showBtnInPetHomePoint);
        Event::post(Event::refreshFailTip);
        playUpgrade(pet);
    }
}

// The "1" cue inside the "jinjie" movement sets off the words, the gains and the guidance check;
// when the movement ends, "chuxian" leads back to the idle "daiji". `pet` is captured by
// reference, so it must outlive the wait for the cue.
void PetStageUpLayer::playUpgrade(const PetConfig& pet) {
    Effect(*stageArmature_)
        .play("jinjie")
        .cue("1",
             [this, &pet] {
                 upgradeSuccessAni();
                 showUpgradeAni(pet);
                 GuidanceHelper::sharedGuidanceHelper()->checkGuidanceUIAction();
             })
        .then([this] {
            Effect(*stageArmature_).play("chuxian").then([this] { Effect(*stageArmature_).play("daiji"); });
        });
}

void PetStageUpLayer::upgradeSuccessAni() {
    auto* words = addPicture(*getContainer(), "chenggongwenzi.png", {.z = zOrder::popup});
    words->setOpacity(0);
    words->setScale(0.2f);
    // The words pop up in 0.2 seconds, hold, shrink and hold again, and start to rise after 0.2 +
    // 0.1 + 0.1 + 0.5 = 0.9 seconds.
    words->runAction(sequence(together(fadeTo(0.1f, opaque), scaleTo(0.2f, 1)), delay(0.1f),
                              scaleTo(0.1f, 0.8f), delay(0.5f), moveBy(2, {0, 300})));
    // Runs beside the sequence above and ends it early: the words are gone at 1.8 seconds, 0.9
    // into the two-second rise.
    words->runAction(sequence(delay(0.8f), fadeTo(1, 0), removeSelf()));
    playSound("UPGRADE");
    // The new stage is drawn here, at the cue, and not at the tap that paid for it.
    refreshCurPet(getSelectedPet());
    Event::post(Event::refreshPetContri);
}

void PetStageUpLayer::showUpgradeAni(const PetConfig& pet) {
    // The stage has already been raised. For a pet that went from 2 to 3, `before` is 2, and each
    // gain is the present stat less the stat at stage 2.
    const int before = pet.getPetStage() - 1;
    const std::pair<std::string_view, int> gains[]{
        {"label_stage.png", 1},
        {"label_hp.png", pet.getPetHp() - pet.getPetHpByStage(before)},
        {"label_atk.png", pet.getPetAttack() - pet.getPetAttackByStage(before)},
        {"label_def.png", pet.getPetDefence() - pet.getPetDefenceByStage(before)},
    };
    // The four gains wait 1.3, 1.75, 2.2 and 2.65 seconds.
    for (float wait = firstGainDelay; const auto& [picture, gain] : gains) {
        addPlaced(*this, UpgradePropLabel::createWithLabelAndValue(picture, gainText(gain)),
                  {.at = Global::toIns()->designCenter() + gainsAboveMiddle, .z = zOrder::popup})
            ->playUpgradeAction(wait);
        wait += gainInterval;
    }
}

} // namespace tilewander
