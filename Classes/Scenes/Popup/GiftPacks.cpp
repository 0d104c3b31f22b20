/*
 * Fills the gift-pack and VIP parts of whatever layout is passed in, finding widgets by name and
 * keeping no state of its own. Two flags in the player's profile steer the first-recharge gift:
 * one says that it has been earned, the other that it has been claimed. initFirstGiftBlock wires
 * the buttons, refreshFirstGiftButtons sets them by the flags, and claimFirstGift checks the flags
 * again before it pays. The VIP functions read level and experience anew at each call.
 */
#include "Scenes/Popup/GiftPacks.h"

#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Widgets/Displays.h"
#include "Widgets/RewardNode.h"
#include "Widgets/UIButtonHelper.h"
#include "analytics/Analytics.h"
#include "config/ChargeConfig.h"
#include "config/PropConfig.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"

#include <array>

namespace tilewander {
namespace {

constexpr float packItemScale = 0.7f;
/// The slots of a pack's row; packs fill three of them.
constexpr int packSlots = 4;
// The order counts: the pack's first item goes to the first name here, and the plain "Label_15"
// takes the third.
constexpr std::array firstGiftLines{"Label_15_0", "Label_15_1", "Label_15"};
constexpr std::string_view claimButton = "reciveBtn";
constexpr std::string_view chargeButton = "transferReceiveBtn";

} // namespace

std::string itemNum(ObjectItem item) {
    switch (item.id) {
    case ItemId::Coin: return Lang::format("%d金币", item.count);
    case ItemId::Diamond: return Lang::format("%d钻石", item.count);
    case ItemId::Power: return Lang::format("%d点精力", item.count);
    default: break;
    }
    // A prop missing from the table keeps its count but has no name, so three of it read "x3".
    const PropConfig* prop = PropConfig::getByTag(item.id);
    return Lang::format("%sx%d", prop ? prop->name : std::string{}, item.count);
}

void showPackItems(ui::Widget& layout, const std::vector<ObjectItem>& items, std::string_view slotPattern,
                   std::string_view countPattern) {
    for (int number = 1; const ObjectItem item : items) {
        // Slots are numbered from 1, so a pack of four shows its first three items and the fourth
        // is passed over.
        if (number >= packSlots)
            break;
        showItem(*layout.find(Lang::format(slotPattern, number)), item.id, packItemScale);
        showCount(layout, Lang::format(countPattern, number), item.count);
        ++number;
    }
    layout.setVisibleOf(Lang::format(slotPattern, packSlots), false);
}

std::vector<ObjectItem> packItems(int packTag) {
    const ChargeConfig* pack = ChargeConfig::getByTag(packTag);
    return pack ? pack->items : std::vector<ObjectItem>{};
}

void initFirstGiftBlock(ui::Widget& layout, std::function<void()> onClaim, std::function<void()> onCharge) {
    const auto items = packItems(ChargeConfig::firstRechargeTag);
    // Stops at the shorter of the two lists, so a pack of two items leaves the third label
    // untouched.
    for (std::size_t line = 0; line < firstGiftLines.size() && line < items.size(); ++line)
        layout.setTextOf(firstGiftLines[line], itemNum(items[line]));
    showPackItems(layout, items, "transferReward%d", "transferReward%dNum");
    wireButton(layout, claimButton, std::move(onClaim))->setTouchLimit(false);
    wireButton(layout, chargeButton, std::move(onCharge));
    refreshFirstGiftButtons(layout);
}

void refreshFirstGiftButtons(ui::Widget& layout) {
    const auto& profile = *UserData::getInstance();
    // Before any recharge only the charge button is available, after it only the claim button, and
    // once the gift is claimed neither is.
    const bool claimable = profile.getFirstChargeAchieve() && !profile.getFirstChargeFinish();
    layout.find(claimButton)->setAvailable(claimable);
    layout.find(chargeButton)->setAvailable(!profile.getFirstChargeAchieve());
}

bool claimFirstGift(ui::Widget& layout, Node& parent) {
    // Touch goes off before the flags are checked, and neither way out of this function turns it
    // on again.
    layout.find(claimButton)->setTouchEnabled(false);
    auto& profile = *UserData::getInstance();
    if (!profile.getFirstChargeAchieve() || profile.getFirstChargeFinish())
        return false;
    // Set before the reward is shown, so a second call finds the gift claimed and returns false.
    profile.setFirstChargeFinish(true);
    showReward(parent, RewardNode::create(packItems(ChargeConfig::firstRechargeTag), false, true));
    analytics::event("125", "首充付费成功用户");
    return true;
}

} // namespace tilewander

namespace tilewander {

void refreshVipProcess(ui::Widget& layout) {
    const auto& profile = *UserData::getInstance();
    // Mind the order of the arguments: experience held comes first here and experience needed
    // second, while yuanToNextLevel below takes them the other way round.
    layout.find<ui::LoadingBar>("progressBar")
        ->setPercent(
            rules::vipProgressPercent(profile.getCurVipExp(), UserData::getVipExp(profile.getVipLevel())));
}

void refreshVipProLabel(ui::Widget& layout, float moreLabelX) {
    constexpr float topLevelShift = 50;
    const auto& profile = *UserData::getInstance();
    const int level = profile.getVipLevel();
    auto* more = layout.find<ui::Label>("transferMoreLabel");
    auto* next = layout.find("vipUpgardeLevel");
    if (level >= rules::maxVipLevel) {
        more->setText("已达到最高级");
        // Counted from the position passed in, not from where the label stands now; otherwise each
        // refresh at the top level would push it 50 further.
        more->setPositionX(moreLabelX + topLevelShift);
        layout.setTextOf("vipUpgardeLevel", rules::maxVipLevel);
        next->setVisible(false);
        layout.setVisibleOf("Image_19_0", false);
        return;
    }
    more->setText(Lang::format("再充值%d元，升级至",
                               rules::yuanToNextLevel(UserData::getVipExp(level), profile.getCurVipExp())));
    more->setPositionX(moreLabelX);
    layout.setTextOf("vipUpgardeLevel", level + 1);
    // Undoes what the top-level branch hides, so the same layout can be refreshed at any level, in
    // any order.
    next->setVisible(true);
    layout.setVisibleOf("Image_19_0", true);
}

} // namespace tilewander
