/*
 * Shows one item and lets the player sell it from the bag or buy it as a shop offer. initData
 * picks the mode: selling goes before buying, and with neither the item is only shown. Both modes
 * share the count and price labels but wire different buttons. A completed deal takes the same
 * path in either mode: the button is switched off, the price or the goods are taken from the
 * profile, the reward is shown outside the popup, and the popup closes after a short delay.
 */
#include "Scenes/Popup/PropDetailLayer.h"

#include "Core/Event.h"
#include "Core/HonorModel.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Rules/Prices.h"
#include "Widgets/Displays.h"
#include "Widgets/Offers.h"
#include "Widgets/Purchases.h"
#include "Widgets/RewardNode.h"
#include "Widgets/SysTipLayer.h"
#include "Widgets/UIButtonHelper.h"
#include "analytics/Analytics.h"
#include "config/PropConfig.h"
#include "config/ShopConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"

namespace tilewander {
namespace {

constexpr float closeDelay = 1.5f;
constexpr float iconHeight = 80;

std::string priceText(int amount, bool inDiamonds) {
    return Lang::format("%d%s", amount, inDiamonds ? "钻石" : "金币");
}

ui::Button* wireCountButton(ui::Widget& layout, std::string_view name, std::function<void()> onClick) {
    auto* button = wireButton(layout, name, std::move(onClick));
    button->setTouchLimit(false);
    return button;
}

} // namespace

PropDetailLayer::PropDetailLayer() {
    Event::add(this, reportQuickRecharge, Event::quickPaySuccess);
}

PropDetailLayer::~PropDetailLayer() {
    Event::remove(this);
}

void PropDetailLayer::initData(ItemId item, bool sellMode, int shopEntryTag) {
    // A tag of 0 or less means that there is no offer, and the table is not searched.
    const ShopConfig* entry = shopEntryTag > 0 ? ShopConfig::getByTag(shopEntryTag) : nullptr;
    if (entry)
        buyCount = entry->itemNumber;
    propId = item;
    prop = PropConfig::getByTag(item);
    // Leaves before any button is wired, because both the selling and the buying path read `prop`.
    if (!log::expect(prop != nullptr, "the item table has no such item"))
        return;

    auto& layout = *getLayout();
    showItem(*layout.find("iconNode"), item)->scaleToHeight(iconHeight);
    layout.setTextOf("iconName", prop->name);
    layout.setTextOf("numLabel", Lang::format("拥有%d件", prop->getItemNum()));
    layout.setTextOf("Label_15", prop->des);

    if (sellMode)
        initSell();
    else if (entry)
        initBuy(*entry);
}

void PropDetailLayer::initSell() {
    auto& layout = *getLayout();
    layout.setVisibleOf("numBg", false);
    wireCountButton(layout, "sellBtn", [this] { touchSellBtnEvent(); })->setAvailable(true);
    wireCountButton(layout, "plusBtn", [this] { touchPlusBtnEvent(); });
    wireCountButton(layout, "minusBtn", [this] { touchMinusBtnEvent(); });
    // Selling starts from the whole stock, and the count must be set before refreshSellData writes
    // it and its price.
    sellCount = prop->getItemNum();
    refreshSellData();
    layout.setVisibleOf("sell", true);
    layout.setVisibleOf("buy", false);
    layout.setVisibleOf("coin", prop->priceType == 0);
    layout.setVisibleOf("diamond", prop->priceType == 1);
}

void PropDetailLayer::initBuy(const ShopConfig& entry) {
    auto& layout = *getLayout();
    const bool inDiamonds = entry.itemType == ShopConfig::Currency::Diamond;
    layout.setVisibleOf("sell", false);
    layout.setVisibleOf("buy", true);
    layout.setTextOf("sellPrice", priceText(entry.price, inDiamonds));
    layout.setTextOf("num", entry.itemNumber);
    layout.setTextOf("sellNum", buyCount);
    layout.setVisibleOf("coin", !inDiamonds);
    layout.setVisibleOf("diamond", inDiamonds);
    layout.setVisibleOf("numBg", true);

    // The handler keeps the tag, not the entry, and looks the offer up again on each tap.
    const int entryTag = entry.id;
    auto* buyButton = wireCountButton(layout, "sureBuyBtn", [this, entryTag] { touchBuyBtnEvent(entryTag); });
    buyButton->setAvailable(true);
    buyButton->setTag(entryTag);
    layout.find("sellBtn")->setVisible(false);
    // An offer is sold as one lot at one price, so its count can't be changed.
    layout.find("plusBtn")->setAvailable(false);
    layout.find("minusBtn")->setAvailable(false);
}

// Refuses an offer already bought, then one the player can't pay for in its own currency; nothing
// is charged before payAndTake.
void PropDetailLayer::touchBuyBtnEvent(int entryTag) {
    ShopConfig* entry = ShopConfig::getByTag(entryTag);
    if (!entry)
        return;
    if (entry->getHasBuy()) {
        showToast(*this, "此商品已售罄", zOrder::popup);
        return;
    }
    const auto& profile = *UserData::getInstance();
    if (entry->itemType == ShopConfig::Currency::Diamond && profile.getDiamond() < entry->price) {
        offerDiamonds(*this);
        return;
    }
    if (entry->itemType == ShopConfig::Currency::Coin && profile.getCoin() < entry->price) {
        offerCoins(*this, entry->price, [](const rules::CoinExchange& exchange) {
            log::info("delta2 === {}", exchange.roundedUp ? 1 : 0);
            log::info("coin1 === {}", UserData::getInstance()->getCoin());
            log::info("temp1 === {}", exchange.packs);
        });
        return;
    }
    payAndTake(*entry);
}

void PropDetailLayer::payAndTake(ShopConfig& entry) {
    auto& profile = *UserData::getInstance();
    // Switched off before paying, so that no second tap gets through in the 1.5 seconds until the
    // popup closes.
    getLayout()->find("sureBuyBtn")->setTouchEnabled(false);
    const bool inDiamonds = entry.itemType == ShopConfig::Currency::Diamond;
    if (inDiamonds)
        profile.setDiamond(profile.getDiamond() - entry.price);
    else
        profile.setCoin(profile.getCoin() - entry.price);
    // Marked as bought before the events go out, so listeners that redraw the shop already find it
    // sold.
    entry.setHasBuy(true);
    showGoods(entry.itemId, entry.itemNumber);
    Event::post(Event::refreshShopItem);
    Event::post(Event::refreshMaterial);
    closeSoon();
    analytics::event(
        "119", Lang::format(inDiamonds ? "钻石兑换%s*%d" : "金币兑换%s*%d", prop->name, entry.itemNumber));
    // Passes the number of pieces, not of purchases: an offer of 5 pieces passes 5.
    HonorModel::getInstance()->raise(HonorType::BuyPropNum, entry.itemNumber);
}

void PropDetailLayer::touchSellBtnEvent() {
    // The stock is counted again here, for it may have changed since the popup opened.
    const int held = prop->getItemNum();
    // With 8 chosen and only 5 left, 5 are sold; with none left, the tap does nothing and the
    // popup stays open.
    sellCount = std::min(sellCount, held);
    if (sellCount < 1)
        return;
    getLayout()->find("sellBtn")->setTouchEnabled(false);
    analytics::event("120", Lang::format("出售%s*%d", prop->name, sellCount));
    UserData::getInstance()->refreshConfig(propId, -sellCount);
    Event::post(Event::userBag);
    // `held` is the stock from before the sale, read at the top of this method; counting again
    // here would give the sellValue rule the reduced stock.
    showGoods(prop->priceType ? ItemId::Diamond : ItemId::Coin,
              rules::sellValue(prop->price, sellCount, held));
    closeSoon();
}

void PropDetailLayer::touchPlusBtnEvent() {
    // The count stays between 1 and the stock: this button stops at the stock as it is now, the
    // minus button at 1.
    if (sellCount < prop->getItemNum())
        ++sellCount;
    refreshSellData();
}

void PropDetailLayer::touchMinusBtnEvent() {
    if (sellCount > 1)
        --sellCount;
    refreshSellData();
}

void PropDetailLayer::refreshSellData() {
    auto& layout = *getLayout();
    layout.setTextOf("sellNum", sellCount);
    // Three pieces at 20 coins each show as "60金币".
    layout.setTextOf("sellPrice", priceText(sellCount * prop->price, prop->priceType != 0));
}

void PropDetailLayer::showGoods(ItemId item, int count) {
    auto* reward = RewardNode::create({{item, count}}, false, true);
    // Without a parent to hold the reward, it goes on the scene instead.
    if (Node* below = getParent())
        showReward(*below, reward);
    else
        showRewardOnScene(reward);
}

void PropDetailLayer::closeSoon() {
    runAction(sequence(delay(closeDelay), call([this] { closePopup(); })));
}

} // namespace tilewander
