/*
 * Lists what each VIP level grants and lets the player claim the gift of each level reached.
 * initPopup draws the level texts and then the gift rows; each row sets its button from the
 * player's level and the stored claim mark. A claim sets that mark, shows the reward and runs
 * initVipGift again, so the rows and the stored number of waiting gifts are rebuilt together.
 */
#include "Scenes/Popup/VipPrivilegeLayer.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Scenes/Popup/GiftPacks.h"
#include "Widgets/Motions.h"
#include "Widgets/RewardNode.h"
#include "Widgets/UIButtonHelper.h"

namespace tilewander {
namespace {

constexpr Point arrowBob{0, 5};
constexpr int rewardZ = 2;

} // namespace

void VipPrivilegeLayer::initPopup(std::string_view layoutFile) {
    PopupBaseLayer::initPopup(layoutFile);
    auto& layout = *getLayout();
    transferButton = wireButton(layout, "transferBtn", [this] { continueRechargeBtnEvent(); });
    layout.find("vip_panel")->setTouchEnabled(false);
    layout.find("vipPanel")->setTouchEnabled(false);
    vipScroll = layout.tryFind<ui::ScrollView>("vipScrollLayer");
    // Recorded while the label stands where the layout put it, before refreshVipProLabel is given
    // it.
    moreLabelX = layout.find("transferMoreLabel")->getPosition().x;
    refreshVipDes();
    bob(*layout.find("upBtn"), arrowBob);
    // Negated to (0, -5), so that the two arrows bob in opposite directions.
    bob(*layout.find("downBtn"), -arrowBob);
    initVipGift();
    layout.setTextOf("vipLevel", UserData::getInstance()->getVipLevel());
    refreshVipProLabel(layout, moreLabelX);
    refreshVipProcess(layout);
}

void VipPrivilegeLayer::closePropLayer(Node* sender, ui::TouchEvent type) {
    // Read before the base call, which may itself start the closing.
    const bool closes = type == ui::TouchEvent::Ended && !isClosing();
    PopupBaseLayer::closePropLayer(sender, type);
    // The recharge popup below shows whether a gift is left to claim.
    if (closes)
        Event::post(Event::refreshPrivillege);
}

void VipPrivilegeLayer::continueRechargeBtnEvent() {
    closePopup();
}

void VipPrivilegeLayer::refreshVipDes() {
    auto& layout = *getLayout();
    const int current = UserData::getInstance()->getVipLevel();
    for (int level = 1; level <= rules::maxVipLevel; ++level) {
        layout.setTextOf(Lang::format("vipDes_%d", level), UserData::getVipDes(level));
        layout.setVisibleOf(Lang::format("curVipLevel_%d", level), level == current);
    }
}

void VipPrivilegeLayer::initVipGift() {
    // Counted afresh on each run, because showVipGift adds to it and a claim runs this again.
    claimableCount = 0;
    for (int level = 1; level <= rules::maxVipLevel; ++level)
        showVipGift(level);
    UserData::getInstance()->setVipPackageNum(claimableCount);
    if (claimableCount == 0)
        Event::post(Event::hideRechargeBtnPoint);
}

void VipPrivilegeLayer::showVipGift(int vipLevel) {
    auto& layout = *getLayout();
    const auto& profile = *UserData::getInstance();
    const auto items = packItems(vipLevel);
    // For level 2 the pattern is vip2Reward%d, with %d left for the item number; the counts use
    // vip2Reward%dNum.
    const std::string slots = "vip" + std::to_string(vipLevel) + "Reward%d";
    showPackItems(layout, items, slots, slots + "Num");
    for (int number = 1; number <= std::ssize(items); ++number)
        layout.find(Lang::format(slots, number))->setZOrder(rewardZ);

    const bool reached = vipLevel <= profile.getVipLevel();
    const bool claimed = profile.getHasGetVipGift(vipLevel);
    auto* button = wireButton(layout, Lang::format("vip%dReceiveBtn", vipLevel),
                              [this, vipLevel] { getVipGiftEvent(vipLevel); });
    button->setTag(vipLevel);
    // Below the level the button is off, though its receive mark shows; reached and unclaimed, it
    // is on; claimed, it is off and the received mark shows.
    button->setAvailable(reached && !claimed);
    layout.setVisibleOf(Lang::format("vip%dReceived", vipLevel), claimed);
    layout.setVisibleOf(Lang::format("vip%dReceive", vipLevel), !claimed);
    if (reached && !claimed)
        ++claimableCount;
}

void VipPrivilegeLayer::getVipGiftEvent(int vipLevel) {
    auto& profile = *UserData::getInstance();
    // Checked again at the press: once the mark is set, a further press grants nothing.
    if (vipLevel > profile.getVipLevel() || profile.getHasGetVipGift(vipLevel))
        return;
    // The mark and the goods are saved in the same frame, so that neither is ever kept without the other.
    profile.setHasGetVipGift(vipLevel, true);
    showReward(*this, RewardNode::create(packItems(vipLevel), false, true));
    initVipGift();
}

} // namespace tilewander
