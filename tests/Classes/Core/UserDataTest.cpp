/*
 * Checks the player's saved profile and the models that hang on it: stamina, honours, pets, teams,
 * the shop and tasks. Tests write small tables where they need their own, launch the profile,
 * change it through its setters, and look at the values and the events that were heard. Since the
 * profile and the models are singletons, a test of saving plays its first part in another process,
 * so that only the store carries anything over.
 */
#include "Core/UserData.h"
#include "Classes/config/SmallTables.h"
#include "Core/HonorModel.h"
#include "Core/PiecesModel.h"
#include "Core/RewardItemModel.h"
#include "Core/TaskModel.h"
#include "config/HonorConfig.h"
#include "config/MainTaskConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/ShopConfig.h"
#include "config/TaskConfig.h"
#include "engine/base/Scheduler.h"
#include "engine/storage/Store.h"

using namespace tilewander;

namespace {

class Profile : public SmallTables {
protected:
    // Reads the profile into the one instance there is, so a second call in a test acts as a new
    // launch on whatever that process still holds.
    static UserData& launch() {
        UserData::getInstance()->readData();
        return *UserData::getInstance();
    }

    /// Plays in another process, then launches this one on the profile that it left.
    UserData& relaunchAfter(void (*play)(UserData&)) {
        // Runs in the child process of EXPECT_EXIT. What `play` changes in the singletons is lost
        // with that process, and only the closed store remains for this one to open.
        const auto earlierRun = [&] {
            // open() returns an error if there is one, so a value here means failure; status 1
            // then fails the expectation below.
            if (Store::instance().open(folder.path() / "profile"))
                std::_Exit(1);
            play(launch());
            Store::instance().close();
            // Ends the child at once, without the destructors of static objects or the exit
            // handlers.
            std::_Exit(0);
        };
        EXPECT_EXIT(earlierRun(), testing::ExitedWithCode(0), "");
        EXPECT_EQ(Store::instance().open(folder.path() / "profile"), std::nullopt);
        return launch();
    }

    void TearDown() override { Store::instance().close(); }

