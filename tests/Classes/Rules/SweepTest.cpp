/*
 * Tests the loot of sweeps: whether a single roll drops an item, and how drops and fixed potions
 * are added to a list of rewards. Both adding functions raise the amount of an item already listed
 * and append a new one at the end.
 */
#include "Rules/Sweep.h"

#include <gtest/gtest.h>

using namespace tilewander;

namespace {

// Rate 10 takes rolls up to 14 at VIP level 0 and up to 19 at level 1. A rate of 0 still takes a
// roll of 0.
TEST(Sweep, WidensEveryChanceByTheVipLevel) {
    const struct {
        int roll, rate, vipLevel;
        bool drops;
    } cases[] = {
        {14, 10, 0, true}, {15, 10, 0, false}, {99, 60, 3, true}, {98, 60, 2, false},
        {0, 0, 0, true},   {1, 0, 0, false},   {19, 10, 1, true}, {20, 10, 1, false},
    };
    for (const auto& [roll, rate, vipLevel, drops] : cases)
        EXPECT_EQ(rules::sweepDrops(roll, rate, vipLevel), drops) << roll << " " << rate << " " << vipLevel;
}

TEST(Sweep, RollsEachEntryOnceAPassAndSumsAnItemThatDropsAgain) {
    const rules::LootChance loot[] = {{ItemId::Hammer, 50}, {ItemId::SmallPotion, 10}, {ItemId::Hammer, 10}};
    // Pass 1: hammer, no potion, hammer. Pass 2: no hammer, potion, no hammer.
    const int rolls[] = {0, 99, 3, 99, 2, 80};
    int next = 0;
    std::vector<ObjectItem> rewards{{ItemId::MediumPotion, 1}};
    rules::addSweepLoot(rewards, loot, 2, 0, [&] { return rolls[next++]; });

    EXPECT_EQ(next, 6);
    EXPECT_EQ(rewards, (std::vector<ObjectItem>{
                           {ItemId::MediumPotion, 1}, {ItemId::Hammer, 2}, {ItemId::SmallPotion, 1}}));
}

TEST(Sweep, AddsTheFixedPotionsOfEverySweepToWhatDropped) {
    std::vector<ObjectItem> rewards{{ItemId::Hammer, 1}, {ItemId::MediumPotion, 2}};
    const ObjectItem potions[] = {
        {ItemId::SmallPotion, 0}, {ItemId::MediumPotion, 3}, {ItemId::LargePotion, 1}};
    // Ten sweeps bring 3 * 10 medium potions on top of the 2 held. A potion with amount 0 gets no
    // entry.
    rules::addSweepPotions(rewards, potions, 10);
    EXPECT_EQ(rewards, (std::vector<ObjectItem>{
                           {ItemId::Hammer, 1}, {ItemId::MediumPotion, 32}, {ItemId::LargePotion, 10}}));
}

} // namespace
