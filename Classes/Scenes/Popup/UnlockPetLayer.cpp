/*
 * Fills a popup that sells one pet together with a gift of three items, and hands the purchase to
 * a selector. offerPet opens the popup, lets initData fill in the pet and the gift, and sets the
 * selector. The buy button then invokes that selector, which calls buyPet on the opening screen.
 */
#include "Scenes/Popup/UnlockPetLayer.h"

#include "Core/Lang.h"
#include "Widgets/Displays.h"
#include "Widgets/Pictures.h"
#include "Widgets/Placing.h"
#include "Widgets/Purchases.h"
#include "Widgets/UIButtonHelper.h"
#include "config/ChargeConfig.h"
#include "config/PetConfig.h"
#include "engine/base/Log.h"

namespace tilewander {
namespace {

constexpr std::string_view buyButton = "unlockPetBtn";
constexpr std::size_t giftItems = 3;

} // namespace

UnlockPetLayer* offerPet(Node& screen, int petId) {
    auto* offer = openPopup<UnlockPetLayer>(screen, petId, "unlockPet.json");
    offer->initData(petId);
    // The selector keeps a reference to `screen`, which must therefore outlive the popup.
    offer->setSelector([&screen, petId](Node*) { buyPet(screen, petId); });
    return offer;
}

UnlockPetLayer::UnlockPetLayer() {
    setScaleFactor(1.2f);
}

void UnlockPetLayer::initData(int petTag) {
    const auto* pet = PetConfig::getByTag(petTag);
    const auto* gift = ChargeConfig::getByTag(ChargeConfig::unlockPetTag(petTag));
    // initGift reads items 0 to 2 without a check, so a shorter gift stops here, before the button
    // is wired.
    if (!log::expect(pet && gift && gift->items.size() >= giftItems, "this pet is not sold with a gift"))
        return;
    initUI(*pet);
    initGift(*gift);
    wireButton(*getLayout(), buyButton, [this] { touchUnlockPetBtnEvent(); });
}

void UnlockPetLayer::initUI(const PetConfig& pet) {
    auto& layout = *getLayout();
    for (int petId = firstPetId + 1; petId <= lastPetId; ++petId)
        layout.setVisibleOf(Lang::format("pet%d", petId), petId == pet.id);
    // The loop ends before maxPetStage, so a pet at that stage shows none of these nodes.
    for (int stage = 1; stage < rules::maxPetStage; ++stage)
        layout.setVisibleOf(Lang::format("star%d", stage), stage == pet.getPetStage());
    layout.setTextOf("petNameLabel", pet.name);
    showAttackType(layout, pet.attackType);
    showStageStars(layout, "star5_%d_0", pet.getPetStage());

    auto& place = *layout.find("petPanel");
    addPicture(place, petPortrait(pet.id), {.at = place.getContentRect().centre()})->setScale(0.5f);
}

void UnlockPetLayer::initGift(const ChargeConfig& gift) {
    auto& layout = *getLayout();
    const ObjectItem diamonds = gift.items[0];
    const ObjectItem stamina = gift.items[1];
    const ObjectItem potions = gift.items[2];
    layout.setTextOf("Label_6", gift.androidPrice);
    layout.setTextOf("Label_4", Lang::format("%d点精力\n%d瓶中级经验药水\n%d颗钻石", stamina.count,
                                             potions.count, diamonds.count));
    // The panels follow the order of the text above, not that of the gift: reward1 takes items[1],
    // reward2 items[2] and reward3 items[0].
    for (int number = 1; const ObjectItem item : {stamina, potions, diamonds}) {
        log::info("i, ID == {}=== {}", number, toInt(item.id));
        showItem(*layout.find(Lang::format("reward%d", number)), item.id, 0.75f);
        layout.setTextOf(Lang::format("reward%dNum", number), item.count);
        ++number;
    }
}

void UnlockPetLayer::touchUnlockPetBtnEvent() {
    // Turned off before the selector runs, so that a second tap cannot ask for the payment again.
    getLayout()->find(buyButton)->setTouchEnabled(false);
    invokeSelector();
}

} // namespace tilewander
