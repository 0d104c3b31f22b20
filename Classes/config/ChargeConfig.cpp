/*
 * Reads a gift pack row into separate amounts and one list of all its items.
 */
#include "config/ChargeConfig.h"

namespace tilewander {

bool ChargeConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    tag = getInt("tag");
    coinNum = getInt("coinNum");
    diamondNum = getInt("diamondNum");
    powerNum = getInt("powerNum");
    androidPrice = getInt("androidPrice");
    items = {{ItemId::Coin, coinNum},
             {ItemId::Diamond, diamondNum},
             {ItemId::Power, powerNum},
             {ItemId{getInt("propId1")}, getInt("num1")},
             {ItemId{getInt("propId2")}, getInt("num2")},
             {ItemId{getInt("propId3")}, getInt("num3")}};
    // Drops empty entries and keeps the order: 100 coins, 0 diamonds and 5 stamina leave stamina
    // second, so an item's index varies by pack.
    std::erase_if(items, [](const ObjectItem& item) { return item.count <= 0; });
    return true;
}

} // namespace tilewander