    /// Offers from tag 1 on, each as {item, the pet level that opens it}.
    void stockShop(const std::vector<std::pair<int, int>>& offers) {
        std::string rows;
        for (int id = 0; const auto& [item, level] : offers)
            rows += fmt::format(R"({{"id": {}, "item_id": {}, "appear_level": {}}},)", ++id, item, level);
        // Each row ends in a comma, so the closing null keeps the array valid JSON. It also puts
        // an entry that is no offer into the table.
        table("shop", "[" + rows + "null]");
    }
};

TEST_F(Profile, ReadsBackInTheNextProcess) {
    UserData& profile = relaunchAfter([](UserData& before) {
        before.setCoin(1234);
        before.setPower(0);
        before.setCurVipExp(300);
        before.setHasGetVip3Gift(true);
        before.setCustomTag(31);
        before.setBackTag(30);
        before.setCurAddReward(1003);
        // Unlocking the pet takes 20 of the 23 pieces, which leaves the 3 expected below, and the
        // new pet joins the team beside pet 1.
        before.refreshConfig(pieceOf(3), 23);
        PetConfig::getByTag(3)->setPetLevel(12);
        TaskModel::getInstance()->refreshTaskTypeSecond();
    });
    EXPECT_EQ(profile.getCoin(), 1234);
    EXPECT_EQ(profile.getPower(), 0);
    EXPECT_EQ(profile.getVipLevel(), 3);
    EXPECT_TRUE(profile.getHasGetVipGift(3));
    EXPECT_FALSE(profile.getHasGetVipGift(2));
    EXPECT_EQ(profile.getCurCustomTag(), 30);
    // The saved 1003 does not come back; the value starts again from 1000.
    EXPECT_EQ(profile.getCurAddReward(), 1000);
    EXPECT_EQ(profile.getPetsMaxLevel(), 12);
    EXPECT_THAT(profile.getBattleTeam(), ElementsAre(1, 3));
    EXPECT_EQ(PropConfig::countOf(pieceOf(3)), 3);
    // The unlocking happened in the earlier process, so there is no animation left to show in this
    // one.
    EXPECT_FALSE(PiecesModel::getInstance()->checkPetUnLockAni(3));
    // Called once in each process: the count of 2 shows that it went on from the saved 1 instead
    // of starting over.
    TaskModel::getInstance()->refreshTaskTypeSecond();
    EXPECT_EQ(Store::instance().getInt("userHammerTime"), 2);
}

TEST_F(Profile, NeverFieldsAPetTwiceAfterARelaunch) {
    UserData& profile = relaunchAfter([](UserData& before) {
        before.setCustomTag(11);
        before.addPet(*PetConfig::getByTag(2));
        // Saves a team of pet 2 alone, though there is room for two. On the relaunch the free slot
        // must go to pet 1, and not to pet 2 again.
        before.refreshBattleTeam({2});
    });
    EXPECT_THAT(profile.getBattleTeam(), ElementsAre(2, 1));
}

TEST_F(Profile, TakesAStaminaGainWholeOnlyBelowTheCap) {
    UserData& profile = launch();
    EXPECT_EQ(profile.getPower(), 55);
    listenTo({Event::userGetPower});
    // Pairs of the value set and the value then held. From 55 the gain to 125 is taken whole; at
    // 125 a further gain to 130 changes nothing, while the drop to 115 goes through.
    for (const auto& [wanted, held] : {std::pair{125, 125}, {125, 125}, {130, 125}, {115, 115}}) {
        profile.setPower(wanted);
        EXPECT_EQ(profile.getPower(), held);
    }
    // The value changes twice, so one of the two calls that leave it at 125 is announced as well.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Profile, GathersStaminaAndCountsDownToTheGift) {
    UserData& profile = launch();
    profile.setCurVipExp(500);
    profile.startSchedule();
    const auto wait = [](int seconds) {
        // Steps one second at a time, so that each second is counted on its own, as in play.
        while (seconds-- > 0)
            Scheduler::instance().step(1);
    };
    wait(121);
    EXPECT_EQ(profile.getCurAddPower(), 2);
    EXPECT_EQ(profile.getOnlineRewardTime(), 300 - 121);
    // At the pace so far, one a minute, 4961 seconds in all would give 82, but the gathering stops
    // at 60.
    wait(121 * 40);
    EXPECT_EQ(profile.getCurAddPower(), 60);

    profile.setCurAddReward(1006);
    profile.setAddRewardTimes(1);
    // Stamina is full by now, so only the reward's event is expected, and only once in the three
    // seconds.
    listenTo({Event::userPowerReplyTime, Event::userOnlineRewardReplyTime});
    wait(3);
    EXPECT_THAT(heard, ElementsAre(Event::userOnlineRewardReplyTime));
    EXPECT_EQ(profile.getCurAddReward(), 1000);
}

TEST_F(Profile, VipPointsAndCoinsAchieveHonours) {
    table("honor", R"([{"id": 66, "radio": 1, "first_show": 1, "next_id": [67]}, {"id": 67, "radio": 2},
        {"id": 68, "radio": 3}, {"id": 51, "radio": 2}])");
    UserData& profile = launch();
    listenTo({Event::userVip, Event::showHonorPoint});
    // 99 points are not enough for a level and post nothing, so both events below come from the
    // step to 150.
    profile.setCurVipExp(99);
    profile.setCurVipExp(150);
    EXPECT_THAT(heard, ElementsAre(Event::userVip, Event::showHonorPoint));
    EXPECT_EQ(UserData::getVipExp(profile.getVipLevel()), 300);
    // 150 points meet the 2 that honour 67 asks for, but not the 3 of honour 68.
    EXPECT_TRUE(HonorConfig::getByTag(67)->getAchieve());
    EXPECT_FALSE(HonorConfig::getByTag(68)->getAchieve());
    // A finished honour gives way to the next in its chain, here 67.
    HonorConfig::getByTag(66)->setFinish(true);
    profile.refreshHonor();
    EXPECT_THAT(profile.getHonorId(), ElementsAre(67));

    profile.setCoin(20000);
    // Spending does not undo what was reached: the 20000 coins still count as 2, and honour 51
    // stays achieved.
    profile.setCoin(5);
    EXPECT_EQ(HonorModel::getInstance()->getHasCoinNum(), 2);
    EXPECT_TRUE(HonorConfig::getByTag(51)->getAchieve());
}

TEST_F(Profile, PiecesUnlockTheirPetOnce) {
    UserData& profile = launch();
    // One piece short of the 20 that a pet costs, so only the first pet is there.
    profile.refreshConfig(pieceOf(3), 19);
    EXPECT_EQ(profile.getPet().size(), 1u);
    listenTo({Event::showCollectPiecePro, Event::showPetHomePoint});
    // 19 and 25 make 44 pieces; the pet takes 20 and 24 are left. The reward model holds the 25
    // just gained, not the total.
    profile.refreshConfig(pieceOf(3), 25);
    EXPECT_THAT(heard,
                ElementsAre(Event::showCollectPiecePro, Event::showPetHomePoint, Event::showPetHomePoint));
    EXPECT_EQ(RewardItemModel::getInstance()->pieceCount, 25);
    EXPECT_EQ(PropConfig::countOf(pieceOf(3)), 24);
    EXPECT_FALSE(profile.addPet(*PetConfig::getByTag(3)));
    EXPECT_EQ(profile.getPet().size(), 2u);
    // The first call uses up the animation, so the second finds none.
    EXPECT_TRUE(PiecesModel::getInstance()->checkPetUnLockAni(3));
    EXPECT_FALSE(PiecesModel::getInstance()->checkPetUnLockAni(3));
}

