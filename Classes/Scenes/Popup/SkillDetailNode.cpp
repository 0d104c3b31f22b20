#include "Scenes/Popup/SkillDetailNode.h"

#include "Scenes/SkillDetailLayout.h"
#include "config/PetConfig.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace tilewander {
namespace {

// A pet comes to its second skill at this level and to its third at the next.
constexpr int secondSkillLevel = 20;
constexpr int thirdSkillLevel = 40;

int skillsAtLevel(int level) {
    return level < secondSkillLevel ? 1 : level < thirdSkillLevel ? 2 : 3;
}

} // namespace

SkillDetailNode* SkillDetailNode::create(const PetConfig& pet) {
    auto* node = make<SkillDetailNode>();
    return node->init(pet) ? node : nullptr;
}

bool SkillDetailNode::init(const PetConfig& pet) {
    auto* tip = ui::Layout::load("skill.json");
    if (!tip)
        return false;
    const std::vector<SkillId> skills{pet.skill1, pet.skill2, pet.skill3};
    const int level = pet.getPetLevel();
    stackSkills(*tip, std::span(skills).first(static_cast<std::size_t>(skillsAtLevel(level))), level, true);
    setContentSize(tip->getContentSize());
    addChild(tip);
    return true;
}

void SkillDetailNode::onExit() {
    Node::onExit();
    removeAllChildren();
    ui::Layout::purgeCache();
}

} // namespace tilewander
