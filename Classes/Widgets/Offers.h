#pragma once

#include "Rules/Prices.h"
#include "Widgets/TipLayer.h"

// The dialogs that sell what the player lacks. Each opens as a child of `screen` and carries out its trade:
// the whole price is checked at the confirm, and too few diamonds lead on to the offer of diamonds.
// The returned dialog can still be given another z order or `setAutoClose`.
namespace tilewander {

/// A dialog with a plain message and a confirm button.
TipLayer* showMessage(Node& screen, std::string_view text, NodeSelector::Selector onConfirm);

/// The quick recharge, which the page credits.
TipLayer* offerDiamonds(Node& screen);

/// For something that costs more stamina than the player has.
TipLayer* offerStamina(Node& screen);
/// For a player who asks for stamina.
TipLayer* offerStaminaPack(Node& screen);

using CoinsExchanged = std::function<void(const rules::CoinExchange&)>;
/// As many packs of coins as it takes to pay `price`.
TipLayer* offerCoins(Node& screen, int price, CoinsExchanged onExchanged = {});
/// One pack, for a player who asks for coins.
TipLayer* offerCoinPack(Node& screen);

// These two only ask for the payment; `screen` credits it (Widgets/Purchases.h).
TipLayer* offerTickets(Node& screen);
TipLayer* offerSuperPotion(Node& screen, int petId);

} // namespace tilewander