TEST_F(Profile, FillsTheOpenSlotsWithTheStrongestPets) {
    UserData& profile = launch();
    for (const int id : {4, 3, 2})
        profile.addPet(*PetConfig::getByTag(id));
    // Only one slot is open, and pet 1 already holds it. A stronger pet does not push it out by
    // itself, so the best team and the battle team differ.
    EXPECT_THAT(profile.getBestTeam(), ElementsAre(2));
    EXPECT_THAT(profile.getBattleTeam(), ElementsAre(1));
    EXPECT_FALSE(profile.bestPetInBattleTeam());

    profile.setCustomTag(80);
    // Has no effect: the tag stays at 80.
    profile.setCustomTag(81);
    EXPECT_EQ(profile.getCustomTag(), 80);
    profile.refreshPet();
    EXPECT_THAT(profile.getBestTeam(), ElementsAre(4, 3, 2));
    // Pet 1 keeps its place, and the newly opened slots are filled behind it.
    EXPECT_THAT(profile.getBattleTeam(), ElementsAre(1, 3, 2));
    EXPECT_EQ(profile.getBattlePosThirthTag(), 2);
    EXPECT_FALSE(profile.isBestTeam());
    // The same pets as the best team in another order, which still counts as the best.
    profile.refreshBattleTeam({2, 3, 4});
    EXPECT_TRUE(profile.isBestTeam());
}

TEST_F(Profile, RollsDifferentOpenGoodsForTheShop) {
    // Tags count from 1 and indices from 0, so offers[2] is tag 3, the only one of the first eight
    // open to a new player. The rows added below take tags 9 to 15.
    std::vector<std::pair<int, int>> offers(8, {1001, 50});
    offers[2].second = 1;
    offers.insert(offers.end(),
                  {{2001, 1}, {2001, 1}, {4001, 1}, {2002, 9}, {3001, 1}, {3002, 1}, {3003, 1}});
    stockShop(offers);
    UserData& profile = launch();
    // The choice is random, so many rolls are needed to show that tags 10, 11, 12 and 15 do not
    // come up.
    for (int roll = 0; roll < 50; ++roll) {
        // Marks left from before, set again each time, which the roll has to clear.
        ShopConfig::getByTag(9)->setHasBuy(true);
        profile.setShopItem6(12);
        profile.randomShopItemId();
        const auto open = testing::AnyOf(9, 13, 14);
        ASSERT_THAT(profile.getShopItem(), ElementsAre(3, open, open));
        ASSERT_FALSE(profile.isShopShouldRefresh());
        ASSERT_FALSE(ShopConfig::getByTag(9)->getHasBuy());
        ASSERT_EQ(profile.getShopItem6(), 0);
    }
}

TEST_F(Profile, AShopWithNothingOpenStaysEmpty) {
    stockShop({{1001, 50}});
    EXPECT_THAT(launch().getShopItem(), IsEmpty());
}

TEST_F(Profile, SideTasksAreAchievedAndTheirChainsMoveOn) {
    // Task 1 names four followers, but 7 has no row.
    table("task", R"([{"id": 1, "type": 1, "next_id": [29, 7, 53, 113]}, {"id": 29, "ratio2": 5},
        {"id": 53, "ratio1": 2}, {"id": 113, "ratio1": 1, "ratio2": 1}])");
    UserData& profile = launch();
    TaskModel& model = *TaskModel::getInstance();
    const auto achieved = [&] {
        // These two are refreshed just before the count, so it reflects the pets as they are at
        // that moment.
        model.refreshTaskTypeSeventh();
        model.refreshTaskTypeNinth();
        return TaskConfig::select(1, 113, [](const TaskConfig& task) { return task.getAchieve(); }).size();
    };
    model.refreshTaskTypeOne(4);
    model.refreshTaskTypeThirth();
    EXPECT_EQ(achieved(), 0u);
    model.refreshTaskTypeOne(5);
    model.refreshTaskTypeThirth();
    PetConfig::getByTag(1)->setPetLevel(5);
    profile.addPet(*PetConfig::getByTag(2));
    // All four rows are achieved now, followers included, although their turn has not come.
    EXPECT_EQ(achieved(), 4u);

    listenTo({Event::showTaskFinishPro});
    TaskConfig::getByTag(1)->setFinish(true);
    // Finishing a task a second time must not announce it again, so one event is heard.
    TaskConfig::getByTag(1)->setFinish(true);
    EXPECT_EQ(heard.size(), 1u);
    profile.refreshTask();
    // Task 7 is left out, since the table does not have it.
    EXPECT_THAT(profile.getTaskId(), ElementsAre(29, 53, 113));
}

TEST_F(Profile, AFinishedMainTaskShowsNoRedDot) {
    table("main_task", R"([{"id": 1}])");
    MainTaskConfig::getByTag(1)->setAchieve(true);
    listenTo({Event::showMainTaskPoint});
    launch();
    MainTaskConfig::getByTag(1)->setFinish(true);
    launch();
    // Counts over both launches: the first shows the dot for the achieved task, and the second,
    // after it is finished, adds nothing.
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
