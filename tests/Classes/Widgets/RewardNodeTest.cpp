/*
 * Checks that a reward is credited when it is created, before it is shown, and that its rows then
 * play one after another.
 */
#include "Widgets/RewardNode.h"

#include "Classes/OnAPage.h"
#include "config/PropConfig.h"

namespace tilewander {
namespace {

using Rewards = OnAPage;

TEST_F(Rewards, AreCreditedAtOnceAndShownInTurn) {
    const Posts rowsDone(Event::refreshPieceProBar);
    const Weak<RewardNode> reward =
        RewardNode::create({{ItemId::Coin, 70}, {ItemId::Diamond, 3}, {ItemId::Hammer, 2}}, false, true);
    EXPECT_EQ(profile.getCoin(), 70);
    EXPECT_EQ(profile.getDiamond(), 3);
    EXPECT_EQ(PropConfig::countOf(ItemId::Hammer), 2);

    showReward(*page, reward);
    // After 4.3 seconds two of the three rows are done; the third follows within 0.2 and the node
    // goes.
    game.run(4.3f);
    EXPECT_EQ(rowsDone.count(), 2);
    game.run(0.2f);
    EXPECT_EQ(rowsDone.count(), 3);
    EXPECT_FALSE(reward);
}

TEST_F(Rewards, PassTheStaminaCapOnlyWhenToldTo) {
    profile.setPower(100);
    // The last argument keeps the cap: 100 stays 100 with it and becomes 130 without.
    RewardNode::create({{ItemId::Power, 30}}, false, true);
    EXPECT_EQ(profile.getPower(), 100);
    RewardNode::create({{ItemId::Power, 30}}, false, false);
    EXPECT_EQ(profile.getPower(), 130);
}

} // namespace
} // namespace tilewander
