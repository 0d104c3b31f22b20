#pragma once

#include "Core/Saved.h"
#include "Rules/Ids.h"
#include "config/ConfigTable.h"

namespace tilewander {

/// A level of the adventure, with the player's best result on it.
class PveConfig : public ConfigTable<PveConfig> {
public:
    static constexpr const char* fileName = "pve_config.json";

    bool initWithValue(const Json::Value& value) override;

    int id = 0;
    int monsterNumber = 0;
    std::vector<int> monsters;
    std::vector<ItemId> loots;
    std::vector<int> lootProbabilities; ///< Per 100, one for each of `loots`.
    std::vector<ItemId> firstLoots;     ///< Given for the first win.
    int item3001num = 0;
    int item3002num = 0;
    int item3003num = 0;
    int expReward = 0;
    int moneyReward = 0;
    std::string word; ///< What the guide says about the level.
    int map = 0;      ///< The battle's backdrop.

    int getStar() const { return star_.get(); }
    /// Stars are only ever raised.
    void setStar(int star);
    bool getFirstWin() const { return firstWin_.get(); }
    void setFirstWin(bool won) { firstWin_.set(won); }

private:
    Saved<int> star_;
    Saved<bool> firstWin_;
};

} // namespace tilewander
