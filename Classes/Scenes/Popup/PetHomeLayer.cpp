/*
 * Shows one pet in full, with its stats, stage, skills, pieces and description, and leads to its
 * upgrades or, while it is locked, to ways of getting it. The end of a slide and the events for
 * changed pets or materials go through refreshCurPetEvent, which redraws the selected pet and sets
 * the stat bars gliding. A redraw may also bring on an animated figure that speaks a line.
 * leavePet hides that figure and halts the bars until the next refresh starts them again.
 */
#include "Scenes/Popup/PetHomeLayer.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/Popup/EvenLines.h"
#include "Scenes/Popup/GetWayLayer.h"
#include "Scenes/Popup/PetHomeBars.h"
#include "Scenes/Popup/PetLevelUpLayer.h"
#include "Scenes/Popup/PetStageUpLayer.h"
#include "Widgets/Displays.h"
#include "Widgets/Effect.h"
#include "Widgets/Speech.h"
#include "Widgets/UIButtonHelper.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/StrawManConfig.h"
#include "engine/action/Actions.h"
#include "engine/ui/Label.h"

namespace tilewander {
namespace {

constexpr std::string_view npcFile = "jiaren.ExportJson";
constexpr int bubbleTag = 1001;
/// From the popup's middle.
constexpr Point npcPlace{180, 150};
constexpr int npcZ = 6;
constexpr int lockedPetLines = 0;
constexpr int ownPetLines = 2;
/// The size of the description's box and letters in the layout.
constexpr float descriptionWidth = 500;
constexpr float descriptionFont = 18;

std::string_view nameOf(AttackType type) {
    // Values below Rock count as rock too, and whatever is neither rock nor scissors reads as
    // paper.
    if (type <= AttackType::Rock)
        return "石头";
    return type == AttackType::Scissors ? "剪刀" : "布";
}

} // namespace

PetHomeLayer::PetHomeLayer() {
    Event::add(this, &PetHomeLayer::refreshCurPetEvent, Event::refreshPetContri);
    // Pieces bought in the shop may unlock the pet, which must then no longer be for sale.
    Event::add(this, &PetHomeLayer::refreshCurPetEvent, Event::refreshMaterial);
    Event::add(this, &PetHomeLayer::refreshPoint, Event::showBtnInPetHomePoint);
    ArmatureCache::instance().addFile(npcFile);
    loadSpeechBubble();
}

PetHomeLayer::~PetHomeLayer() {
    ArmatureCache::instance().removeFile(npcFile);
}

void PetHomeLayer::initPopup(std::string_view layoutFile, int petId) {
    // Must come before initPetPanel, which creates the carousel with this pet.
    setSelectTag(petId);
    PopupBaseLayer::initPopup(layoutFile);
    auto& layout = *getLayout();
    // In the layout, over the cover of a locked pet but under the pet's name, which it would hide.
    npcArmature_ = Effect("jiaren", layout, npcZ).at(layout.getContentSize().centre() + npcPlace).get();
    npcArmature_->setVisible(false);

    wireButton(layout, "upgradeLevelBtn", [this] { touchUpgradeLvEvent(); });
    wireButton(layout, "upgardeStageBtn", [this] { touchUpgradeStageEvent(); });
    wireButton(layout, "getWayBtn", [this] { showGetWay(*this, getSelectedPet().pieceId); });
    sellLockedPets(Event::unlockPetPaySuccess);
    initSkillButtons();

    initPetPanel("petPanel");
    // The bars take a reference to the carousel, so initPetPanel has to run first. The refresh at
    // the end in turn needs both the bars and the figure.
    bars_ = make<PetHomeBars>(layout, getPetPanel());
    addChild(bars_);
    refreshCurPetEvent();
}

void PetHomeLayer::petActionEndCallback(int, PetConfig*) {
    refreshCurPetEvent();
}

void PetHomeLayer::leavePet() {
    npcArmature_->setVisible(false);
    npcArmature_->stop();
    // Taken away at once, so that a line meant for one pet does not hang over the next.
    npcArmature_->removeChildByTag(bubbleTag);
    bars_->pauseBar();
}

void PetHomeLayer::refreshCurPetEvent() {
    refreshCurPet(getSelectedPet());
    bars_->refreshProBar();
}

// Also reached straight from payUnlockPetSuccess in the base. Experience and pieces then refill,
// but the stat bars are not started, as only refreshCurPetEvent does that.
void PetHomeLayer::refreshCurPet(PetConfig& pet) {
    PetCarouselLayer::refreshCurPet(pet);
    popStageStars(*getLayout(), "star5_%d", pet.getPetStage());
    setCurPetChip(pet);
    switchPetValue(pet);
    switchSkillIcon(pet);
    refreshPoint();
    bars_->refillProgress();

    // For a locked pet the figure appears at each refresh. For an unlocked one it appears once,
    // after which the pet's own mark keeps it away.
    if (!pet.getPetLockStatus()) {
        showUnlockAni();
    } else if (!pet.getUnlockAniStatus()) {
        showUnlockAni();
        pet.setUnlockAniStatus(true);
    }
}

void PetHomeLayer::switchPetValue(const PetConfig& pet) {
    auto& layout = *getLayout();
    layout.setTextOf("hpLabel", pet.getPetHp());
    layout.setTextOf("attackLabel", pet.getPetAttack());
    layout.setTextOf("defenceLabel", pet.getPetDefence());
    layout.setTextOf("levelLabel_0", Lang::format(" 等级:%d", pet.getPetLevel()));
    layout.setTextOf("magicdefenceLabel", pet.getPetStage());
    layout.setTextOf("levelLabel", Lang::format(" 属性:%s", nameOf(pet.attackType)));
    showAttackType(layout, pet.attackType, "_0");
    layout.setTextOf("expLabel", Lang::format("%d/%d", pet.getPetExpDelta(), pet.getUpgradeExp()));
    showInEvenLines(*layout.find<ui::Label>("des"), pet.des, descriptionFont, descriptionWidth);
    // The cover holds the two buttons that lead to the pet, and keeps touches from the upgrades below it.
    const bool locked = !pet.getPetLockStatus();
    layout.find("lockImage")->setAvailable(locked);
    for (const auto* button : {"getWayBtn", "getNowBtn"})
        layout.find(button)->setTouchEnabled(locked);
}

// The icon and the count each stand in two places, which must agree. With 12 pieces held and 30
// wanted, both labels read 12/30.
void PetHomeLayer::setCurPetChip(const PetConfig& pet) {
    auto& layout = *getLayout();
    for (const auto* icon : {"pieceIcon1", "pieceIcon2"})
        showIcon(layout, icon, Lang::format("img_%d.png", pet.id), 64);
    for (const auto* label : {"pieceLabel", "pieceNum"})
        layout.setTextOf(label,
                         Lang::format("%d/%d", PropConfig::countOf(pet.pieceId), pet.getPiecesWanted()));
}

// Also runs alone on its own event, so it fetches the pet itself. A locked pet shows no points,
// whatever its upgrades would allow.
void PetHomeLayer::refreshPoint() {
    auto& layout = *getLayout();
    const PetConfig& pet = getSelectedPet();
    const bool unlocked = pet.getPetLockStatus();
    layout.setVisibleOf("upgradeLevelPoint", unlocked && pet.isCanUpLevel());
    layout.setVisibleOf("upgradeStagePoint", unlocked && pet.isCanUpStage());
    for (int slot = 1; slot <= rules::skillSlots; ++slot)
        layout.setVisibleOf(Lang::format("skill%dPoint", slot), unlocked && pet.isCanUpSkill(slot));
}

void PetHomeLayer::touchUpgradeLvEvent() {
    // The new popup goes on the parent, beside this one and not inside it. The tutorial is told
    // afterwards, when the popup has been opened.
    openLevelUp(*getParent(), getSelectTag());
    GuidanceHelper::sharedGuidanceHelper()->checkGuidanceUIAction();
}

void PetHomeLayer::touchUpgradeStageEvent() {
    openStageUp(*getParent(), getSelectTag());
    GuidanceHelper::sharedGuidanceHelper()->checkGuidanceUIAction();
}

// Plays the entrance, lets the speech start at the frame event "5", and then loops the idle
// movement.
void PetHomeLayer::showUnlockAni() {
    // An earlier bubble may still be there when refreshes follow closely; without this, two would
    // lie on top of each other.
    npcArmature_->removeChildByTag(bubbleTag);
    npcArmature_->setVisible(true);
    Effect(*npcArmature_).play("chuxian").onFrame("5", [this] { showDuiBaiFrame(); }).then([this] {
        Effect(*npcArmature_).play("daiji", Armature::Loop::Forever);
    });
}

void PetHomeLayer::showDuiBaiFrame() {
    // Read when the frame event fires, so the line suits the pet selected at that moment.
    const int lines = getSelectedPet().getPetLockStatus() ? ownPetLines : lockedPetLines;
    Armature* bubble =
        createSpeechBubble(StrawManConfig::getRandomDialogue(lines), {.fontSize = 24, .position = {-10, 14}});
    bubble->setAnchorPoint(centred);
    bubble->setPosition({-120, 50});
    bubble->setSpeedScale(2);
    bubble->setMovementHandler([](Armature& self, MovementEvent event, const std::string&) {
        // Once its movement is complete, the bubble stays for a second, fades for half a second
        // and removes itself.
        if (event == MovementEvent::Complete)
            self.runAction(sequence(delay(1), fadeOut(0.5f), removeSelf()));
    });
    // The tag lets leavePet and showUnlockAni remove the bubble before its time is up.
    npcArmature_->addChild(bubble, 1, bubbleTag);
}

} // namespace tilewander
