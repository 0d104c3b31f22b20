#pragma once

#include "Core/Saved.h"
#include "config/ConfigTable.h"
#include "config/ObjectConfig.h"

namespace tilewander {

/// An item, with the number of it that the player holds.
class PropConfig : public ConfigTable<PropConfig, ItemId, ObjectConfig> {
public:
    static constexpr const char* fileName = "prop_config.json";

    bool initWithValue(const Json::Value& value) override;

    int effect = 0;    ///< The experience that a potion gives.
    int priceType = 0; ///< 1 when it sells for diamonds, otherwise for coins.

    int getItemNum() const { return itemNum_.get(); }
    /// Enough of a locked pet's pieces unlock it at once, and are used up.
    void setItemNum(int count);
    /// The number held of an item; 0 for one that the table lacks.
    static int countOf(ItemId item);

    static bool isPiece(ItemId item);
    static bool isExpPotion(ItemId item);
    /// False for a battle prop that the player has not come far enough to use.
    static bool isCanUseProp(ItemId item);
    bool getIsCanUse() const { return isCanUseProp(id); }

private:
    Saved<int> itemNum_;
};

} // namespace tilewander
