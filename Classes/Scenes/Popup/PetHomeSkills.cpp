/*
 * Fills the skill slots of the pet popup and tells a tap on a slot from a hold. switchSkillIcon
 * redraws the slots for a pet, and initSkillButtons sends the touches of each slot to
 * touchUpgradeSkillEvent. A touch starts a timer that brings up a tip; letting go stops the timer,
 * removes the tip and, if no tip had appeared, opens the training popup. The touched slot and the
 * tip are kept as members because the timer calls showSkillTips without arguments.
 */
#include "Scenes/Popup/PetHomeLayer.h"

#include "Core/Lang.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/Popup/PetSkillUpLayer.h"
#include "Widgets/Displays.h"
#include "Widgets/Pictures.h"
#include "config/PetConfig.h"
#include "config/SkillConfig.h"

namespace tilewander {
namespace {

constexpr int skillPictureTag = 100;
constexpr float holdTime = 0.3f;

/// Null for a slot that the pet lacks.
const SkillConfig* skillIn(const PetConfig& pet, int slot) {
    return SkillConfig::getByTag(pet.getPetSkill(slot));
}

// A slot without a skill counts as closed, whatever the pet's stage.
bool isOpen(const PetConfig& pet, int slot) {
    return skillIn(pet, slot) && rules::isSkillSlotOpen(slot, pet.getPetStage());
}

// The text depends on the slot alone, so it has to be kept in step with rules::isSkillSlotOpen.
std::string_view whenItOpens(int slot) {
    return slot == 2 ? "3星开启" : "4星开启";
}

} // namespace

ui::Button* PetHomeLayer::skillButton(int slot) const {
    return getLayout()->find<ui::Button>(Lang::format("skillBtn%02d", slot));
}

void PetHomeLayer::initSkillButtons() {
    for (int slot = 1; slot <= rules::skillSlots; ++slot) {
        skillButton(slot)->addTouchEventListener(
            [this, slot](ui::Widget*, ui::TouchEvent type) { touchUpgradeSkillEvent(slot, type); });
    }
}

void PetHomeLayer::switchSkillIcon(const PetConfig& pet) {
    int openSkills = 0;
    for (int slot = 1; slot <= rules::skillSlots; ++slot) {
        showSkill(pet, slot);
        openSkills += isOpen(pet, slot) ? 1 : 0;
    }
    getLayout()->setTextOf("yikaiqijineng",
                           Lang::format("已开启技能（%d/%d）", openSkills, pet.skills.size()));
}

void PetHomeLayer::showSkill(const PetConfig& pet, int slot) {
    auto& layout = *getLayout();
    const auto named = [slot](std::string_view pattern) { return Lang::format(pattern, slot); };
    const SkillConfig* skill = skillIn(pet, slot);
    const bool open = isOpen(pet, slot);

    auto* button = skillButton(slot);
    button->setTouchEnabled(skill);
    // A slot is redrawn for one pet after another, so without this the pictures would pile up on
    // the button.
    button->removeChildByTag(skillPictureTag);
    if (slot > 1)
        layout.setVisibleOf(named("lock%d"), skill && !open);
    for (const auto* pattern : {"skill%dName", "skill%dLevelBg", "lockSkill%d", "lockSkill%dLable"})
        layout.setVisibleOf(named(pattern), skill);
    // By now the slot's widgets are hidden and its button takes no touches, so the old texts may
    // stay in them.
    if (!skill)
        return;

    auto* picture = ui::ImageView::create(skillPicture(skill->id));
    picture->scaleToWidth(button->getContentSize().width);
    button->addChild(picture, -1, skillPictureTag);
    layout.setTextOf(named("skill%dName"), skill->name);
    layout.setTextOf(named("skill%dLevel"),
                     open ? Lang::format("%d级", skill->getLevel()) : std::string(whenItOpens(slot)));
    layout.setPictureOf(named("lockSkill%d"), skillPicture(skill->id));
    layout.setTextOf(named("lockSkill%dLable"), skill->getContext(pet.getPetLevel(), true));
}

void PetHomeLayer::touchUpgradeSkillEvent(int slot, ui::TouchEvent type) {
    touchedSkillSlot_ = slot;
    if (type == ui::TouchEvent::Began && !skillTip_)
        scheduleOnce(&PetHomeLayer::showSkillTips, holdTime);
    if (type != ui::TouchEvent::Ended && type != ui::TouchEvent::Cancelled)
        return;

    // This must be read before hideSkillTips clears skillTip_, or a long hold would count as a
    // tap. Released after 0.1 s, the touch finds no tip and opens the training popup; released
    // after 0.5 s, it finds the tip and only removes it.
    const bool tapped = type == ui::TouchEvent::Ended && !skillTip_;
    hideSkillTips();
    if (tapped && isOpen(getSelectedPet(), slot)) {
        openSkillUp(*getParent(), getSelectedPet(), slot);
        GuidanceHelper::sharedGuidanceHelper()->checkGuidanceUIAction();
    }
}

void PetHomeLayer::showSkillTips() {
    const int slot = touchedSkillSlot_;
    const PetConfig& pet = getSelectedPet();
    const SkillConfig* skill = skillIn(pet, slot);
    if (!skill)
        return;

    auto* tip = ui::Layout::load("skill.json");
    skillTip_ = tip;
    getUiLayer()->addChild(tip);
    // The tip of the last slot is shifted 200 further left than the others, and its arrow is moved
    // to match.
    const bool atRightEdge = slot == rules::skillSlots;
    tip->setAnchorPoint({0.2f, 0});
    tip->setPosition(getUiLayer()->convertToNodeSpace(skillButton(slot)->getWorldPosition()) +
                     Point{atRightEdge ? -190.f : 10.f, 33});
    if (atRightEdge)
        tip->find("arrow_down")->setPositionX(120);

    showIcon(*tip, "skill_icon", skillPicture(skill->id), 84);
    std::string text = skill->getContext(pet.getPetLevel(), true);
    if (!isOpen(pet, slot))
        text += Lang::format("（%s）", whenItOpens(slot));
    tip->setTextOf("skillDesc", text);
}

void PetHomeLayer::hideSkillTips() {
    // Without this, a tip still waiting for its 0.3 s would appear after the finger is gone.
    unschedule(&PetHomeLayer::showSkillTips);
    if (skillTip_)
        skillTip_->removeFromParent();
    skillTip_ = nullptr;
}

} // namespace tilewander
