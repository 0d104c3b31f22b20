/*
 * Fills the stall's slots from the goods stored in the profile, sells a new roll of them for
 * coins, and animates the keeper. `refreshItem` copies the profile's entry tags to `slotIds` and
 * hands one to `showSlot` for each slot; a tap looks the entry up again and opens its detail
 * popup. Changes to goods and balances arrive as events, which redraw the slots or the numbers.
 * `refreshTipCoin` sets the `refreshPrice` that the refresh button checks and charges, so it must
 * run again whenever the VIP level changes that price.
 */
#include "Scenes/Popup/ShopLayer.h"

#include "Core/Event.h"
#include "Core/HonorModel.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Core/UserData.h"
#include "Rules/Prices.h"
#include "Scenes/Popup/PropDetailLayer.h"
#include "Scenes/Popup/SlideIn.h"
#include "Scenes/Popup/TopBarFit.h"
#include "Widgets/Displays.h"
#include "Widgets/Offers.h"
#include "Widgets/Pictures.h"
#include "Widgets/Purchases.h"
#include "Widgets/Speech.h"
#include "Widgets/SysTipLayer.h"
#include "Widgets/UIButtonHelper.h"
#include "analytics/Analytics.h"
#include "config/PropConfig.h"
#include "config/ShopConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>

