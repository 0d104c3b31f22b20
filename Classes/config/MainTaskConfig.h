#pragma once

#include "Rules/Items.h"
#include "config/ConfigTable.h"
#include "config/GoalConfig.h"

namespace tilewander {

/// A main task. They are taken one at a time, in the order of their ids.
class MainTaskConfig : public ConfigTable<MainTaskConfig, int, GoalConfig> {
public:
    static constexpr const char* fileName = "main_task_config.json";

    bool initWithValue(const Json::Value& value) override;

    int target = 0;   ///< The level to win.
    std::string des1; ///< The story.
    std::string des2; ///< The goal.
    int coinNum = 0;
    int diamondNum = 0;
    ItemId reward1 = ItemId::None;
    int reward1Num = 0;
    ItemId reward2 = ItemId::None;
    int reward2Num = 0;
};

} // namespace tilewander
