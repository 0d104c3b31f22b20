/*
 * Opens the dialogs that sell diamonds, stamina, coins, tickets and potions, and gives each a
 * selector that carries out the trade. Offers for money only pass the goods to buy. Offers for
 * diamonds go through exchangeDiamonds, which either shows a RewardNode or leads on to
 * offerDiamonds. Balances and prices are read inside the selectors, so they are those of the
 * confirm and not of the opening.
 */
#include "Widgets/Offers.h"

#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Widgets/Purchases.h"
#include "Widgets/RewardNode.h"
#include "Widgets/SysTipLayer.h"
#include "analytics/Analytics.h"

namespace tilewander {
namespace {

TipLayer* openDialog(Node& screen, int tag = Node::noTag) {
    return openPopup<TipLayer>(screen, tag, "tipLayer2.json");
}

// The tag lets the screen find the dialog again: offerSuperPotion passes the pet id.
TipLayer* offerForMoney(Node& screen, TipMode mode, PayIndex goods, int tag = Node::noTag) {
    auto* dialog = openDialog(screen, tag);
    dialog->setBuyTip(mode);
    dialog->setAutoClose(true);
    dialog->setSelector([&screen, goods](Node*) { buy(screen, goods); });
    return dialog;
}

/// True when the goods were bought; otherwise the dialog gives way to the offer of diamonds.
bool exchangeDiamonds(Node& screen, TipLayer& dialog, int price, ObjectItem goods) {
    // This check has to come first, because creating the RewardNode credits the goods even when
    // the diamonds fall short. `price` is only compared here; the RewardNode works out and takes
    // the charge itself.
    if (UserData::getInstance()->getDiamond() < price) {
        dialog.closePopup();
        offerDiamonds(screen);
        return false;
    }
    dialog.autoCloseTip();
    showReward(screen, RewardNode::create({goods}, true, true), aboveDialog);
    return true;
}

bool exchangeCoins(Node& screen, TipLayer& dialog, const rules::CoinExchange& exchange) {
    // With no packs to buy, the dialog just closes: nothing is credited or reported, and the false
    // result keeps offerCoins from calling its callback.
    if (exchange.packs == 0) {
        dialog.closePopup();
        return false;
    }
    if (!exchangeDiamonds(screen, dialog, exchange.diamonds(), {ItemId::Coin, exchange.coins()}))
        return false;
    analytics::event("106", Lang::format("兑换金币*%d", exchange.packSize));
    return true;
}

TipLayer* openStaminaDialog(Node& screen, bool offerWording, std::string_view whenFull) {
    auto* dialog = openDialog(screen);
    dialog->setBuyTip(TipMode::Stamina, {}, offerWording);
    // The selector keeps `whenFull` as a view, so the text must live at least as long as the
    // dialog. Both callers pass literals.
    dialog->setSelector([&screen, dialog, whenFull](Node*) {
        const auto& profile = *UserData::getInstance();
        if (profile.getPower() >= UserData::getMaxPower(profile.getVipLevel())) {
            dialog->closePopup();
            showToast(screen, whenFull);
        } else if (exchangeDiamonds(screen, *dialog, rules::staminaPackDiamonds,
                                    {ItemId::Power, rules::staminaPackSize})) {
            analytics::event("106", Lang::format("兑换精力*%d", rules::staminaPackSize));
        }
    });
    return dialog;
}

} // namespace

TipLayer* showMessage(Node& screen, std::string_view text, NodeSelector::Selector onConfirm) {
    auto* dialog = openDialog(screen);
    dialog->setBuyTip(TipMode::Message, text);
    dialog->setSelector(std::move(onConfirm));
    return dialog;
}

TipLayer* offerDiamonds(Node& screen) {
    return offerForMoney(screen, TipMode::Diamonds, PayIndex::QuickRecharge);
}

TipLayer* offerStamina(Node& screen) {
    return openStaminaDialog(screen, false, "精力已满");
}

TipLayer* offerStaminaPack(Node& screen) {
    return openStaminaDialog(screen, true, "亲，您的精力已满，不能再兑换哦");
}

TipLayer* offerCoins(Node& screen, int price, CoinsExchanged onExchanged) {
    auto* dialog = openDialog(screen);
    dialog->setNeedCoin(price);
    dialog->setBuyTip(TipMode::Coins, {}, false);
    dialog->setSelector([&screen, dialog, price, onExchanged = std::move(onExchanged)](Node*) {
        const auto& profile = *UserData::getInstance();
        // The shortage is worked out anew: for a price of 500 and 320 coins in hand, packs are
        // sought for 180.
        const auto exchange = rules::coinExchangeFor(price - profile.getCoin(), profile.getPetsMaxLevel());
        // The callback runs only after a completed exchange, when the coins are already credited,
        // and may be empty.
        if (exchangeCoins(screen, *dialog, exchange) && onExchanged)
            onExchanged(exchange);
    });
    return dialog;
}

TipLayer* offerCoinPack(Node& screen) {
    auto* dialog = openDialog(screen);
    dialog->setBuyTip(TipMode::Coins);
    dialog->setSelector([&screen, dialog](Node*) {
        exchangeCoins(screen, *dialog, {1, rules::coinPackSize(UserData::getInstance()->getPetsMaxLevel())});
    });
    return dialog;
}

TipLayer* offerTickets(Node& screen) {
    return offerForMoney(screen, TipMode::SweepTickets, PayIndex::SweepTickets);
}

TipLayer* offerSuperPotion(Node& screen, int petId) {
    return offerForMoney(screen, TipMode::SuperPotion, PayIndex::SuperPotion, petId);
}

} // namespace tilewander
