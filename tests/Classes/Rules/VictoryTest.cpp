/*
 * Holds the figures that follow a won fight: coins and experience by stars and VIP level, the
 * climb through levels, and the sizing up of opponents and teams.
 */
#include "Rules/Victory.h"

#include <gtest/gtest.h>

namespace tilewander::rules {
namespace {

// Three stars pay in full and two pay 70%. VIP level 2 adds 10% to coins but 4% to experience.
// Star counts outside 1 to 3 pay nothing, whatever the VIP level.
TEST(VictoryRules, RewardsFollowTheBestStarsAndTheVipLevel) {
    struct Case {
        int reward, stars, vip, coins, exp;
    };
    for (const auto& [reward, stars, vip, coins, exp] :
         {Case{200, 3, 2, 220, 208}, Case{200, 2, 0, 140, 140}, Case{50, 1, 1, 27, 26}, Case{200, 0, 6, 0, 0},
          Case{200, 4, 0, 0, 0}}) {
        EXPECT_EQ(victoryCoins(reward, stars, vip), coins) << stars << " stars, VIP " << vip;
        EXPECT_EQ(victoryExp(reward, stars, vip), exp) << stars << " stars, VIP " << vip;
    }
    EXPECT_EQ(victoryExp(150, 3, 2), 156);
    EXPECT_EQ(victoryExp(150, 2, 0), 105);
}

TEST(VictoryRules, TheBarCountsInTheLargestPowerOfTenThatFits) {
    for (const auto& [exp, step] :
         {std::pair{1500, 1000}, {1000, 1000}, {999, 100}, {15, 10}, {7, 1}, {0, 0}})
        EXPECT_EQ(addSpeed(exp), step) << exp;
}

TEST(VictoryRules, ExperienceClimbsLevelsUpToTheCap) {
    const LevelNeed tens = [](int level) { return 10 * level; };
    EXPECT_EQ(gainExp({1, 5}, 4, tens, 99), (PetProgress{1, 9}));
    EXPECT_EQ(gainExp({1, 5}, 5, tens, 99), (PetProgress{2, 0}));
    EXPECT_EQ(gainExp({1, 5}, 40, tens, 99), (PetProgress{3, 15})) << "10 to level 2, 20 to level 3";
    // Level 98 uses 980 and leaves 1020. At the cap a full need of 990 is still taken off, which
    // leaves 30, but the level stays.
    EXPECT_EQ(gainExp({98, 0}, 2000, tens, 99), (PetProgress{99, 30}));

    const LevelNeed none = [](int) { return 0; };
    EXPECT_EQ(gainExp({4, 3}, 50, none, 99), (PetProgress{4, 53})) << "a level of no need ends the climb";
}

TEST(VictoryRules, OpponentsAndTeamsAreSizedUp) {
    // Tenths and halves are whole divisions: 301 gives 150.
    EXPECT_EQ(monsterPower(2, 14, 1234, 301, 40), 2 * 3 + 123 + 150 + 40);
    EXPECT_EQ(monsterPower(0, 4, 9, 1, 0), 0);

    for (const auto& [stage, bestLevel, worth] :
         {std::tuple{3, 20, true}, {2, 20, false}, {3, 21, false}, {4, 30, true}, {5, 31, false}})
        EXPECT_EQ(isWorthUnlocking(stage, bestLevel), worth) << "stage " << stage << ", level " << bestLevel;

    // The arguments are team size, place counted from 1, and width. Two members stand 10 either
    // side of half the width, 87.
    EXPECT_EQ(teamShift(1, 1, 174), 174);
    EXPECT_EQ(teamShift(2, 1, 174), 77);
    EXPECT_EQ(teamShift(2, 2, 174), 97);
    EXPECT_EQ(teamShift(3, 2, 174), 0);
}

} // namespace
} // namespace tilewander::rules