namespace tilewander {
namespace {

// `playDialog` picks a line with a mask of 7, so this array must keep exactly eight entries unless
// the mask changes too.
constexpr std::array keeperLines{
    "里面有好多神秘宝贝在等着您呢",       "欢迎光临，需要来点什么吗",
    "嗨，勇士！探险途中多备些道具吧",     "神奇道具、仙丹妙药…这里应有尽有",
    "今天刚上架了一批新货，进来看看吧",   "这里的东西，可不是有钱就买得到的哦",
    "蜜岚群岛只有找我，才能买到稀缺资源", "扫荡券可是最好用的物品，想来一些吗",
};

constexpr int slotsPerRow = 3;
/// New goods slide in from this far right, a row at a time.
constexpr float slideDistance = 530;
constexpr float rowDelay = 0.05f;
constexpr float mouthInterval = 0.1f;
constexpr float bubbleWait = 2;
constexpr float wiggleStart = 0.5f;
constexpr float wigglePeriod = 5;

/// Where a slot's button rests in the scrolling layer: three columns, two rows.
Point slotPlace(int slot) {
    const int column = slot % slotsPerRow;
    const float x = column == 0 ? 438.f : 173.f * static_cast<float>(column) - 81;
    return {x, 301.f - 203.f * static_cast<float>((slot - 1) / slotsPerRow)};
}

/// A hop with a shake of the head that says "tap me".
ActionPtr wiggle() {
    return sequence(
        together(moveBy(0.4f, {0, 10}), sequence(rotateBy(0.05f, 5), rotateBy(0.1f, -10), rotateBy(0.1f, 10),
                                                 rotateBy(0.1f, -10), rotateBy(0.05f, 5))),
        moveBy(0.1f, {0, -10}));
}

// A single item goes by its bare name; three of them get "x3" after it.
std::string goodsName(const PropConfig& prop, int number) {
    return number < 2 ? prop.name : Lang::format("%sx%d", prop.name, number);
}

} // namespace

// Events can arrive before `initPopup` has loaded the layout, which is why `refreshCurrencies` and
// `refreshTipCoin` check for it.
ShopLayer::ShopLayer() {
    Event::add(this, &ShopLayer::refreshCurrencies, Event::userGetPower);
    Event::add(this, &ShopLayer::refreshCurrencies, Event::userCoin);
    Event::add(this, &ShopLayer::refreshCurrencies, Event::userDiamond);
    Event::add(this, &ShopLayer::refreshTipCoin, Event::refreshShopTipCoin);
    Event::add(
        this,
        [this] {
            // Redraws the same goods in place to show what is now sold, and only then asks whether
            // the whole stall needs restocking.
            refreshItem(false, true);
            allSoldOutEvent();
        },
        Event::refreshShopItem);
    Event::add(this, &ShopLayer::closePopup, Event::triggerClosePopup);
    Event::add(this, reportQuickRecharge, Event::quickPaySuccess);
    loadSpeechBubble();
}

ShopLayer::~ShopLayer() {
    // The handlers hold `this`, so they must be gone before the object is.
    Event::remove(this);
}

void ShopLayer::initPopup(std::string_view layoutFile) {
    const TopBarFit fit = fitBelowTopBar(layoutFile);
    // The scale is set ahead of the base call that opens the popup, while the drop is applied to
    // the container afterwards.
    setScaleFactor(fit.scaleFactor);
    PopupBaseLayer::initPopup(layoutFile);
    lowerBy(*getContainer(), fit.drop);
    playSound("PAGE");
    // Keeps the stored goods: opening the shop slides them in but doesn't roll new ones.
    refreshItem(true, true);
    refreshCurrencies();
    initButton();
    refreshTipCoin();
    // The mouth starts moving at once, half a second before the bubble appears, and goes on until
    // `endDialog` stops it.
    schedule(&ShopLayer::npcMouthAction, mouthInterval);
    scheduleOnce(&ShopLayer::playDialog, 0.5f);
    npcIceAction();
}

// A tap on the cover closes through here as well.
void ShopLayer::closePropLayer(Node* sender, ui::TouchEvent type) {
    // Read before the base call, which may itself start the closing. A further tap while the popup
    // closes therefore doesn't post the event again.
    const bool closes = type == ui::TouchEvent::Ended && !isClosing();
    PopupBaseLayer::closePropLayer(sender, type);
    if (closes)
        refreshFailTip();
}

void ShopLayer::refreshFailTip() const {
    // Goods bought here may change what the defeat screen behind advises.
    if (UserData::getInstance()->getPageTag() == PageTag::Battle)
        Event::post(Event::refreshFailTip);
}

void ShopLayer::refreshItem(bool animate, bool keepSlots) {
    analytics::event("119", "刷新商品");
    auto& profile = *UserData::getInstance();
    // The layout decides how many slots there are: one for each child of `scrollLayer`.
    const int slots = static_cast<int>(getLayout()->find("scrollLayer")->getChildren().size());
    if (!keepSlots)
        profile.randomShopItemId();
    // Read again even when the goods are kept, so that `slotIds` matches the profile. Slots past
    // the end of the list get tag 0.
    slotIds = profile.getShopItem();
    for (int slot = 1; slot <= slots; ++slot)
        showSlot(slot, slot <= std::ssize(slotIds) ? slotIds[slot - 1] : 0, animate);
}

void ShopLayer::showSlot(int slot, int entryTag, bool animate) {
    auto& layout = *getLayout();
    auto* button = layout.find<ui::Button>(Lang::format("Button_%d", slot));
    // A slide still running would go on adding its relative move after the button is placed below,
    // and leave it in the wrong spot.
    button->stopAllActions();
    const ShopConfig* entry = ShopConfig::getByTag(entryTag);
    const PropConfig* prop = entry ? PropConfig::getByTag(entry->itemId) : nullptr;
    // The roll may find fewer goods than there are slots.
    button->setAvailable(prop != nullptr);
    if (!prop)
        return;

    UIButtonHelper::sharedUIButtonHelper()->createSoundableBtn(button);
    button->setTag(entryTag);
    // The tag is captured by value, and a later call for the same slot sets a new handler with the
    // new goods' tag.
    button->onClick([this, entryTag] { touchItemBtnEvent(entryTag); });

    auto& icon = *layout.find(Lang::format("icon_bg_%d", slot));
    // Slots are reused, so the previous picture has to go before the new one is added.
    icon.removeAllChildren();
    auto* picture = ui::ImageView::create(itemPicture(prop->id));
    picture->setPosition(icon.getContentRect().centre());
    icon.addChild(picture);

    layout.setVisibleOf(Lang::format("coin_%d", slot), entry->itemType == ShopConfig::Currency::Coin);
    layout.setVisibleOf(Lang::format("diamond_%d", slot), entry->itemType == ShopConfig::Currency::Diamond);
    showCount(layout, Lang::format("itemNum_%d", slot), entry->itemNumber);
    layout.setTextOf(Lang::format("name_%d", slot), goodsName(*prop, entry->itemNumber));
    layout.setTextOf(Lang::format("price_%d", slot), entry->price);
    layout.setVisibleOf(Lang::format("non%d", slot), entry->getHasBuy());
    layout.setVisibleOf(Lang::format("item_price_Bg_%d", slot), !entry->getHasBuy());

    const Point place = slotPlace(slot);
    button->setPosition(place);
    if (animate) {
        // Starts 530 to the right and moves 530 to the left, ending exactly on `place`. Slots 1 to
        // 3 set off at once, slots 4 to 6 after 0.05 s.
        button->setPosition(place + Point{slideDistance, 0});
        button->runAction(
            slideIn(rowDelay * static_cast<float>((slot - 1) / slotsPerRow), {-slideDistance, 0}));
    }
}

void ShopLayer::allSoldOutEvent() {
    // `all_of` is true for an empty list, so that case is ruled out first. A tag without an entry
    // counts as sold, or it would block restocking for good.
    const bool soldOut = !slotIds.empty() && std::ranges::all_of(slotIds, [](int tag) {
        const ShopConfig* entry = ShopConfig::getByTag(tag);
        return !entry || entry->getHasBuy();
    });
    if (!soldOut)
        return;
    // Rolls new goods without charging, unlike the refresh button.
    refreshItem(true, false);
    playSound("PAGE");
}

void ShopLayer::refreshCurrencies() {
    auto* layout = getLayout();
    if (!layout)
        return;
    const auto& profile = *UserData::getInstance();
    layout->setTextOf("powerNum", profile.getPower());
    layout->setTextOf("coinNum", profile.getCoin());
    layout->setTextOf("diamondNum", profile.getDiamond());
}

void ShopLayer::refreshTipCoin() {
    auto* layout = getLayout();
    // Worked out before the layout check, so the price is current even when there is nothing to
    // draw yet.
    refreshPrice = rules::shopRefreshPrice(UserData::getInstance()->getVipLevel());
    if (!layout)
        return;
    // The two price signs exclude each other as long as no VIP level pays more than level 0: one
    // shows for a reduced price, the other for the full one.
    layout->setVisibleOf("50coin", refreshPrice < rules::shopRefreshPrice(0));
    layout->setVisibleOf("100coin", refreshPrice == rules::shopRefreshPrice(0));
}

void ShopLayer::initButton() {
    refreshButton = wireButton(*getLayout(), "tipBtn", [this] { touchTipBtnEvent(); });
    // The hop lasts 0.5 s and the pause 4.5 s, so a new one starts every `wigglePeriod` seconds. A
    // change to the length of `wiggle` must be matched in the 0.5 here.
    refreshButton->runAction(
        sequence(delay(wiggleStart), repeatForever(sequence(wiggle(), delay(wigglePeriod - 0.5f)))));
}

void ShopLayer::touchTipBtnEvent() {
    auto& profile = *UserData::getInstance();
    // Having exactly the price is enough. With less, the player is offered coins and neither the
    // balance nor the goods change.
    if (profile.getCoin() < refreshPrice) {
        offerCoins(*this, refreshPrice, [](const rules::CoinExchange& exchange) {
            log::info("delta3 === {}", exchange.roundedUp ? 1 : 0);
        });
        return;
    }
    profile.setCoin(profile.getCoin() - refreshPrice);
    refreshCurrencies();
    Event::post(Event::userGetPower);
    // The price has been taken by now, so this is the paid roll; the previous goods are dropped
    // whether or not they were sold.
    refreshItem(true, false);
    playSound("PAGE");
    // Counts paid refreshes only; restocking a sold-out stall doesn't pass through here.
    HonorModel::getInstance()->raise(HonorType::RefreshShopCount);
}

void ShopLayer::touchItemBtnEvent(int entryTag) {
    const ShopConfig* entry = ShopConfig::getByTag(entryTag);
    if (!entry)
        return;
    // Asked at the time of the tap, since a sold slot keeps its button enabled and answers with a
    // toast.
    if (entry->getHasBuy()) {
        showToast(*this, "此商品已售罄", zOrder::popup);
        return;
    }
    auto* detail = openPopup<PropDetailLayer>(*this, noTag, "propDetail.json");
    detail->initData(entry->itemId, false, entryTag);
}

void ShopLayer::playDialog() {
    auto& layout = *getLayout();
    auto* npc = layout.find("npc");
    const std::string line = keeperLines[static_cast<std::size_t>(chance::lrand48() & 7)];
    Armature* bubble =
        createSpeechBubble(line, {.fontSize = 20, .box = {190, 76}, .position = {-20, 10}, .mirrored = true});
    // Anchored by its lower left corner, so the bubble grows up and to the right from the point
    // computed below.
    bubble->setAnchorPoint({0, 0});
    const Size npcSize = npc->getContentSize();
    bubble->setPosition(npc->getPosition() + Point{npcSize.width, npcSize.height / 2});
    // Other movement events are ignored; the keeper stops talking once the bubble's animation has
    // run to its end.
    bubble->setMovementHandler([this](Armature&, MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete)
            endDialog();
    });
    layout.find("shop_panel")->addChild(bubble, zOrder::popup);
    dialogArmature = bubble;
}

void ShopLayer::endDialog() {
    unschedule(&ShopLayer::npcMouthAction);
    // The toggling may have stopped on either state, so the mouth image is hidden explicitly after
    // the timer is gone.
    getLayout()->find("Image_112")->setVisible(false);
    if (dialogArmature)
        dialogArmature->runAction(sequence(delay(bubbleWait), removeSelf()));
}

void ShopLayer::npcMouthAction() {
    auto* mouth = getLayout()->find("Image_112");
    mouth->setVisible(!mouth->isVisible());
}

void ShopLayer::npcIceAction() {
    // A double blink: shown for 0.2 s, hidden for 0.1 s, shown for 0.1 s, then hidden for a
    // second, 1.4 s in all.
    auto* eyelids = getLayout()->find("Image_114");
    eyelids->runAction(repeatForever(
        sequence(show(), delay(0.2f), hide(), delay(0.1f), show(), delay(0.1f), hide(), delay(1))));
}

} // namespace tilewander
