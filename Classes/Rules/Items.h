#pragma once

#include "Rules/Ids.h"

namespace tilewander {

/// An amount of one item.
struct ObjectItem {
    ItemId id = ItemId::None;
    int count = 0;

    bool operator==(const ObjectItem&) const = default;
};

/// An entry of a battle's loot. The first entry of a list holds the coins.
using PveRewardItem = ObjectItem;

/// A diamond recharge tier.
struct PayItem {
    int price = 0; ///< In yuan.
    int diamond = 0;
    int presentDiamond = 0;
};

} // namespace tilewander
