#pragma once

#include "Rules/Ids.h"
#include "config/VOBase.h"

namespace tilewander {

/// What every item has.
class ObjectConfig : public VOBase {
public:
    bool initWithValue(const Json::Value& value) override;

    ItemId id = ItemId::None;
    int res = 0; ///< The number of its picture.
    int type = 0;
    int price = 0; ///< What one sells for.
    std::string name;
    std::string des;

    std::string getPicture() const;
};

} // namespace tilewander
