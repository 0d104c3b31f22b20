/*
 * Sends purchases to the platform's payment and credits the goods once it reports back. buy names
 * the asking screen, and whenPaid lets only that screen claim the purchase. The goods then appear
 * through a RewardNode, on the screen itself or on the running scene if the screen has been left.
 */
#include "Widgets/Purchases.h"

#include "Core/Event.h"
#include "Core/IosAndroid.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Rules/Prices.h"
#include "Widgets/PopupBaseLayer.h"
#include "Widgets/RewardNode.h"
#include "analytics/Analytics.h"
#include "config/ChargeConfig.h"
#include "config/PetConfig.h"

#include <algorithm>

namespace tilewander {
namespace {

/// The table lists the diamonds first; they are shown last.
std::vector<ObjectItem> giftWithPet(int petId) {
    const auto* pack = ChargeConfig::getByTag(ChargeConfig::unlockPetTag(petId));
    if (!pack || pack->items.empty())
        return {};
    auto items = pack->items;
    // Moves the first item to the end: diamonds, A, B becomes A, B, diamonds. The list must not be
    // empty, which the check above ensures.
    std::rotate(items.begin(), items.begin() + 1, items.end());
    return items;
}

} // namespace

void buy(Node& screen, PayIndex goods) {
    IosAndroid::toIns()->pay(goods, &screen);
}

void whenPaid(Node& screen, std::string_view name, std::function<void()> credit) {
    Event::add(
        &screen,
        [&screen, credit = std::move(credit)] {
            if (IosAndroid::toIns()->claimPurchase(screen))
                credit();
        },
        name);
}

bool hasLeft(const Node& screen) {
    const auto* popup = dynamic_cast<const PopupBaseLayer*>(&screen);
    // A closing popup is still running until its motion ends, so it has to be asked separately.
    return !screen.isRunning() || (popup && popup->isClosing());
}

void showPaidGoods(Node& screen, RewardNode* reward, Point offset) {
    if (hasLeft(screen))
        showRewardOnScene(reward, offset);
    else
        showReward(screen, reward, offset);
}

void creditTickets(Node& screen) {
    showPaidGoods(screen, RewardNode::create({{ItemId::SweepTicket, rules::ticketPackSize}}, true, true),
                  aboveDialog);
    Event::post(Event::refreshTicketInTipLayer);
    analytics::event("109", "购买扫荡券15元");
}

void buyPet(Node& screen, int petId) {
    const auto* pet = PetConfig::getByTag(petId);
    if (!pet)
        return;
    // Relies on the four stage values being consecutive: stage 1 gives UnlockPetStage1 and stage 4
    // lands three higher. Other results buy nothing.
    const PayIndex goods{toInt(PayIndex::UnlockPetStage1) + pet->getPetStage() - 1};
    if (goods >= PayIndex::UnlockPetStage1 && goods <= PayIndex::UnlockPetStage4)
        buy(screen, goods);
}

void creditBoughtPet(Node& screen, int petId) {
    // Done before the lookup, so the offer closes even for an unknown pet.
    if (auto* offer = screen.getChildByTag<PopupBaseLayer>(petId))
        offer->closePopup();
    auto* pet = PetConfig::getByTag(petId);
    if (!pet)
        return;
    // Creating the node credits the gift at once, without charging diamonds. A pet without a gift
    // gets an empty node, which removes itself.
    showRewardOnScene(RewardNode::create(giftWithPet(petId), false, false));
    UserData::getInstance()->addPet(*pet);
    analytics::event("111", Lang::format("购买%s", pet->name));
}

void reportQuickRecharge() {
    analytics::event("103", Lang::format("快速充值钻石%d元", UserData::getInstance()->getPayItem(0).price));
}

} // namespace tilewander
