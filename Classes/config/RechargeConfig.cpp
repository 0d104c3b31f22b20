/*
 * Copies one row of the recharge table into typed fields; it has no saved state and derives
 * nothing from them.
 */
#include "config/RechargeConfig.h"

namespace tilewander {

bool RechargeConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = ItemId{getInt("id")};
    coin = getInt("coin");
    diamond = getInt("diamond");
    type = getInt("type");
    des = getString("des");
    androidNum = getInt("androidNum");
    androidPrice = getInt("androidPrice");
    return true;
}

} // namespace tilewander
