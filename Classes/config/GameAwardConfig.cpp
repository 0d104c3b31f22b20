/*
 * Reads the board's prize rows and draws from the one that fits a battle round and type. Loading
 * builds two parallel lists; the draw picks an index by weight and uses it on the prizes.
 */
#include "config/GameAwardConfig.h"

#include "Rules/WeightedPick.h"
#include "engine/base/Chance.h"

namespace tilewander {
namespace {

constexpr int lastId = 11;
/// A row may list 14 prizes, but only these take part in a draw.
constexpr int drawnSlots = 11;

} // namespace

bool GameAwardConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = getInt("id");
    type = getInt("type");
    begin = getInt("begin");
    end = getInt("end");
    // Both lists grow in the same pass, so loot3 and proid3 land at index 2, which keeps a weight
    // beside its prize.
    for (int slot = 1; slot <= drawnSlots; ++slot) {
        weights.push_back(getNumberedInt("loot%d", slot));
        prizes.push_back({ItemId{getNumberedInt("proid%d", slot)}, getNumberedInt("number%d", slot)});
    }
    return true;
}

GameAwardConfig* GameAwardConfig::getByRoundAndType(int battleRound, int type) {
    return selectFirst(1, lastId, [&](const GameAwardConfig& row) {
        // Both ends count: a row from 5 to 9 fits rounds 5 and 9 but not 10.
        return row.type == type && row.begin <= battleRound && battleRound <= row.end;
    });
}

PveRewardItem GameAwardConfig::getGameRewardItem(int battleRound, int type) {
    const GameAwardConfig* row = getByRoundAndType(battleRound, type);
    return row ? row->prizes[rules::weightedPick(row->weights, chance::roll(100) + 1)] : PveRewardItem{};
}

} // namespace tilewander
