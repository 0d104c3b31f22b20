/*
 * Receives the rewards of main tasks through their popup and compares the profile before and
 * after. openOn() puts the profile on a task, marks it achieved and only then opens the popup.
 * Amounts are read before the tap, so the checks don't depend on what a new profile holds.
 */
#include "Scenes/Popup/MainTaskLayer.h"

#include "Classes/OnAPage.h"
#include "config/MainTaskConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"

namespace tilewander {
namespace {

/// Long enough for the rewards to fly to the bag and the next task to come.
constexpr float receiving = 3;

class MainTasks : public OnAPage {
protected:
    MainTaskLayer* openOn(int taskId) {
        profile.setMainTaskId(taskId);
        // Only this task is marked. After receiving task 6, task 7 is therefore still open and
        // shows goBtn instead of reciveBtn.
        MainTaskConfig::getByTag(taskId)->setAchieve(true);
        auto* popup = openPopup<MainTaskLayer>(*page, PopupTag::mainTask, "mainMisson.json");
        game.run(popupMotion);
        return popup;
    }
};

TEST_F(MainTasks, ReceivingCreditsTheRewardsOnceAndMovesOnToTheNextTask) {
    // Diamonds, ten pieces of pet 4 and five medium potions, and no coins.
    constexpr int task = 6;
    const int diamonds = profile.getDiamond();
    openOn(task);
    game.tap("reciveBtn");
    game.run(receiving);

    EXPECT_EQ(profile.getDiamond(), diamonds + 20);
    EXPECT_TRUE(PetConfig::getByTag(4)->getPetLockStatus()) << "its ten pieces unlock the pet";
    EXPECT_EQ(PropConfig::countOf(ItemId::MediumPotion), 5);
    EXPECT_TRUE(MainTaskConfig::getByTag(task)->getFinish());
    EXPECT_EQ(profile.getMainTaskId(), task + 1);
    EXPECT_TRUE(game.tryFind<MainTaskLayer>());
    EXPECT_FALSE(game.tryFind("reciveBtn")) << "the next task is still to be done";
    EXPECT_TRUE(game.tryFind("goBtn"));
}

TEST_F(MainTasks, ReceivingTheLastTaskCreditsItAndCloses) {
    // The number of tasks serves as the tag of the last one, which holds while the tags run from 1
    // without gaps.
    const int last = static_cast<int>(MainTaskConfig::all().size());
    const int coins = profile.getCoin();
    openOn(last);
    game.tap("reciveBtn");
    game.run(receiving);

    EXPECT_EQ(profile.getCoin(), coins + MainTaskConfig::getByTag(last)->coinNum);
    EXPECT_TRUE(MainTaskConfig::getByTag(last)->getFinish());
    EXPECT_FALSE(game.tryFind<MainTaskLayer>());
}

} // namespace
} // namespace tilewander
