/*
 * Gathers what sweeps pay into one list, where addReward merges equal items, so loot and potions
 * can go into the same list one after the other.
 */
#include "Rules/Sweep.h"

#include <algorithm>

namespace tilewander::rules {

void addReward(std::vector<ObjectItem>& rewards, ObjectItem reward) {
    const auto held = std::ranges::find(rewards, reward.id, &ObjectItem::id);
    if (held == rewards.end())
        rewards.push_back(reward);
    else
        held->count += reward.count;
}

void addSweepLoot(std::vector<ObjectItem>& rewards, std::span<const LootChance> loot, int sweeps,
                  int vipLevel, const std::function<int()>& roll) {
    for (int pass = 0; pass < sweeps; ++pass) {
        for (const auto& [item, rate] : loot) {
            // A rate of 50 at VIP 2 sets the bound at 50 * 1.4 + 10 = 80, so a roll of 75 drops
            // the item.
            if (sweepDrops(roll(), rate, vipLevel))
                addReward(rewards, {item, 1});
        }
    }
}

void addSweepPotions(std::vector<ObjectItem>& rewards, std::span<const ObjectItem> potions, int sweeps) {
    for (const auto& [item, count] : potions) {
        if (count > 0)
            addReward(rewards, {item, count * sweeps});
    }
}

} // namespace tilewander::rules
