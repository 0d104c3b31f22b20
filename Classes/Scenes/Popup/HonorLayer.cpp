/*
 * Lists the open honours and pays out the ones that the player claims. The shared base supplies
 * the list and its rows, while openGoals names the honours and fillRow fills one row. A claim runs
 * through touchGetBtnEvent, which marks the honour finished, updates the profile, pays and lists
 * the goals again, so the popup stays open.
 */
#include "Scenes/Popup/HonorLayer.h"

#include "Core/HonorModel.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Widgets/Pictures.h"
#include "Widgets/Placing.h"
#include "Widgets/UIButtonHelper.h"
#include "analytics/Analytics.h"
#include "config/HonorConfig.h"

#include <algorithm>

namespace tilewander {
namespace {

// The order ranks the rewards, since a row shows the first with a positive count: 0 coins and 20
// power show the power. Zero amounts may stay in, as showFirstReward and pay skip them.
std::vector<ObjectItem> rewardsOf(const HonorConfig& honor) {
    return {{ItemId::Coin, honor.moneyReward},
            {ItemId::Power, honor.energyReward},
            {ItemId::Diamond, honor.diamondReward},
            {honor.itemRewardId, honor.itemRewardNumber}};
}

std::string pictureOf(ItemId item) {
    return item == ItemId::Coin      ? "coin_icon.png"
           : item == ItemId::Diamond ? "icon_diamond.png"
                                     : itemPicture(item);
}

/// A row has room for one reward only.
void showFirstReward(ui::Layout& row, const std::vector<ObjectItem>& rewards) {
    constexpr float largeWidth = 70;
    const auto reward = std::ranges::find_if(rewards, [](const ObjectItem& item) { return item.count > 0; });
    if (reward == rewards.end())
        return;
    const std::string picture = pictureOf(reward->id);
    row.setPictureOf("Image_6", picture);
    row.find("Image_6")->scaleToWidth(largeWidth);
    row.setTextOf("reward", Lang::format("×%d", reward->count));

    // The layout's own icon only marks the place: it is hidden, and the picture goes 5 units above
    // it.
    ui::Widget* place = row.find("rewardIcon2");
    place->setVisible(false);
    addPlaced(row, ui::ImageView::create(picture), {.at = place->getPosition() + Point{0, 5}, .z = 3})
        ->setScale(0.4f);
}

} // namespace

HonorLayer::HonorLayer() : GoalListLayer("glory.json") {
    // Counting achieves the honours for it.
    HonorModel::getInstance()->getPetTotalLevel();
}

void HonorLayer::initPopup(std::string_view layoutFile) {
    PopupBaseLayer::initPopup(layoutFile);
    getLayout()->setVisibleOf("title1", false);
    refreshItem();
}

std::vector<GoalConfig*> HonorLayer::openGoals() const {
    return goalsOf<HonorConfig>(UserData::getInstance()->getHonorId());
}

void HonorLayer::fillRow(ui::Layout& row, GoalConfig& goal) {
    // The cast holds because openGoals lists nothing but HonorConfig objects.
    auto& honor = static_cast<HonorConfig&>(goal);
    showFace(row, "glory_panel", honor.getAchieve());
    row.setTextOf("title", honor.name);
    row.setTextOf("des", honor.getGoalText());
    showFirstReward(row, rewardsOf(honor));
    // The count is capped at the goal, so 12 towards a goal of 10 reads as 10 of 10.
    refreshProcessBar(row, std::min(getCurProcess(honor.type), honor.radio), honor.radio);
    wireButton(row, "receiveBtn", [this, &honor] { touchGetBtnEvent(honor); })->setTag(honor.id);
}

int HonorLayer::getCurProcess(HonorType type) {
    return HonorModel::getInstance()->getCount(type);
}

void HonorLayer::touchGetBtnEvent(HonorConfig& honor) {
    auto& profile = *UserData::getInstance();
    honor.setFinish(true);
    profile.refreshHonor();
    pay(rewardsOf(honor));
    analytics::event("118", Lang::format("领取荣誉-%s", honor.name));
    profile.sendHonorEvent();
    // Comes last, because openGoals must read the ids after refreshHonor has updated them.
    refreshItem();
}

} // namespace tilewander
