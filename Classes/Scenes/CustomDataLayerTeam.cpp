/*
 * Runs the carousel of pets and the battle team beneath it. Arrows and swipes pass through
 * petMoveLeft or petMoveRight to the PetPanel, which reports back through the callbacks, and
 * dragActionEnd then shows the new pet. A tap on the carousel puts that pet on the team or takes
 * it off, and a tap on a team panel takes its pet off. team_ is the record behind it all: each
 * change goes there first, then to the panel, the power figure and the saved profile.
 */
#include "Scenes/CustomDataLayer.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/Popup/UnlockPetLayer.h"
#include "Widgets/Displays.h"
#include "Widgets/Motions.h"
#include "Widgets/Pictures.h"
#include "Widgets/Purchases.h"
#include "Widgets/SysTipLayer.h"
#include "Widgets/UIButtonHelper.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tilewander {
namespace {

// A finger that moves no further than this to either side counts as a tap.
constexpr float leastSwipe = 10;
// How long sliding_ holds back further slides and taps, in seconds.
constexpr float slideTime = 0.5f;
constexpr float arrowSway = 10;
constexpr int selectMarkZ = 100;
/// The tutorial step that waits for the player to slide to the next pet.
constexpr int slideGuidanceStep = 79;

void showToastOnScene(std::string_view text) {
    showToast(*Director::instance().getRunningScene(), text, zOrder::overlay);
}

/// Saves the pet of a team slot, counted from 1; 0 empties it.
void saveBattleSlot(int slot, int petId) {
    // Slot 1 uses the first setter and slot 3 the last. A slot outside 1 to 3 makes `at` throw
    // instead of calling a wrong setter.
    constexpr std::array setters{&UserData::setBattlePosOneTag, &UserData::setBattlePosSecondTag,
                                 &UserData::setBattlePosThirthTag};
    (UserData::getInstance()->*setters.at(static_cast<std::size_t>(slot - 1)))(petId);
}

// An id without a pet adds nothing to the team's power.
int powerOf(int petId) {
    const PetConfig* pet = PetConfig::getByTag(petId);
    return pet ? pet->getPetPower() : 0;
}

} // namespace

// Gaps are closed, so a position in the result is not a slot: a team_ of 5, 0, 7 gives 5, 7. Use
// slotOf to find the slot.
std::vector<int> CustomDataLayer::getTeam() const {
    std::vector<int> team;
    std::ranges::copy_if(team_, std::back_inserter(team), [](int petId) { return petId != 0; });
    return team;
}

int CustomDataLayer::slotOf(int petId) const {
    const auto found = std::ranges::find(team_, petId);
    // The test for 0 is needed because free slots hold 0 and would be found as if they were a pet.
    // In a team_ of 5, 0, 7 pet 7 is in slot 3.
    return petId != 0 && found != team_.end() ? static_cast<int>(found - team_.begin()) + 1 : 0;
}

ui::Widget& CustomDataLayer::teamPanel(int slot) {
    return *getLayout()->find(Lang::format("pet%dPanel", slot));
}

void CustomDataLayer::initCarousel() {
    auto& layout = *getLayout();
    wireButton(layout, "youBtn", [this] { touchRightBtnEvent(); });
    wireButton(layout, "zuoBtn", [this] { touchLeftBtnEvent(); });
    btnAction(true);
    btnAction(false);
    // The handler reads shownPet_ when it is pressed, so it offers the pet then in view. The
    // button stays unavailable until recommendStatus finds that pet locked.
    wireButton(layout, "getNowBtn", [this] { offerPet(*this, shownPet_); })->setAvailable(false);

    for (const auto* mark : {"selectBtn", "unselectBtn"})
        layout.find(mark)->setTouchEnabled(false);
    layout.find("selectBtn")->setVisible(false);
    layout.find("selectBtn")->setZOrder(selectMarkZ);
}

void CustomDataLayer::btnAction(bool right) {
    auto& arrow = *getLayout()->find<ui::Button>(right ? "youBtn" : "zuoBtn");
    // The slide itself sets the pace of browsing.
    arrow.setTouchLimit(false);
    bob(arrow, {right ? arrowSway : -arrowSway, 0});
}

// The right arrow asks for the next pet, so the pets themselves move left.
void CustomDataLayer::touchRightBtnEvent() {
    petMoveLeft();
}

void CustomDataLayer::touchLeftBtnEvent() {
    petMoveRight();
}

