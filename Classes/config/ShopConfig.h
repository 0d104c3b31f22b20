#pragma once

#include "Core/Saved.h"
#include "Rules/Ids.h"
#include "config/ConfigTable.h"

namespace tilewander {

/// An offer that the shop may put on display.
class ShopConfig : public ConfigTable<ShopConfig> {
public:
    static constexpr const char* fileName = "shop_config.json";

    bool initWithValue(const Json::Value& value) override;

    enum class Currency { Diamond = 1, Coin = 2 };

    int id = 0;
    ItemId itemId = ItemId::None;
    int itemNumber = 0;
    Currency itemType = Currency::Coin;
    int price = 0;
    int appearLevel = 0; ///< The level that the player's best pet must have reached.

    bool getHasBuy() const { return hasBuy_.get(); }
    void setHasBuy(bool bought) { hasBuy_.set(bought); }

private:
    Saved<bool> hasBuy_;
};

} // namespace tilewander
