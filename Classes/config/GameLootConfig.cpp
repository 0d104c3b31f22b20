/*
 * Decides whether loot appears: it finds the row for the battle round and type, then rolls its
 * probability.
 */
#include "config/GameLootConfig.h"

#include "engine/base/Chance.h"

namespace tilewander {

bool GameLootConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = getInt("id");
    type = getInt("type");
    begin = getInt("begin");
    end = getInt("end");
    probability = getInt("probability");
    return true;
}

GameLootConfig* GameLootConfig::getByRoundAndType(int battleRound, int type) {
    constexpr int lastId = 10;
    GameLootConfig* row = selectFirst(1, lastId, [&](const GameLootConfig& candidate) {
        return candidate.type == type && candidate.begin <= battleRound && battleRound <= candidate.end;
    });
    // The comparison is strict: a probability of 30 succeeds on a roll of 29 and fails on 30. Null
    // means either no row or a failed roll.
    return row && row->probability > chance::roll(100) ? row : nullptr;
}

} // namespace tilewander
