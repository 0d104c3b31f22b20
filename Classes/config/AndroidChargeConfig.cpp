/*
 * Copies a table row into the record's fields, after the base has taken the row that the getters
 * read.
 */
#include "config/AndroidChargeConfig.h"

namespace tilewander {

bool AndroidChargeConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = getInt("id");
    price = getInt("price");
    diamond = getInt("diamond");
    presentDiamond = getInt("present_diamond");
    des = getString("des");
    return true;
}

} // namespace tilewander
