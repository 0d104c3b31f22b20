/*
 * Loads one shop offer and ties it to a saved bought flag.
 */
#include "config/ShopConfig.h"

#include "Core/Lang.h"

namespace tilewander {

bool ShopConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = getInt("id");
    itemId = ItemId{getInt("item_id")};
    itemNumber = getInt("item_number");
    itemType = Currency{getInt("item_type")};
    price = getInt("price");
    appearLevel = getInt("appear_level");
    // Each id has its own flag, so id must be read first.
    hasBuy_ = Saved<bool>(Lang::format("hasBuy%d", id));
    return true;
}

} // namespace tilewander
