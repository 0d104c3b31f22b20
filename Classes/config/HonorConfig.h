#pragma once

#include "Rules/Ids.h"
#include "config/ConfigTable.h"
#include "config/GoalConfig.h"

namespace tilewander {

/// An honour.
class HonorConfig : public ConfigTable<HonorConfig, int, GoalConfig> {
public:
    static constexpr const char* fileName = "honor_config.json";

    bool initWithValue(const Json::Value& value) override;

    HonorType type = HonorType::PveCount;
    int radio = 0; ///< The count that achieves it.
    int moneyReward = 0;
    int energyReward = 0;
    int diamondReward = 0;
    ItemId itemRewardId = ItemId::None;
    int itemRewardNumber = 0;
    std::string des;
    bool firstShow = false; ///< It heads a chain.

    /// `des` with the count filled in.
    std::string getGoalText() const;
};

} // namespace tilewander
