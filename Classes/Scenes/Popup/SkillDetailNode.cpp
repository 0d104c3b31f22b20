/*
 * Builds a card of a pet's opened skills as a plain node that takes on the card's size, and
 * empties itself when it leaves the scene.
 */
#include "Scenes/Popup/SkillDetailNode.h"

#include "Rules/SkillsShown.h"
#include "Scenes/SkillDetailLayout.h"
#include "config/PetConfig.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace tilewander {

SkillDetailNode* SkillDetailNode::create(const PetConfig& pet) {
    auto* node = make<SkillDetailNode>();
    return node->init(pet) ? node : nullptr;
}

bool SkillDetailNode::init(const PetConfig& pet) {
    auto* tip = ui::Layout::load("skill.json");
    if (!tip)
        return false;
    // Always three entries, so the pet's level alone decides how many are shown.
    const std::vector<SkillId> skills{pet.skill1, pet.skill2, pet.skill3};
    const int level = pet.getPetLevel();
    const auto shown = static_cast<std::size_t>(rules::skillsShown(static_cast<int>(skills.size()), level));
    stackSkills(*tip, std::span(skills).first(shown), level, true);
    // Copied after stacking, which can change the card's height.
    setContentSize(tip->getContentSize());
    addChild(tip);
    return true;
}

void SkillDetailNode::onExit() {
    Node::onExit();
    // The card is built in `init` alone, so a node that has left the scene can't be shown again
    // with its content; create a new one.
    removeAllChildren();
    ui::Layout::purgeCache();
}

} // namespace tilewander
