#pragma once

#include "Rules/Ids.h"
#include "config/ConfigTable.h"

namespace tilewander {

/// The price of a pack of one battle prop.
class RechargeConfig : public ConfigTable<RechargeConfig, ItemId> {
public:
    static constexpr const char* fileName = "recharge_config.json";

    bool initWithValue(const Json::Value& value) override;

    ItemId id = ItemId::None;
    int coin = 0;
    int diamond = 0;
    int type = 0;
    std::string des;
    int androidNum = 0;   ///< The props in a pack.
    int androidPrice = 0; ///< In yuan.
};

} // namespace tilewander
