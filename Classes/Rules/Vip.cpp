/*
 * Holds the table of VIP tiers and does the sums on points and stamina around it, with vipLevelFor
 * finding the level whose row vipTier hands out.
 */
#include "Rules/Vip.h"

#include <algorithm>
#include <array>

namespace tilewander::rules {
namespace {

// A row's index is its VIP level. The points must rise from row to row, because vipLevelFor stops
// at the first row that is out of reach.
constexpr std::array<VipTier, maxVipLevel + 1> tiers{{
    {0, 100, 10, 1, ""},
    {100, 110, 20, 1,
     "1.精力值上限提高至110点\n2.精力自动积累上限提高至20点\n"
     "3.副本过关道具掉落概率+5%\n4.副本过关经验值奖励+2%\n"
     "5.副本过关金币奖励+5%"},
    {150, 120, 30, 1,
     "1.精力值上限提高至120点\n2.精力自动积累上限提高至30点\n"
     "3.副本过关道具掉落概率+10%\n4.副本过关经验值奖励+4%\n"
     "5.副本过关金币奖励+10%\n6.商店刷新商品5折低至50金币"},
    {300, 130, 40, 1,
     "1.精力值上限提高至130点\n2.精力自动累积上限提高至40点\n"
     "3.副本过关道具掉落概率+15%\n4.副本过关经验值奖励+6%\n"
     "5.副本过关金币奖励+15%\n6.包含vip2的所有特权\n"
     "7.开启扫荡10次专享特权"},
    {500, 140, 60, 2,
     "1.精力值上限提高至140点\n2.精力自动累积上限提高至60点\n"
     "3.副本过关道具掉落概率+20%\n4.副本过关经验值奖励+8%\n"
     "5.副本过关金币奖励+20%\n6.包含vip3的所有特权\n"
     "7.精力积累速度翻倍至2点/每次"},
    {700, 150, 80, 2,
     "1.精力值上限提高至150点\n2.精力自动积累上限提高至80点\n"
     "3.副本过关道具掉落概率+25%\n4.副本过关经验值奖励+10%\n"
     "5.副本过关金币奖励+25%\n6.包含vip4的所有特权"},
    {1000, 160, 100, 2,
     "1.精力值上限提高至160点\n2.精力自动积累上限提高至100点\n"
     "3.副本过关道具掉落概率+30%\n4.副本过关经验值奖励+12%\n"
     "5.副本过关金币奖励+30%\n6.包含vip5的所有特权"},
}};

} // namespace

const VipTier* vipTier(int level) {
    return level >= 0 && level <= maxVipLevel ? &tiers[level] : nullptr;
}

int vipLevelFor(int points) {
    int level = 0;
    // 320 points pass the rows at 100, 150 and 300 and stop before 500, which gives level 3.
    // Testing the level first keeps the index inside the table.
    while (level < maxVipLevel && points >= tiers[level + 1].points)
        ++level;
    return level;
}

int yuanToNextLevel(int pointsNeeded, int points) {
    constexpr int pointsPerYuan = 10;
    const int missing = std::max(pointsNeeded - points, 0);
    // Adding 9 before the division rounds up: 31 missing points cost 4 yuan, and none missing cost
    // 0.
    return (missing + pointsPerYuan - 1) / pointsPerYuan;
}

int vipProgressPercent(int points, int pointsNeeded) {
    if (pointsNeeded <= 0)
        return 100;
    const double share = static_cast<double>(std::max(points, 0)) / pointsNeeded * 100;
    return std::min(static_cast<int>(share), 100);
}

int cappedPower(int held, int wanted, int cap) {
    // With a cap of 100, going from 90 to 130 gives 130, from 100 to 106 stays at 100, and from
    // 100 to 80 gives 80.
    return held < cap || wanted < held ? wanted : held;
}

} // namespace tilewander::rules
