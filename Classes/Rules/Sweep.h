#pragma once

#include "Rules/Items.h"

#include <functional>
#include <span>
#include <vector>

// A sweep replays a level won with three stars without fighting it.
namespace tilewander::rules {

constexpr int tenSweeps = 10;
constexpr int vipForTenSweeps = 3;
/// The most rewards besides the coins that one display of a sweep shows, and so credits.
constexpr std::size_t sweepRewardSlots = 4;

/// An item that a level may drop, with its chance per 100.
struct LootChance {
    ItemId item = ItemId::None;
    int rate = 0;
};

/// Whether a loot entry drops on a roll of 0 to 99. VIP levels widen every chance.
constexpr bool sweepDrops(int roll, int rate, int vipLevel) {
    return roll <= rate * 1.4 + 5.0 * vipLevel;
}

/// Adds to the entry that holds the same item, or appends one.
void addReward(std::vector<ObjectItem>& rewards, ObjectItem reward);

/// Adds the loot of `sweeps` passes over the level's entries, in order, each entry rolled once a pass by
/// `roll` (0 to 99). An item that drops more than once forms one entry.
void addSweepLoot(std::vector<ObjectItem>& rewards, std::span<const LootChance> loot, int sweeps,
                  int vipLevel, const std::function<int()>& roll);

/// Adds the level's fixed potions, so many of each a sweep.
void addSweepPotions(std::vector<ObjectItem>& rewards, std::span<const ObjectItem> potions, int sweeps);

} // namespace tilewander::rules