// A slide to the left brings the next pet in; the tutorial may allow only one direction.
void CustomDataLayer::petMoveLeft() {
    // petPanel_ is null until initPetId has run, and a slide under way must end before the next
    // one starts. Arrows and swipes both pass this gate.
    if (petPanel_ && !sliding_ && allows(getAcceptAction(), AcceptAction::SwipeLeft))
        petPanel_->touchRightBtnEvent();
}

void CustomDataLayer::petMoveRight() {
    if (petPanel_ && !sliding_ && allows(getAcceptAction(), AcceptAction::SwipeRight))
        petPanel_->touchLeftBtnEvent();
}

void CustomDataLayer::initPetArray() {
    auto& profile = *UserData::getInstance();
    // Refreshed before it is read, because battleSize_ keeps this value while the popup is open
    // and decides which slots are unlocked.
    profile.refreshBattleSize();
    battleSize_ = profile.getBattleSize();
}

void CustomDataLayer::initBattleTeam() {
    for (int slot = 1; slot <= teamSlots; ++slot) {
        auto& panel = teamPanel(slot);
        // Each panel starts shrunk to nothing and deaf to touches. refreshBattlePet wakes it and
        // lets it grow when a pet takes the slot.
        panel.setScale(0);
        panel.setTag(0);
        panel.setTouchEnabled(false);
        // With a battle size of 2, panels 1 and 2 are visible and the lock of slot 3 shows.
        panel.setVisible(slot <= battleSize_);
        panel.addTouchEventListener(
            [this, slot](ui::Widget*, ui::TouchEvent type) { touchBattlePetPanelEvent(slot, type); });
        // The first slot is always open, and has no lock.
        if (auto* lock = getLayout()->tryFind(Lang::format("lock%dPanel", slot)))
            lock->setVisible(slot > battleSize_);
    }
}

void CustomDataLayer::initPetId() {
    auto& profile = *UserData::getInstance();
    shownPet_ = profile.getCurPetTag();
    // With this flag set, the team is filled here and its first pet comes into view. Otherwise
    // initData fills the team later and the saved pet stays in view.
    if (profile.getOpenBeginLayer()) {
        // Back from a lost fight: the team that the result popup advised, or the strongest.
        if (profile.getChangeUnLockPet()) {
            log::info("================ 1");
            addBattleTeam(profile.getBattleTeam());
            // Cleared once used, so that the next opening does not take the advised team again.
            profile.setChangeUnLockPet(false);
        } else {
            addBattleTeam(profile.getBestTeam());
        }
        if (const auto team = getTeam(); !team.empty()) {
            shownPet_ = team.front();
            profile.setCurPetTag(shownPet_);
        }
    }
    // The saved id may match no pet. This has to be settled before the panel is created with it.
    if (!PetConfig::getByTag(shownPet_))
        shownPet_ = firstPetId;

    auto* holder = getLayout()->find("petPanel");
    petPanel_ = PetPanel::create(holder->getContentSize(), shownPet_, this);
    holder->addChild(petPanel_);
    holder->setTouchEnabled(true);
    holder->addTouchEventListener(
        [this](ui::Widget* sender, ui::TouchEvent type) { touchPetPanelEvent(*sender, type); });
}

void CustomDataLayer::touchPetPanelEvent(ui::Widget& sender, ui::TouchEvent type) {
    if (type != ui::TouchEvent::Ended || sliding_)
        return;
    const Touch& touch = sender.getTouch();
    // Negative for a swipe to the left: from x 300 to x 280 gives -20, which passes leastSwipe and
    // brings the next pet.
    const float swipe = touch.location.x - touch.startLocation.x;
    if (swipe < -leastSwipe)
        petMoveLeft();
    else if (swipe > leastSwipe)
        petMoveRight();
    else if (!selecting_)
        touchShownPet();
}

void CustomDataLayer::touchBattlePetPanelEvent(int slot, ui::TouchEvent type) {
    if (type == ui::TouchEvent::Ended)
        offBattle(slot);
}

// Works as a switch. The lock is tested first, then whether the pet is already on the team, so
// that a full team can still give up the pet in view. Only then does room matter.
void CustomDataLayer::touchShownPet() {
    const PetConfig* pet = PetConfig::getByTag(shownPet_);
    if (!pet)
        return;
    if (!pet->getPetLockStatus())
        showToastOnScene("宠物未开启，无法上阵");
    else if (const int slot = slotOf(shownPet_))
        offBattle(slot);
    else if (std::ssize(getTeam()) < battleSize_)
        onBattle();
    else
        showToastOnScene("上阵宠物已满");
}

