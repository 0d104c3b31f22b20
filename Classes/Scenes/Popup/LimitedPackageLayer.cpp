/*
 * Sells the limited package and shows what it brought. initData fills in the price, contents and
 * buy button; the button starts the payment, and the payment event brings the result to
 * payPackageSuccess. That method shows the reward, marks the package finished and closes the popup
 * after a delay.
 */
#include "Scenes/Popup/LimitedPackageLayer.h"

#include "Core/Event.h"
#include "Core/IosAndroid.h"
#include "Core/UserData.h"
#include "Scenes/Popup/GiftPacks.h"
#include "Widgets/Purchases.h"
#include "Widgets/RewardNode.h"
#include "Widgets/UIButtonHelper.h"
#include "analytics/Analytics.h"
#include "config/ChargeConfig.h"
#include "engine/action/Actions.h"

namespace tilewander {
namespace {

constexpr float offerScale = 1.2f;
constexpr float closeDelay = 3;
constexpr std::string_view buyButton = "buyBtn";

} // namespace

LimitedPackageLayer::LimitedPackageLayer() {
    setScaleFactor(offerScale);
    Event::add(this, &LimitedPackageLayer::payPackageSuccess, Event::paySecess);
}

LimitedPackageLayer::~LimitedPackageLayer() {
    Event::remove(this);
}

void LimitedPackageLayer::initData(bool openedUnasked) {
    auto& layout = *getLayout();
    if (const ChargeConfig* pack = ChargeConfig::getByTag(ChargeConfig::limitedPackageTag))
        layout.setTextOf("Label_6", pack->androidPrice);
    layout.setTextOf("Label_4", "100颗钻石\n100点精力\n10瓶中级经验药水");
    showPackItems(layout, packItems(ChargeConfig::limitedPackageTag), "reward%d_0", "reward%dNum");
    wireButton(layout, buyButton, [this] { touchBuyBtnEvent(); })->setTouchLimit(false);
    fromPopup = openedUnasked;
}

void LimitedPackageLayer::touchBuyBtnEvent() {
    // It stays off after a failed payment, until the package is offered again.
    getLayout()->find(buyButton)->setTouchEnabled(false);
    buy(*this, PayIndex::LimitedPackage);
}

void LimitedPackageLayer::payPackageSuccess(int payIndex) {
    // The event reports payments for other products too. The index is tested first, so
    // claimPurchase is not called for those.
    if (PayIndex{payIndex} != PayIndex::LimitedPackage || !IosAndroid::toIns()->claimPurchase(*this))
        return;
    auto* reward = RewardNode::create(packItems(ChargeConfig::limitedPackageTag), false, false);
    // The reward goes on the parent, not on this popup, so it does not vanish with the popup three
    // seconds later.
    if (Node* below = getParent())
        showReward(*below, reward);
    else
        showRewardOnScene(reward);
    runAction(sequence(delay(closeDelay), call([this] { closePopup(); })));
    UserData::getInstance()->setLimitePackageFinish(true);
    // How the popup was opened changes nothing but this analytics text.
    analytics::event("107", fromPopup ? "弹窗购买限量礼包" : "引导购买限量礼包");
}

} // namespace tilewander
