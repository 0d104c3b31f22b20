#pragma once

#include "Core/Prelude.h"
#include "Rules/Ids.h"
#include "engine/scene/Node.h"

// Goods for money. Several open screens may listen for the same kind of goods, so a screen asks with `buy`
// and listens with `whenPaid`: each payment is then credited exactly once, by the screen that asked.
namespace tilewander {

class RewardNode;

void buy(Node& screen, PayIndex goods);
/// Calls `credit` on the notification `name` when it tells of a purchase that `screen` asked for.
void whenPaid(Node& screen, std::string_view name, std::function<void()> credit);

/// Whether the screen that asked for a purchase has been left since, so that its goods rise elsewhere.
bool hasLeft(const Node& screen);
/// Shows paid goods on the screen that asked for them, or on the running scene when it has been left.
void showPaidGoods(Node& screen, RewardNode* reward, Point offset = {});

/// Gives the pack of sweep tickets that was paid for.
void creditTickets(Node& screen);

/// Asks for the price of a locked pet's stage; a pet of the highest stage is not for sale.
void buyPet(Node& screen, int petId);
/// Closes the offer, which is `screen`'s child tagged with the pet id, and gives the pet with its gift.
/// The screen then redraws itself and posts "refreshPieceProBar".
void creditBoughtPet(Node& screen, int petId);

/// The analytics event of a quick recharge, which the page has credited.
void reportQuickRecharge();

} // namespace tilewander