// The panel calls this through both move callbacks, so arrows and swipes set the same flag. The
// tutorial hears of the slide only when the time is over.
void CustomDataLayer::slideStarted() {
    sliding_ = true;
    runAfter(slideTime, [this] {
        sliding_ = false;
        if (GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId() == slideGuidanceStep)
            Event::post(Event::doSwipeLeftAction);
    });
}

void CustomDataLayer::petActionEndCallback(int petTag, PetConfig*) {
    dragActionEnd(petTag);
}

// The one place where the pet in view changes after the popup is built. The first display, the end
// of a slide, a refresh and a purchase all come through here. An unknown id leaves the old pet in
// view.
void CustomDataLayer::dragActionEnd(int petId) {
    const PetConfig* pet = PetConfig::getByTag(petId);
    if (!pet)
        return;
    // Set before the calls below, as recommendStatus reads shownPet_ and takes no pet of its own.
    shownPet_ = petId;
    getLayout()->setTextOf("name", pet->name);
    recommendStatus();
    refreshCurPet(*pet);
    setSelectPet(slotOf(petId) != 0);
}

void CustomDataLayer::refreshCurPet(const PetConfig& pet) {
    setCurPetContri(pet);
    switchPetStar(pet);
    switchPetValue(pet);
}

void CustomDataLayer::setCurPetContri(const PetConfig& pet) {
    showAttackType(*getLayout(), pet.attackType);
}

void CustomDataLayer::switchPetStar(const PetConfig& pet) {
    popStageStars(*getLayout(), "star5_%d", pet.getPetStage());
}

void CustomDataLayer::switchPetValue(const PetConfig& pet) {
    getLayout()->setTextOf("levelLabel", pet.getPetLevel());
}

void CustomDataLayer::recommendStatus() {
    // An id without a pet counts as not locked, which hides the lock and leaves the button
    // unavailable.
    const PetConfig* pet = PetConfig::getByTag(shownPet_);
    const bool locked = pet && !pet->getPetLockStatus();
    auto& layout = *getLayout();
    layout.find("getNowBtn")->setAvailable(locked);
    if (locked)
        stamp(*layout.find("lock"));
    else
        layout.setVisibleOf("lock", false);
}

void CustomDataLayer::setSelectPet(bool onTeam) {
    auto& mark = *getLayout()->find("selectBtn");
    // A bounce from an earlier call may still be running and would work against the new scale.
    mark.stopAllActions();
    mark.setVisible(onTeam);
    if (onTeam) {
        mark.setScale(0);
        mark.runAction(elasticOut(scaleTo(0.5f, 1), 0.5f));
    }
    // This mark stays visible in both cases. selectBtn has the higher z order from initCarousel.
    getLayout()->setVisibleOf("unselectBtn", true);
}

// Replaces the whole team, packs the pets from slot 1 on and saves the result.
void CustomDataLayer::addBattleTeam(const std::vector<int>& petIds) {
    // Cleared first, so that slotOf finds only pets of the new list when it looks for duplicates.
    team_.fill(0);
    for (int slot = 1; const int petId : petIds) {
        const PetConfig* pet = PetConfig::getByTag(petId);
        // Unknown pets, repeats and those past the third slot are skipped without using up a slot:
        // 7, 7, 9 puts pet 7 in slot 1 and pet 9 in slot 2.
        if (!pet || slot > teamSlots || slotOf(petId))
            continue;
        log::info("{}", Lang::format("team[%d]================ %d", slot, petId));
        // The id goes in before the panel is refreshed, because the panel's animation asks slotOf
        // whether the pet in view is on the team.
        team_[slot - 1] = petId;
        refreshBattlePet(slot++, *pet);
    }
    refreshOweFightPower();
    UserData::getInstance()->refreshBattleTeam(getTeam());
    log::info("================ 2");
}

void CustomDataLayer::onBattle() {
    // Looks only at the first battleSize_ slots, so a pet never lands in a locked one. battleSize_
    // must not exceed teamSlots, or the search would leave the array.
    const auto free = std::ranges::find(team_.begin(), team_.begin() + battleSize_, 0);
    const PetConfig* pet = PetConfig::getByTag(shownPet_);
    if (free == team_.begin() + battleSize_ || !pet)
        return;
    *free = shownPet_;
    const int slot = static_cast<int>(free - team_.begin()) + 1;
    refreshBattlePet(slot, *pet);
    refreshOweFightPower();
    saveBattleSlot(slot, shownPet_);
}

