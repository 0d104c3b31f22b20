/*
 * Offers a quick recharge and then hands out the gift that it unlocks. Paying goes through
 * PageBase, whose quickPaySuccess event comes back to quickPay, and that builds the gift block
 * again.
 */
#include "Scenes/Popup/FirstGiftLayer.h"

#include "Core/Event.h"
#include "Scenes/Popup/GiftPacks.h"
#include "Widgets/Purchases.h"
#include "analytics/Analytics.h"
#include "engine/action/Actions.h"

namespace tilewander {
namespace {

constexpr float offerScale = 1.2f;
constexpr float closeDelay = 3;

} // namespace

FirstGiftLayer::FirstGiftLayer() {
    setScaleFactor(offerScale);
    Event::add(this, &FirstGiftLayer::quickPay, Event::quickPaySuccess);
}

FirstGiftLayer::~FirstGiftLayer() {
    Event::remove(this);
}

void FirstGiftLayer::initFirstGift() {
    initFirstGiftBlock(
        *getLayout(), [this] { getFirstChargeGiftEvent(); }, [this] { chargeEvent(); });
}

void FirstGiftLayer::quickPay() {
    initFirstGift();
    reportQuickRecharge();
    analytics::event("125", "首充带来付费用户");
}

void FirstGiftLayer::chargeEvent() {
    buy(*this, PayIndex::QuickRecharge);
}

void FirstGiftLayer::getFirstChargeGiftEvent() {
    // The goods rise on the screen below, and stay up while this popup goes.
    Node* below = getParent();
    // Without a parent there is nowhere to show the goods, so nothing is claimed; a failed claim
    // leaves the popup open.
    if (!below || !claimFirstGift(*getLayout(), *below))
        return;
    runAction(sequence(delay(closeDelay), call([this] { closePopup(); })));
}

} // namespace tilewander
