/*
 * Loads a task on top of the shared goal setup, which gets the save key patterns and the finish
 * event.
 */
#include "config/TaskConfig.h"

#include "Core/EventNames.h"
#include "Core/Lang.h"

namespace tilewander {

bool TaskConfig::initWithValue(const Json::Value& value) {
    initGoal(value, {"task%dAchieve", "task%dFinish", Event::showTaskFinishPro});
    type = TaskType{getInt("type")};
    ratio1 = getInt("ratio1");
    ratio2 = getInt("ratio2");
    coinNum = getInt("coinNum");
    powerNum = getInt("powerNum");
    des = getString("des");
    return true;
}

std::string TaskConfig::getGoalText() const {
    // The order matters: the first placeholder takes ratio1, the second ratio2.
    return Lang::format(des, ratio1, ratio2);
}

} // namespace tilewander
