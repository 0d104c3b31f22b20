/*
 * Reads an honour from JSON on top of the shared goal setup and builds its goal text.
 */
#include "config/HonorConfig.h"

#include "Core/EventNames.h"
#include "Core/Lang.h"

namespace tilewander {

bool HonorConfig::initWithValue(const Json::Value& value) {
    // Takes the place of the direct VOBase call and must run first; honour 7 saves under
    // "honor7Achieve" and "honor7Finish".
    initGoal(value, {"honor%dAchieve", "honor%dFinish", Event::showHonorFinishPro});
    type = HonorType{getInt("type")};
    radio = getInt("radio");
    moneyReward = getInt("money_reward");
    energyReward = getInt("energy_reward");
    diamondReward = getInt("diamond_reward");
    itemRewardId = ItemId{getInt("item_reward_id")};
    itemRewardNumber = getInt("item_reward_number");
    des = getString("des");
    firstShow = getInt("first_show") == 1;
    return true;
}

std::string HonorConfig::getGoalText() const {
    return Lang::format(des, radio);
}

} // namespace tilewander
