/*
 * Builds a scrolling list of goals, with the achieved ones on top. refreshItem throws the old rows
 * away, loads a new one for each goal that sortItem returns, has fillRow fill it and slides it in
 * from the right. The other methods set the parts of a single row and pay out a reward.
 */
#include "Scenes/Popup/GoalListLayer.h"

#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Widgets/RewardNode.h"
#include "config/GoalConfig.h"
#include "engine/action/Actions.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr float rowPitch = 130;
constexpr float rowLeft = 5;
constexpr Point rewardOffset{0, 300};

void slideIn(Node& row, Point home, float fromX) {
    // The tag is the row's place in the list, so the row must have been added with it before this
    // call. Row 0 waits 0.3 seconds and row 4 waits 0.5, and only row 0 plays the sound, so a list
    // is heard once.
    const int index = row.getTag();
    row.setPosition({fromX, home.y});
    row.runAction(sequence(delay(0.3f + 0.05f * static_cast<float>(index)), call([index] {
                               if (index == 0)
                                   playSound("PAGE");
                           }),
                           elasticOut(moveTo(0.5f, home), 1.2f)));
}

} // namespace

std::vector<GoalConfig*> GoalListLayer::sortItem() const {
    auto goals = openGoals();
    // A stable partition keeps the order within each group: A, B, C, D with B and D achieved
    // become B, D, A, C.
    std::stable_partition(goals.begin(), goals.end(),
                          [](const GoalConfig* goal) { return goal->getAchieve(); });
    return goals;
}

void GoalListLayer::refreshItem() {
    const auto goals = sortItem();
    auto& list = *getLayout()->find<ui::ScrollView>("ScrollView_50");
    list.setBounceEnabled(true);
    list.removeAllChildren();
    // Set before the loop, because each row's y is measured down from this height.
    list.setInnerHeight(rowPitch * static_cast<float>(goals.size()));

    for (int index = 0; GoalConfig * goal : goals) {
        auto* row = ui::Layout::load(rowLayout_);
        row->setName(Lang::format("taskItem%d", index));
        list.addChild(row, 1, index);
        fillRow(*row, *goal);
        // The increment takes effect here, after name and tag have used the old index. With three
        // rows and an inner height of 390, the rows land at 260, 130 and 0.
        const float y = list.getInnerHeight() - rowPitch * static_cast<float>(++index);
        slideIn(*row, {rowLeft, y}, list.getContentSize().width + rowLeft);
    }
    auto& layout = *getLayout();
    layout.setVisibleOf("allDone", goals.empty());
    const float artHeight = layout.find("listArt")->getContentSize().height;
    const float rowsHeight = rowPitch * static_cast<float>(goals.size());
    // The picture shows only if it fits below the rows: in a list 700 high, a picture of 200 fits
    // under three rows (390 + 200) but not under four (520 + 200).
    layout.setVisibleOf("listArt", rowsHeight + artHeight <= list.getContentSize().height);
}

void GoalListLayer::showFace(ui::Layout& row, std::string_view prefix, bool achieved) {
    row.setVisibleOf(Lang::format("%s1", prefix), achieved);
    row.setVisibleOf(Lang::format("%s2", prefix), !achieved);
}

void GoalListLayer::refreshProcessBar(ui::Layout& row, int done, int goal) {
    // A goal of zero gives an empty bar instead of a division by zero. Progress past the goal
    // stops the bar at 100, while the label still reads, say, 12/10.
    const float share = goal > 0 ? static_cast<float>(done) / static_cast<float>(goal) : 0;
    row.find<ui::LoadingBar>("progressBar")->setPercent(std::min(share, 1.f) * 100);
    row.setTextOf("processLabel", Lang::format("%d/%d", done, goal));
}

void GoalListLayer::pay(std::vector<ObjectItem> rewards) {
    // Works on the method's own copy, so the caller's list keeps its empty entries.
    std::erase_if(rewards, [](const ObjectItem& reward) { return reward.count <= 0; });
    showReward(*this, RewardNode::create(rewards, false, true), rewardOffset);
}

} // namespace tilewander
