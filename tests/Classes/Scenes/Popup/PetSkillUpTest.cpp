/*
 * Trains a pet's skill through its popup and checks that coins and materials are taken only when
 * the skill rises. One test opens the popup on a slot that has no skill; the others set the pet's
 * level, the skill's level, coins and materials from a Training and tap the upgrade button once.
 */
#include "Scenes/Popup/PetSkillUpLayer.h"

#include "Classes/OnAPage.h"
#include "Scenes/Popup/GetWayLayer.h"
#include "Widgets/TipLayer.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/SkillConfig.h"
#include "support/FaultLog.h"

namespace tilewander {
namespace {

class SkillTraining : public OnAPage {};

TEST_F(SkillTraining, ASlotWithoutASkillOpensNothingToTrainAndSaysSo) {
    // The pet's table asserts on the slot, and the popup on the skill that it did not get.
    const ExpectFault badSlot("index must be bigger than 0");
    // The expected faults are announced before the popup opens, since opening it is what raises
    // them.
    const ExpectFault badSlotAt("getPetSkill");
    const ExpectFault noSkill("no such skill");
    const ExpectFault noSkillAt("PetSkillUpLayer::initPopup");
    const PetConfig& pet = *PetConfig::getByTag(firstPetId);
    const int coins = profile.getCoin();
    // Slots count from 1, so 0 names none.
    openSkillUp(*page, pet, 0);
    game.run(popupMotion);
    // Posted after the failed opening to show that a refresh without a skill takes no coins
    // either.
    Event::post(Event::refreshMaterial);
    game.run(0.5f);
    EXPECT_EQ(profile.getCoin(), coins);
}

// What the tap leads to. The checks at the end of the test compare against each value in turn, so
// an outcome that belongs to another case fails as well.
enum class Answer { Rises, TooLowAPet, WhereToGet, CoinsForDiamonds };

struct Training {
    int petLevel;
    int skillLevel;
    int coins;
    int materials;
    Answer answer;
};

class SkillUpgrade : public SkillTraining, public testing::WithParamInterface<Training> {};

TEST_P(SkillUpgrade, TakesItsPriceOnlyWhenThePetTheMaterialsAndTheCoinsAllow) {
    const Training& test = GetParam();
    PetConfig& pet = *PetConfig::getByTag(firstPetId);
    pet.setPetLevel(test.petLevel);
    SkillConfig& skill = *SkillConfig::getByTag(pet.getPetSkill(1));
    skill.setLevel(test.skillLevel);
    profile.setCoin(test.coins);
    PropConfig::getByTag(skill.propId)->setItemNum(test.materials);
    openSkillUp(*page, pet, 1);
    game.run(popupMotion);
    EXPECT_EQ(game.tryFind("item_panel_1") != nullptr, test.skillLevel > 1)
        << "the first level takes no material";

    game.tap("upgradeBtn");
    game.run(popupMotion);
    const bool rose = test.answer == Answer::Rises;
    EXPECT_EQ(skill.getLevel(), test.skillLevel + (rose ? 1 : 0));
    // The price grows with the level before the rise: from level 2 it is 300 * 2 = 600 coins and 5
    // * (2 - 1) = 5 materials, while level 1 costs 300 coins and no material. A refused upgrade
    // must leave both amounts untouched.
    EXPECT_EQ(profile.getCoin(), test.coins - (rose ? 300 * test.skillLevel : 0));
    EXPECT_EQ(PropConfig::countOf(skill.propId), test.materials - (rose ? 5 * (test.skillLevel - 1) : 0));
    EXPECT_EQ(game.showsText("宠物达到10级可升级"), test.answer == Answer::TooLowAPet);
    EXPECT_EQ(game.tryFind<GetWayLayer>() != nullptr, test.answer == Answer::WhereToGet);
    EXPECT_EQ(game.tryFind<TipLayer>() != nullptr, test.answer == Answer::CoinsForDiamonds);
}

// The second case has exactly what a rise from level 2 needs. Each of the three after it falls
// short by one in a single value: pet level 9, 4 materials or 599 coins. That pins every limit and
// shows which refusal belongs to it.
INSTANTIATE_TEST_SUITE_P(Cases, SkillUpgrade,
                         testing::Values(Training{5, 1, 300, 0, Answer::Rises},
                                         Training{10, 2, 600, 5, Answer::Rises},
                                         Training{9, 2, 600, 5, Answer::TooLowAPet},
                                         Training{10, 2, 600, 4, Answer::WhereToGet},
                                         Training{10, 2, 599, 5, Answer::CoinsForDiamonds}));

} // namespace
} // namespace tilewander
