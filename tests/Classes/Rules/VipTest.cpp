/*
 * Checks the VIP and shop price rules with small tables of inputs and expected results; they are
 * plain functions, so no game has to be started.
 */
#include "Rules/Vip.h"
#include "Rules/Prices.h"

#include <gtest/gtest.h>

using namespace tilewander;

namespace {

TEST(Vip, TheYuanStillToPayRoundUp) {
    const struct {
        int needed, points, yuan;
    } cases[] = {
        {150, 125, 3}, // 25 points: two whole yuan and a part of one
        {150, 130, 2}, {100, 0, 10}, {100, 99, 1}, {100, 100, 0}, {100, 180, 0},
    };
    for (const auto& [needed, points, yuan] : cases)
        EXPECT_EQ(rules::yuanToNextLevel(needed, points), yuan) << points << " of " << needed;
}

TEST(Vip, TheBarIsAWholePercentThatStopsAtTheTop) {
    const struct {
        int points, needed, percent;
    } cases[] = {
        {0, 100, 0}, {125, 150, 83}, {149, 150, 99}, {150, 150, 100}, {1400, 1000, 100}, {5, 0, 100},
    };
    // 125 of 150 is 83.3 percent and shows 83, and 149 of 150 still shows 99, so a full bar means
    // the level is reached. A need of 0 counts as full.
    for (const auto& [points, needed, percent] : cases)
        EXPECT_EQ(rules::vipProgressPercent(points, needed), percent) << points << " of " << needed;
}

TEST(Prices, TheShopRefreshIsHalfPriceFromVipTwo) {
    EXPECT_EQ(rules::shopRefreshPrice(0), 100);
    EXPECT_EQ(rules::shopRefreshPrice(1), 100);
    EXPECT_EQ(rules::shopRefreshPrice(2), 50);
    EXPECT_EQ(rules::shopRefreshPrice(6), 50);
}

TEST(Prices, ASaleIsWorthNoMoreThanIsHeld) {
    EXPECT_EQ(rules::sellValue(40, 3, 5), 120);
    EXPECT_EQ(rules::sellValue(40, 5, 5), 200);
    // Two are held, so a request for seven pays 2 times 40.
    EXPECT_EQ(rules::sellValue(40, 7, 2), 80);
    EXPECT_EQ(rules::sellValue(40, 0, 2), 0);
}

} // namespace
