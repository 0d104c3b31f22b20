/*
 * Opens the side task and honour lists, which share one layout file, and checks their rows, the
 * art below a short list, and the claiming of rewards. A goal is marked as achieved before its
 * list opens, so that it has a button to tap; the test then compares balances, the finished flag
 * and the events that clear the claim marks.
 */
#include "Scenes/Popup/HonorLayer.h"
#include "Scenes/Popup/TaskLayer.h"

#include "Classes/OnAPage.h"
#include "Core/HonorModel.h"
#include "config/HonorConfig.h"
#include "config/PropConfig.h"
#include "config/TaskConfig.h"
#include "engine/ui/ScrollView.h"

namespace tilewander {
namespace {

class AGoalList : public OnAPage {
protected:
    // Returns the popup's own layout because both lists use the same node names. With two lists
    // open, a search through the whole game could meet the wrong one.
    template <typename List>
    ui::Layout& open() {
        auto* list = openPopup<List>(*page, Node::noTag, "mission.json");
        game.run(popupMotion);
        return *list->getLayout();
    }

    // Counts the scroll view's direct children, so it is the number of rows as long as nothing
    // else is put in there.
    static int rows(ui::Layout& layout) {
        return static_cast<int>(layout.find("ScrollView_50")->getChildren().size());
    }
};

// The art would show between the rows of a longer list.
TEST_F(AGoalList, FillsTheFloorOfAShortListWithArtOnly) {
    ui::Layout& tasks = open<TaskLayer>();
    ASSERT_EQ(rows(tasks), 1) << "a new profile has one side task open";
    EXPECT_TRUE(tasks.find("listArt")->isVisible());

    ui::Layout& honours = open<HonorLayer>();
    ASSERT_GT(rows(honours), 3);
    EXPECT_FALSE(honours.find("listArt")->isVisible());
}

TEST_F(AGoalList, ClaimingASideTaskPaysItOnceAndListsTheTasksThatItOpens) {
    TaskConfig& first = *TaskConfig::getByTag(profile.getTaskId().front());
    first.setAchieve(true);
    const int coins = profile.getCoin();
    const int power = profile.getPower();
    // Counting starts before the list opens, so a post made on opening, while a task can still be
    // claimed, would raise the count above 1.
    const Posts cleared(Event::hideSildTaskPoint);
    ui::Layout& tasks = open<TaskLayer>();
    game.tap("receiveBtn");
    game.run(popupMotion);

    EXPECT_EQ(profile.getCoin(), coins + first.coinNum);
    EXPECT_EQ(profile.getPower(), power + first.powerNum);
    EXPECT_TRUE(first.getFinish());
    EXPECT_EQ(HonorModel::getInstance()->getFinishTaskCount(), 1);
    // The claimed row goes and one row comes for each following task: the list started with a
    // single row, so just the new ones remain.
    EXPECT_EQ(rows(tasks), std::ssize(first.nextId)) << "the chains that it opens";
    EXPECT_EQ(cleared.count(), 1) << "no other task is left to claim";
    EXPECT_FALSE(game.tryFind("receiveBtn"));
}

TEST_F(AGoalList, ClaimingAnHonourPaysEachOfItsRewards) {
    HonorConfig& honour = *HonorConfig::getByTag(profile.getHonorId().front());
    honour.setAchieve(true);
    // The rewards get different amounts, 100, 7 and 2, so one paid in place of another would show.
    honour.moneyReward = 100;
    honour.diamondReward = 7;
    honour.itemRewardId = ItemId::Hammer;
    honour.itemRewardNumber = 2;
    const int coins = profile.getCoin();
    const int diamonds = profile.getDiamond();
    const Posts cleared(Event::hideHonorPoint);
    open<HonorLayer>();
    game.tap("receiveBtn");
    game.run(popupMotion);

    EXPECT_EQ(profile.getCoin(), coins + 100);
    EXPECT_EQ(profile.getDiamond(), diamonds + 7);
    EXPECT_EQ(PropConfig::countOf(ItemId::Hammer), 2);
    EXPECT_TRUE(honour.getFinish());
    // At least one post is asked for, so clearing the mark more than once is accepted here, unlike
    // for side tasks.
    EXPECT_GE(cleared.count(), 1) << "no other honour is left to claim";
}

} // namespace
} // namespace tilewander
