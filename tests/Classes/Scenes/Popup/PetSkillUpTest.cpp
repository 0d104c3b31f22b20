#include "Scenes/Popup/PetSkillUpLayer.h"

#include "Classes/OnAPage.h"
#include "config/PetConfig.h"
#include "support/FaultLog.h"

namespace tilewander {
namespace {

class SkillTraining : public OnAPage {};

TEST_F(SkillTraining, ASlotWithoutASkillOpensNothingToTrainAndSaysSo) {
    // The pet's table asserts on the slot, and the popup on the skill that it did not get.
    const ExpectFault badSlot("index must be bigger than 0");
    const ExpectFault badSlotAt("getPetSkill");
    const ExpectFault noSkill("no such skill");
    const ExpectFault noSkillAt("PetSkillUpLayer::initPopup");
    const PetConfig& pet = *PetConfig::getByTag(firstPetId);
    const int coins = profile.getCoin();
    openSkillUp(*page, pet, 0);
    game.run(popupMotion);
    Event::post(Event::refreshMaterial);
    game.run(0.5f);
    EXPECT_EQ(profile.getCoin(), coins);
}

} // namespace
} // namespace tilewander
