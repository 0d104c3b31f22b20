/*
 * Opens a tip listing a pet's skills and shifts it below the middle of the screen. `init` loads
 * the layout first, because `changeBgSize` and `showSkills` then fill and centre it; moving the
 * container comes last and leaves that centring alone.
 */
#include "Scenes/Popup/SkillDetailLayer.h"

#include "Core/Global.h"
#include "Rules/SkillsShown.h"
#include "Scenes/SkillDetailLayout.h"
#include "config/PetConfig.h"

#include <algorithm>
#include <span>

namespace tilewander {
namespace {

/// The tip stands below the middle of the screen, by less on a screen narrower than the design.
constexpr float dropOnNarrowScreen = 130;
constexpr float drop = 150;
constexpr float arrowShift = 100;

} // namespace

SkillDetailLayer* SkillDetailLayer::create(std::string_view layoutFile, int petTag) {
    auto* popup = make<SkillDetailLayer>();
    return popup->init(layoutFile, petTag) ? popup : nullptr;
}

bool SkillDetailLayer::init(std::string_view layoutFile, int petTag) {
    // Checked before anything is loaded: an unknown pet or one without skills makes `create`
    // return null.
    const PetConfig* pet = PetConfig::getByTag(petTag);
    if (!pet || pet->skills.empty())
        return false;
    initPopup(layoutFile);
    changeBgSize(*pet);
    Node& container = *getContainer();
    const float down = Global::toIns()->getDesignScale() < 1 ? dropOnNarrowScreen : drop;
    container.setPosition(container.getPosition() - Point{0, down});
    auto& arrow = *getLayout()->find("arrow_down");
    arrow.setPositionX(arrow.getPosition().x + arrowShift);
    return true;
}

void SkillDetailLayer::changeBgSize(const PetConfig& pet) {
    // The pet's level and number of skills decide the count. Anything other than 1 or 2 takes the
    // three-skill path.
    switch (rules::skillsShown(static_cast<int>(pet.skills.size()), pet.getPetLevel())) {
    case 1: oneSkillSize(pet); break;
    case 2: twoSkillSize(pet); break;
    default: threeSkillSize(pet); break;
    }
}

void SkillDetailLayer::showSkills(const PetConfig& pet, int count) {
    auto& layout = *getLayout();
    // Keeps the span within the list: asked for three skills of a pet that has two, it shows two.
    const auto shown = std::min<std::size_t>(static_cast<std::size_t>(count), pet.skills.size());
    // Must come before the centring below, which needs the final size. A tip of 400 by 300 is then
    // placed at (-200, -150).
    stackSkills(layout, std::span(pet.skills).first(shown), pet.getPetLevel(), true);
    // The popup keeps the grown tip in its middle.
    layout.setPosition(-layout.getContentSize().centre());
}

} // namespace tilewander
