#pragma once

#include "config/ConfigTable.h"

namespace tilewander {

/// The chance that loot appears on the board during a span of battle rounds.
class GameLootConfig : public ConfigTable<GameLootConfig> {
public:
    static constexpr const char* fileName = "game_loot_config.json";

    bool initWithValue(const Json::Value& value) override;

    int id = 0;
    int type = 0;
    int begin = 0;
    int end = 0;         ///< Included.
    int probability = 0; ///< Per 100.

    /// Rolls the chance of the row for this round and type: the row when it comes up, else null.
    static GameLootConfig* getByRoundAndType(int battleRound, int type);
};

} // namespace tilewander
