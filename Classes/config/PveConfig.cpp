/*
 * Builds a level from its table row and keeps the player's stars and first win under save keys
 * made from the level's id. Lists are packed from numbered members.
 */
#include "config/PveConfig.h"

#include "Core/Lang.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr int maxMonsters = 5;
constexpr int maxLoots = 3;
constexpr int maxFirstLoots = 2;

} // namespace

bool PveConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = getInt("id");
    monsterNumber = getInt("monsternumber");
    expReward = getInt("exp_reward");
    moneyReward = getInt("money_reward");
    word = getString("word");
    map = getInt("map");
    monsters = getNumbered("monster%d", maxMonsters);
    // getNumbered drops values of 0 or less, so a first monster like that is put back at the
    // front: 0, 7 and 9 give 0, 7, 9, not 7, 9.
    if (const int first = getInt("monster1"); first <= 0)
        monsters.insert(monsters.begin(), first);
    // Each loot keeps its own chance, even a chance of none, so that the two lists stay paired.
    for (int number = 1; number <= maxLoots; ++number) {
        if (const int loot = getNumberedInt("loot%d", number); loot > 0) {
            // Loots are appended, so the record must start with empty lists.
            loots.push_back(ItemId{loot});
            lootProbabilities.push_back(std::max(0, getNumberedInt("loot%d_probability", number)));
        }
    }
    firstLoots = getNumbered<ItemId>("firstloot%d", maxFirstLoots);
    item3001num = std::max(0, getInt("item3001num"));
    item3002num = std::max(0, getInt("item3002num"));
    item3003num = std::max(0, getInt("item3003num"));
    star_ = Saved<int>(Lang::format("pve%dStar", id));
    firstWin_ = Saved<bool>(Lang::format("FirstWin%d", id));
    return true;
}

void PveConfig::setStar(int star) {
    // A result of 2 after a saved 3 is ignored.
    if (star > getStar())
        star_.set(star);
}

} // namespace tilewander
