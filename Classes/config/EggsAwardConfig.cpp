/*
 * Loads the rows of the egg prize table and draws one prize from them at random, weighted by each
 * row's probability.
 */
#include "config/EggsAwardConfig.h"

#include "Rules/WeightedPick.h"
#include "engine/base/Chance.h"

namespace tilewander {

bool EggsAwardConfig::initWithValue(const Json::Value& value) {
    // The base call comes first because getInt() is given only a key, not the value to read from.
    VOBase::initWithValue(value);
    id = getInt("id");
    item = ItemId{getInt("item")};
    number = getInt("number");
    probability = getInt("probability");
    return true;
}

PveRewardItem EggsAwardConfig::getEggsRewardItem() {
    constexpr int lastId = 10;
    const auto rows = select(1, lastId);
    if (rows.empty())
        return {};
    std::vector<int> weights;
    weights.reserve(rows.size());
    for (const EggsAwardConfig* row : rows)
        weights.push_back(row->probability);
    // weightedPick() returns an index, so the weights must stay in the same order as the rows.
    const EggsAwardConfig* picked = rows[rules::weightedPick(weights, chance::roll(100) + 1)];
    return {picked->item, picked->number};
}

} // namespace tilewander
