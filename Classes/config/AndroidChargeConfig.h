/*
 * Declares the record of one recharge tier, which `ConfigTable` loads from the named file on first
 * use and finds by `id`.
 */
#pragma once

#include "config/ConfigTable.h"

namespace tilewander {

/// A diamond recharge tier.
class AndroidChargeConfig : public ConfigTable<AndroidChargeConfig> {
public:
    static constexpr const char* fileName = "android_charge_config.json";

    bool initWithValue(const Json::Value& value) override;

    int id = 0;
    int price = 0; ///< In yuan.
    int diamond = 0;
    int presentDiamond = 0;
    std::string des;
};

} // namespace tilewander
