/*
 * Fills one confirm dialog with a message, an offer or a revive question, and hands a confirm to
 * the selector. `initPopup` has to come first, as it loads the layout and wires the button;
 * `setBuyTip` then stores the mode, switches the shared widgets and lets the mode's own method
 * fill them. The stored mode also steers what happens later: which refresh events may rewrite the
 * count, and whether closing the dialog loses a fight.
 */
#include "Widgets/TipLayer.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Rules/Prices.h"
#include "Widgets/Pictures.h"
#include "Widgets/UIButtonHelper.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/RechargeConfig.h"
#include "engine/base/Log.h"

namespace tilewander {
namespace {

constexpr float confirmPause = 2;
// The slots are named `icon1` to `icon6`; loot after the sixth entry is not shown.
constexpr std::size_t lootSlots = 6;

// The widgets that several offers fill.
constexpr std::string_view messageLabel = "Label1";
constexpr std::string_view offerLabel = "number_0";
constexpr std::string_view countLabel = "number";
constexpr std::string_view picture = "coin";
/// The coins of a message about coins, as large as the bell of other messages.
constexpr float messageCoinScale = 1.5f;

/// Shows what a defeat would lose. Without coins, the items close the gap that they leave.
void showLoot(ui::Widget& layout, const std::vector<PveRewardItem>& loot) {
    // The first entry stands for the coins by its position; its id is not looked at. With a first
    // count of 0 and two items after it, `icon1` stays hidden while `icon2` and `icon3` each move
    // one width to the left.
    const bool hasCoins = !loot.empty() && loot.front().count > 0;
    for (std::size_t i = 0; i < lootSlots; ++i) {
        auto* slot = layout.find(Lang::format("icon%d", i + 1));
        slot->setVisible(i < loot.size() && (i > 0 || hasCoins));
        if (!slot->isVisible())
            continue;
        auto* icon = ui::ImageView::create(itemPicture(i == 0 ? ItemId::Coin : loot[i].id));
        icon->setScale(0.35f);
        slot->addChild(icon);
        // The shift starts from the slot's present place, so this must run only once on a layout.
        if (!hasCoins)
            slot->setPositionX(slot->getPosition().x - slot->getContentSize().width);
    }
}

} // namespace

TipLayer::TipLayer() {
    // Until `setBuyTip` sets another mode, both handlers do nothing, because the initial mode is
    // neither of theirs. An event that comes before the layout is loaded thus never reaches for a
    // widget.
    Event::add(this, &TipLayer::refreshDiamond, Event::refreshDiamondInTipLayer);
    Event::add(this, &TipLayer::refreshTicket, Event::refreshTicketInTipLayer);
}

void TipLayer::initPopup(std::string_view layoutFile) {
    PopupBaseLayer::initPopup(layoutFile);
    confirmButton_ = wireButton(*getLayout(), "Button_14", [this] { sureBtnEvent(); });
    getLayout()->find("tip")->setTouchEnabled(false);
}

void TipLayer::sureBtnEvent() {
    if (!confirmEnabled_)
        return;
    // Cleared before the selector runs, so that further clicks are dropped for two seconds. A
    // dialog that stays open then takes confirms again.
    confirmEnabled_ = false;
    invokeSelector();
    // Read after the selector has run, so the selector can still change it through `setAutoClose`.
    if (autoClose_)
        autoCloseTip();
    scheduleOnce(&TipLayer::refreshBtnStatus, confirmPause);
}

void TipLayer::autoCloseTip() {
    // The button itself is switched off, since `confirmEnabled_` alone would be set again by the
    // timer of `sureBtnEvent`.
    confirmButton_->setTouchEnabled(false);
    scheduleOnce(&TipLayer::closePopup, confirmPause);
}

// Marks the close as the game's own, which keeps `closePropLayer` from treating it as a declined
// revive.
void TipLayer::closePopup() {
    closedByGame_ = true;
    PopupBaseLayer::closePopup();
}

void TipLayer::closePropLayer(Node* sender, ui::TouchEvent type) {
    // Posted on every call, whatever the mode or touch type, and whether or not the dialog then
    // closes.
    Event::post(Event::resetPetDeltaLevel);
    if (mode_ == TipMode::SuperPotion)
        Event::post(Event::refreshFailTip);
    PopupBaseLayer::closePropLayer(sender, type);
    // However the player declines a revive, the fight is lost. The game closes the dialog after a paid one.
    if (mode_ == TipMode::Revive && isClosing() && !closedByGame_)
        Event::post(Event::openBattleFailLayer);
}

// The count label is shared: other modes write experience or a gift into it, so the mode check
// keeps a diamond event from overwriting those.
void TipLayer::refreshDiamond() {
    if (mode_ == TipMode::Coins || mode_ == TipMode::Stamina || mode_ == TipMode::Diamonds)
        getLayout()->setTextOf(countLabel, Lang::format("拥有%d钻石", UserData::getInstance()->getDiamond()));
}

void TipLayer::refreshTicket() {
    if (mode_ == TipMode::SweepTickets)
        getLayout()->setTextOf(countLabel,
                               Lang::format("拥有%d扫荡券", PropConfig::countOf(ItemId::SweepTicket)));
}

// `setNeedCoin` must come before this for a coin shortage, and the pet id must be set as the tag
// for a super potion, because the texts are worked out here.
void TipLayer::setBuyTip(TipMode mode, std::string_view text, bool offerWording, ItemId propId) {
    mode_ = mode;
    auto& layout = *getLayout();
    // Relies on the order of `TipMode`: the two message modes come first, and all after them are
    // offers. A new message mode has to stand before `Message`.
    const bool isOffer = mode > TipMode::Message;
    layout.setVisibleOf("number_2", false);
    layout.setVisibleOf(messageLabel, isOffer);
    layout.setVisibleOf("Label2", !isOffer);
    layout.setVisibleOf(picture, mode != TipMode::Message && mode != TipMode::Stamina);
    layout.setVisibleOf("power", mode == TipMode::Stamina);
    layout.setVisibleOf(countLabel, isOffer);

    // The common visibility is set before this, because some modes override it: `showRevive` hides
    // the count again unless nothing was won.
    switch (mode) {
    case TipMode::MessageWithCoin:
    case TipMode::Message: showMessage(text); break;
    case TipMode::Coins: showCoins(offerWording); break;
    case TipMode::Stamina: showStamina(offerWording); break;
    case TipMode::SweepTickets: showSweepTickets(); break;
    case TipMode::Diamonds: showDiamonds(); break;
    case TipMode::SuperPotion: showSuperPotion(); break;
    case TipMode::PropPack: showPropPack(propId); break;
    case TipMode::Revive: showRevive(); break;
    }
    // These write the owned amount for the modes that show one, and leave the label alone in the
    // others.
    refreshDiamond();
    refreshTicket();
}

void TipLayer::showOffer(std::string_view message, std::string_view offer) {
    getLayout()->setTextOf(messageLabel, message);
    getLayout()->setTextOf(offerLabel, offer);
}

void TipLayer::showMessage(std::string_view text) {
    auto& layout = *getLayout();
    layout.setTextOf("Label2", text);
    layout.setVisibleOf("Image_93", false);
    layout.setVisibleOf(offerLabel, false);
    if (mode_ != TipMode::MessageWithCoin)
        return;
    // Without the offer's slot the coins stand alone, in the middle of the rays in place of the bell.
    auto* bell = layout.find("bell");
    auto* coin = layout.find(picture);
    coin->setPosition(bell->getPosition());
    coin->setScale(messageCoinScale);
    bell->setVisible(false);
}

void TipLayer::showCoins(bool offerWording) {
    const auto& profile = *UserData::getInstance();
    // The friendly offer has no gap to fill, so it asks for an exchange that covers 1 coin. A
    // shortage asks for the gap: needing 500 with 320 in hand gives 180.
    const int missing = offerWording ? 1 : needCoin_ - profile.getCoin();
    const auto exchange = rules::coinExchangeFor(missing, profile.getPetsMaxLevel());
    if (!offerWording) {
        log::info("delta4 === {:d}", exchange.roundedUp);
        log::info("coin === {}", exchange.coins());
        log::info("temp === {}", exchange.packs);
    }
    showOffer(Lang::format(offerWording ? "亲！金币不够了吗？%d钻石可兑换%d金币哦，是否确认兑换？"
                                        : "亲，您的金币不够啦！是否使用%d钻石兑换%d金币？",
                           exchange.diamonds(), exchange.coins()),
              Lang::format("兑换金币x%d", exchange.coins()));
}

// The pack is the same in both cases; `offerWording` changes only the sentence.
void TipLayer::showStamina(bool offerWording) {
    showOffer(Lang::format(offerWording ? "亲！精力不够了吗？%d钻石可兑换%d精力哦，是否确认兑换？"
                                        : "亲，您的精力不够啦！是否使用%d钻石兑换%d精力？",
                           rules::staminaPackDiamonds, rules::staminaPackSize),
              Lang::format("兑换精力x%d", rules::staminaPackSize));
}

void TipLayer::showSweepTickets() {
    showOffer(Lang::format("亲！您的扫荡券不够啦！购买%d张扫荡券仅需%d元，是否确认购买？",
                           rules::ticketPackSize, rules::ticketPackYuan),
              Lang::format("购买扫荡券x%d", rules::ticketPackSize));
    getLayout()->setPictureOf(picture, itemPicture(ItemId::SweepTicket));
    getLayout()->find(picture)->setScale(0.8f);
}

void TipLayer::showDiamonds() {
    const PayItem tier = UserData::getInstance()->getPayItem(0);
    // The offer names the sum: a tier of 60 with 6 as a present reads as 66.
    const int diamonds = tier.diamond + tier.presentDiamond;
    showOffer(Lang::format("您的钻石不够啦！购买%d钻石仅需%d元,确认购买?", diamonds, tier.price),
              Lang::format("购买钻石x%d", diamonds));
    getLayout()->setPictureOf(picture, "icon_diamond.png");
}

void TipLayer::showSuperPotion() {
    const PetConfig* pet = PetConfig::getByTag(getTag());
    // Without a pet the method stops here, with the widgets already switched but their texts and
    // picture left as they were.
    if (!log::expect(pet, "the super potion's dialog needs a pet id as its tag"))
        return;
    showOffer("亲！超级经验药水可提升当前宠物经验，快速升级最佳选择!", "购买超级经验药水");
    getLayout()->setTextOf(countLabel, Lang::format("增加%d经验", rules::superPotionExp(pet->getPetLevel())));
    getLayout()->setPictureOf(picture, "chaojijingyanyaoshuitu.png");
}

void TipLayer::showPropPack(ItemId propId) {
    // The prop's id is the key in both tables: one gives its name and picture, the other the
    // pack's size, price and gift.
    const auto* prop = PropConfig::getByTag(propId);
    const auto* pack = RechargeConfig::getByTag(propId);
    if (!log::expect(prop && pack, "no pack is sold of this prop"))
        return;
    // Type 1 gives coins; any other type is taken as diamonds.
    const bool giftIsCoins = pack->type == 1;
    const int gift = giftIsCoins ? pack->coin : pack->diamond;
    // The table's description is itself the format string, so its placeholders must take the price
    // first and the gift second.
    showOffer(Lang::format(pack->des, pack->androidPrice, gift),
              Lang::format("购买%s×%d", prop->name, pack->androidNum));
    getLayout()->setTextOf(countLabel,
                           Lang::format("附送%d%s（促销中）", gift, giftIsCoins ? "金币" : "钻石"));
    getLayout()->setPictureOf(picture, prop->getPicture());
}

void TipLayer::showRevive() {
    const auto& profile = *UserData::getInstance();
    const auto loot = profile.getRewardItem();
    // One entry with a count of 0 means that nothing was won, and the gift of coins is shown
    // instead of loot. An empty list is not the same: it shows neither.
    const bool nothingWon = loot.size() == 1 && loot.front().count == 0;

    auto& layout = *getLayout();
    layout.setVisibleOf("tipPanel", false);
    layout.setVisibleOf("relivePanel", true);
    layout.setVisibleOf("number_1", loot.size() > 1);
    layout.setVisibleOf(countLabel, nothingWon);
    layout.setVisibleOf("number_2", nothingWon);
    layout.setTextOf("number_2", Lang::format("赠送%d金币", rules::coinPackSize(profile.getPetsMaxLevel())));
    layout.setTextOf(messageLabel, "勇士，千万别放弃！\n是否原地复活，继续战斗。");
    showLoot(layout, loot);
}

} // namespace tilewander
