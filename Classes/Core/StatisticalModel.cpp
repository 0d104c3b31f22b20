/*
 * Sends named events with a label to the host through IosAndroid. Both counting methods pick a
 * label from a table and end in statistical, which remembers the name and label before passing
 * them on.
 */
#include "Core/StatisticalModel.h"

#include "Core/IosAndroid.h"

#include <array>

namespace tilewander {

StatisticalModel* StatisticalModel::getInstance() {
    static auto* const instance = new StatisticalModel;
    return instance;
}

void StatisticalModel::countIsland(Island island) {
    constexpr std::array labels{"探险岛屿", "商店岛屿", "精灵岛屿", "竞技岛屿"};
    // The unsigned cast turns negative values into huge ones, so one size check covers both ends.
    const auto index = static_cast<std::size_t>(island);
    statistical("岛屿访问率", index < labels.size() ? labels[index] : "");
}

void StatisticalModel::countOnlineReward(int gift) {
    constexpr std::array labels{
        "金币x1000",
        "金币x2000",
        "金币x2000，初级技能书x1",
        "金币x2000，扫荡券x1",
        "金币x3000，中级技能书x1",
        "金币x3000，高级技能书x1",
        "钻石x10",
    };
    // Gift 7 takes labels[6]; a number out of range repeats the label of the event before.
    statistical("领取在线奖励", gift >= 1 && gift <= std::ssize(labels) ? labels[gift - 1] : eventLabel_);
}

void StatisticalModel::statistical(const std::string& name, const std::string& label) {
    eventName_ = name;
    eventLabel_ = label;
    IosAndroid::toIns()->upAnalytics(eventName_, eventLabel_);
}

} // namespace tilewander
