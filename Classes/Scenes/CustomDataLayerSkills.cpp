/*
 * Shows an enemy's skills while its picture is pressed and opens the skill popup of the pet in
 * view, with the fixed tag of SkillDetailLayout as the only record of what is showing.
 */
#include "Scenes/CustomDataLayer.h"

#include "Core/MusicEngine.h"
#include "Scenes/Popup/SkillDetailLayer.h"
#include "Scenes/SkillDetailLayout.h"
#include "config/MonsterConfig.h"

namespace tilewander {

// The skills show while the finger is down. The picture's z order is its enemy slot.
void CustomDataLayer::touchMonsterEvent(ui::Widget& icon, ui::TouchEvent type) {
    if (type == ui::TouchEvent::Began) {
        playSound("BUTTON");
        // Clears an earlier display first, so that pressing a second picture while the first is
        // still held leaves one display at most.
        hideMonsterSkills();
        const MonsterConfig* monster = MonsterConfig::getByTag(icon.getTag());
        if (!monster || monster->skills.empty())
            return;
        if (auto* detail = SkillDetailLayout::create(monster, getLayout(), &icon))
            detail->setArrowUpPos(icon.getZOrder());
    } else if (type == ui::TouchEvent::Ended || type == ui::TouchEvent::Cancelled) {
        hideMonsterSkills();
    }
}

void CustomDataLayer::hideMonsterSkills() {
    // The loop removes every display with the tag and does nothing when there is none, so both
    // touch phases can call it freely.
    while (getLayout()->getChildByTag<SkillDetailLayout>(SkillDetailLayout::tag))
        getLayout()->removeChildByTag(SkillDetailLayout::tag);
}

void CustomDataLayer::touchPetEvent() {
    if (auto* detail = SkillDetailLayer::create("skill.json", shownPet_))
        addChild(detail, zOrder::popup);
}

} // namespace tilewander
