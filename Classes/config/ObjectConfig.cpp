/*
 * Reads the data that items share and derives the picture's file name from res, so that 12 gives
 * "img_12.png".
 */
#include "config/ObjectConfig.h"

#include "Core/Lang.h"

namespace tilewander {

bool ObjectConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = ItemId{getInt("id")};
    res = getInt("res");
    type = getInt("type");
    price = getInt("price");
    name = getString("name");
    des = getString("des");
    return true;
}

std::string ObjectConfig::getPicture() const {
    return Lang::format("img_%d.png", res);
}

} // namespace tilewander
