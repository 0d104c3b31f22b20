#pragma once

#include "Rules/Ids.h"
#include "config/ConfigTable.h"
#include "config/GoalConfig.h"

namespace tilewander {

/// A side task.
class TaskConfig : public ConfigTable<TaskConfig, int, GoalConfig> {
public:
    static constexpr const char* fileName = "task_config.json";

    bool initWithValue(const Json::Value& value) override;

    TaskType type = TaskType::WinLevel;
    int ratio1 = 0;
    int ratio2 = 0;
    int coinNum = 0;
    int powerNum = 0;
    std::string des;

    /// `des` with the two ratios filled in.
    std::string getGoalText() const;
};

} // namespace tilewander
