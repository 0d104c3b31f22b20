/*
 * Reads one timed gift from its JSON row.
 */
#include "config/OnlineRewardConfig.h"

namespace tilewander {

bool OnlineRewardConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    tag = getInt("tag");
    time = getInt("time");
    // This key has a capital I, and JSON keys are case-sensitive.
    itemId = ItemId{getInt("Id")};
    num = getInt("num");
    coin = getInt("coin");
    diamond = getInt("diamond");
    return true;
}

} // namespace tilewander
