#pragma once

#include "Rules/Items.h"
#include "config/ConfigTable.h"

namespace tilewander {

/// A gift pack. Tags 1 to 6 are the gifts of the VIP levels.
class ChargeConfig : public ConfigTable<ChargeConfig> {
public:
    static constexpr const char* fileName = "charge_config.json";
    static constexpr const char* keyName = "tag";

    bool initWithValue(const Json::Value& value) override;

    static constexpr int limitedPackageTag = 7;
    static constexpr int firstRechargeTag = 8;
    /// The pack that comes with a bought pet: diamonds, stamina and medium potions, in this order.
    static constexpr int unlockPetTag(int petId) { return petId + 7; }

    int tag = 0;
    int coinNum = 0;
    int diamondNum = 0;
    int powerNum = 0;
    int androidPrice = 0;          ///< In yuan.
    std::vector<ObjectItem> items; ///< All that it holds: coins, diamonds, stamina, then up to three items.
};

} // namespace tilewander