void CustomDataLayer::offBattle(int slot) {
    const int petId = team_.at(slot - 1);
    if (petId == 0)
        return;
    auto& panel = teamPanel(slot);
    // Goes deaf at once, so that a second tap on the shrinking panel does nothing.
    panel.setTouchEnabled(false);
    // The slot is left free and the other pets keep theirs; onBattle fills the first free one next
    // time.
    team_[slot - 1] = 0;
    panel.setTag(0);
    // Must be set before selectPetFadeAction, which compares it with the pet in view to decide
    // whether the selection mark goes.
    removedPetTag_ = petId;
    refreshOweFightPower();
    selectPetFadeAction(panel, false);
    saveBattleSlot(slot, 0);
}

void CustomDataLayer::refreshBattlePet(int slot, const PetConfig& pet) {
    auto& panel = teamPanel(slot);
    panel.setTouchEnabled(true);
    panel.setTag(pet.id);
    showBattlePet(slot, pet);
    selectPetFadeAction(panel, true);
}

void CustomDataLayer::showBattlePet(int slot, const PetConfig& pet) {
    auto& layout = *getLayout();
    layout.setPictureOf(Lang::format("pet%d", slot), Lang::format("img_pet%d.png", pet.res));
    layout.setTextOf(Lang::format("pet%dLevel", slot), Lang::format("%d级", pet.getPetLevel()));
    // Goes through the stars up to the highest stage, so that those left over from the slot's
    // former pet are hidden.
    for (int star = 1; star <= rules::maxPetStage; ++star) {
        const auto name = Lang::format("pet%d_star%d", slot, star);
        layout.setVisibleOf(name, star <= pet.getPetStage());
        layout.setPictureOf(name, stageStarPicture(pet.getPetStage()));
    }
    layout.setPictureOf(Lang::format("pet%dType", slot), attackTypePicture(pet.attackType));
}

void CustomDataLayer::selectPetFadeAction(ui::Widget& panel, bool in) {
    selecting_ = true;
    panel.stopAllActions();
    if (in) {
        playSound("PAGE");
        panel.runAction(elasticOut(scaleTo(0.5f, 1), 0.5f));
        // A pet coming in may be the one in view or another, so the mark is worked out anew. On
        // the way out it is only hidden, and only if the pet in view was the one removed.
        setSelectPet(slotOf(shownPet_) != 0);
    } else {
        playSound("BUTTONCLOSE");
        panel.runAction(elasticOut(scaleTo(0.1f, 0), 0.1f));
        if (removedPetTag_ == shownPet_)
            getLayout()->setVisibleOf("selectBtn", false);
    }
    runAfter(0.5f, [this] { selecting_ = false; });
}

void CustomDataLayer::refreshOweFightPower() {
    const auto team = getTeam();
    // Powers of 120 and 80 show as 200, and an empty team shows 0.
    const int power = std::transform_reduce(team.begin(), team.end(), 0, std::plus{}, powerOf);
    getLayout()->setTextOf("petFightPower", power);
}

void CustomDataLayer::refreshTeam() {
    auto team = getTeam();
    // Adds the pet in view if there is room and it is not on the team yet. getTeam closes gaps, so
    // pets may change slots: with room for three, 5, 0, 7 and pet 9 become 5, 7, 9.
    if (std::ssize(team) < UserData::getInstance()->getBattleSize() && !slotOf(shownPet_)) {
        team.push_back(shownPet_);
        addBattleTeam(team);
    }
}

void CustomDataLayer::refreshPetContri() {
    dragActionEnd(shownPet_);
    for (int slot = 1; slot <= teamSlots; ++slot) {
        // Redraws the panels through showBattlePet and not refreshBattlePet, so that fresh levels
        // and stars appear without sound or bounce.
        if (const PetConfig* pet = PetConfig::getByTag(team_[slot - 1]))
            showBattlePet(slot, *pet);
    }
    refreshOweFightPower();
    constexpr int levelUpCelebrationTag = 500;
    removeChildByTag(levelUpCelebrationTag);
}

void CustomDataLayer::payUnlockPetSuccess(int petId) {
    // The pet is credited first, as the steps below read its lock again.
    creditBoughtPet(*this, petId);
    if (auto* pieces = PropConfig::getByTag(pieceOf(petId)))
        pieces->setItemNum(pieces->getItemNum());
    // Makes the bought pet the one in view, which is the pet that refreshTeam then tries to add.
    dragActionEnd(petId);
    Event::post(Event::refreshPieceProBar);
    refreshTeam();
}

} // namespace tilewander
