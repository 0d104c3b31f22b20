#pragma once

#include "Rules/Items.h"
#include "config/ConfigTable.h"

namespace tilewander {

/// The prizes that the board hands out during a span of battle rounds.
class GameAwardConfig : public ConfigTable<GameAwardConfig> {
public:
    static constexpr const char* fileName = "game_award_config.json";

    bool initWithValue(const Json::Value& value) override;

    int id = 0;
    int type = 0;
    int begin = 0;
    int end = 0; ///< Included.
    std::vector<int> weights;
    std::vector<PveRewardItem> prizes; ///< One for each of `weights`.

    static GameAwardConfig* getByRoundAndType(int battleRound, int type);
    /// Draws a prize of the row for this round and type; no item when no row fits.
    static PveRewardItem getGameRewardItem(int battleRound, int type);
};

} // namespace tilewander
