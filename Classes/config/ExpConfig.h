#pragma once

#include "config/ConfigTable.h"

namespace tilewander {

/// A step of the pets' experience curve.
class ExpConfig : public ConfigTable<ExpConfig> {
public:
    static constexpr const char* fileName = "exp_config.json";
    static constexpr const char* keyName = "level";

    bool initWithValue(const Json::Value& value) override;

    int level = 0;
    int upgradeExp = 0; ///< From this level to the next.
    int totalExp = 0;
};

} // namespace tilewander
