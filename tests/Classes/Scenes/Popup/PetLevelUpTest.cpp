#include "Scenes/Popup/PetLevelUpLayer.h"

#include "Classes/OnAPage.h"
#include "Rules/PetGrowth.h"
#include "config/ExpConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"

namespace tilewander {
namespace {

/// Long enough for the bar to take in the largest potion.
constexpr float feeding = 5;

class LevelUp : public OnAPage {
protected:
    void open() {
        openLevelUp(*page, pet.id);
        game.run(popupMotion);
    }

    static void give(ItemId potion, int count) { PropConfig::getByTag(potion)->setItemNum(count); }

    /// All the experience that the pet has taken in, from the start of level 1.
    int totalExp() const {
        int total = pet.getPetExpDelta();
        for (int level = 1; level < pet.getPetLevel(); ++level)
            total += ExpConfig::getByTag(level)->upgradeExp;
        return total;
    }

    PetConfig& pet = *PetConfig::getByTag(firstPetId);
};

struct Use {
    ItemId potion;
    const char* button; ///< The layout counts the potions from the largest.
    const char* then;   ///< Tapped at once, to leave the pet; or null, to watch the bar fill.
};

class Potions : public LevelUp, public testing::WithParamInterface<Use> {};

TEST_P(Potions, KeepAllTheirExperienceWhetherTheBarIsWatchedOrThePetLeft) {
    const Use& use = GetParam();
    give(use.potion, 3);
    open();
    const int before = totalExp();
    game.tap(use.button);
    if (use.then)
        game.tap(use.then);
    game.run(feeding);

    EXPECT_EQ(totalExp(), before + PropConfig::getByTag(use.potion)->effect);
    EXPECT_EQ(pet.getPetAddExp(), 0) << "nothing is left to feed";
    EXPECT_EQ(PropConfig::countOf(use.potion), 2);
}

INSTANTIATE_TEST_SUITE_P(EachPotion, Potions,
                         testing::Values(Use{ItemId::SmallPotion, "useBtn3", nullptr},
                                         Use{ItemId::MediumPotion, "useBtn2", nullptr},
                                         Use{ItemId::LargePotion, "useBtn1", nullptr},
                                         Use{ItemId::LargePotion, "useBtn1", "closeBtn"},
                                         Use{ItemId::LargePotion, "useBtn1", "youBtn"}));

TEST_F(LevelUp, StopsAtTheHighestLevelAndThenRefusesPotions) {
    pet.setPetLevel(rules::maxPetLevel - 1);
    pet.setPetExpDelta(ExpConfig::getByTag(rules::maxPetLevel - 1)->upgradeExp - 1);
    give(ItemId::LargePotion, 2);
    open();
    game.tap("useBtn1");
    game.run(feeding);
    EXPECT_EQ(pet.getPetLevel(), rules::maxPetLevel);
    EXPECT_EQ(pet.getPetExpDelta(), 0);

    game.tap("useBtn1");
    game.run(popupMotion);
    EXPECT_TRUE(game.showsText("等级已达上限。"));
    EXPECT_EQ(PropConfig::countOf(ItemId::LargePotion), 1);
}

} // namespace
} // namespace tilewander
