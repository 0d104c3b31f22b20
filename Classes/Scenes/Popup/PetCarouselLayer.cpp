/*
 * Runs what the pet popups share: a carousel turned by swipes or arrows, the selected pet's
 * details, and the sale of locked pets. A popup chooses its first pet, then calls initPetPanel,
 * after which the carousel holds the selection. When a slide ends, petActionEndCallback passes the
 * pet to refreshCurPet, which derived popups extend. A paid unlock ends in the same refresh.
 */
#include "Scenes/Popup/PetCarouselLayer.h"

#include "Core/Event.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/Popup/UnlockPetLayer.h"
#include "Widgets/Displays.h"
#include "Widgets/Motions.h"
#include "Widgets/Purchases.h"
#include "Widgets/UIButtonHelper.h"
#include "config/PetConfig.h"
#include "engine/base/Log.h"

namespace tilewander {

PetCarouselLayer::PetCarouselLayer() {
    Event::add(this, &PetCarouselLayer::closePopup, Event::triggerClosePopup);
}

void PetCarouselLayer::setSelectTag(int petTag) {
    // An unknown id is refused and the earlier choice kept, since getSelectedPet dereferences the
    // lookup without a test.
    if (log::expect(PetConfig::getByTag(petTag), "there is no pet of this id to show"))
        initialPetTag_ = petTag;
}

PetConfig& PetCarouselLayer::getSelectedPet() const {
    return *PetConfig::getByTag(getSelectTag());
}

void PetCarouselLayer::initPetPanel(std::string_view holderName) {
    auto* holder = getLayout()->find(holderName);
    petPanel_ = PetPanel::create(holder->getContentSize(), initialPetTag_, this);
    holder->addChild(petPanel_);
    holder->setTouchEnabled(true);
    holder->addTouchEventListener([this](ui::Widget* sender, ui::TouchEvent type) {
        // Comes before the panel gets the touch, so a derived popup can react while the old pet is
        // still selected. The arrows keep the same order.
        carouselTouched();
        petPanel_->touchPetEvent(*sender, type);
    });
    wireArrow("youBtn", 10, [this] { petPanel_->touchRightBtnEvent(); });
    wireArrow("zuoBtn", -10, [this] { petPanel_->touchLeftBtnEvent(); });
}

void PetCarouselLayer::wireArrow(std::string_view name, float sway, std::function<void()> turn) {
    auto* arrow = wireButton(*getLayout(), name, [this, turn = std::move(turn)] {
        carouselTouched();
        turn();
    });
    // The slide itself sets the pace of browsing.
    arrow->setTouchLimit(false);
    bob(*arrow, {sway, 0});
}

void PetCarouselLayer::petActionEndCallback(int, PetConfig* pet) {
    refreshCurPet(*pet);
}

void PetCarouselLayer::refreshCurPet(PetConfig& pet) {
    auto& layout = *getLayout();
    layout.setTextOf("name", pet.name);
    showAttackType(layout, pet.attackType);
    // Despite its name, getPetLockStatus is true for a pet that is unlocked, so the lock is
    // stamped on in the false case.
    if (pet.getPetLockStatus())
        layout.setVisibleOf("lock", false);
    else
        stamp(*layout.find("lock"));
}

void PetCarouselLayer::showGrowth(const PetConfig& pet, int nextHp, int nextAttack, int nextDefence) {
    auto& layout = *getLayout();
    layout.setTextOf("hpLabel_1", pet.getPetHp());
    layout.setTextOf("attackLabel_1", pet.getPetAttack());
    layout.setTextOf("defenceLabel_1", pet.getPetDefence());
    layout.setTextOf("hpLabel_2", nextHp);
    layout.setTextOf("attackLabel_2", nextAttack);
    layout.setTextOf("defenceLabel_2", nextDefence);
}

void PetCarouselLayer::sellLockedPets(Event::Name paidEvent) {
    wireButton(*getLayout(), "getNowBtn", [this] { offerPet(*this, getSelectTag()); });
    whenPaid(*this, paidEvent, [this] { payUnlockPetSuccess(); });
}

void PetCarouselLayer::payUnlockPetSuccess() {
    // The pet must be credited before the refresh, or the popup would still draw the lock.
    creditBoughtPet(*this, getSelectTag());
    refreshCurPet(getSelectedPet());
    Event::post(Event::refreshPieceProBar);
}

void PetCarouselLayer::closePropLayer(Node* sender, ui::TouchEvent type) {
    PopupBaseLayer::closePropLayer(sender, type);
    // A tap reports several touch phases; only its end counts as an action for the tutorial.
    if (type == ui::TouchEvent::Ended)
        GuidanceHelper::sharedGuidanceHelper()->checkGuidanceUIAction();
}

} // namespace tilewander
