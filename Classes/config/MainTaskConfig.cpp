/*
 * Reads a main task from JSON, with its story, goal and rewards, after the shared goal setup.
 */
#include "config/MainTaskConfig.h"

#include "Core/EventNames.h"

namespace tilewander {

bool MainTaskConfig::initWithValue(const Json::Value& value) {
    // Supplies the save keys and the event for the finished flag; task 3 uses "mainTask3Finish".
    initGoal(value, {"mainTask%dAchieve", "mainTask%dFinish", Event::showMainTaskFinishPro});
    target = getInt("target");
    des1 = getString("des1");
    des2 = getString("des2");
    coinNum = getInt("coinNum");
    diamondNum = getInt("diamondNum");
    reward1 = ItemId{getInt("reward1")};
    reward1Num = getInt("reward1Num");
    reward2 = ItemId{getInt("reward2")};
    reward2Num = getInt("reward2Num");
    return true;
}

} // namespace tilewander
