#pragma once

#include "Core/Prelude.h"
#include "Rules/Items.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

// What the recharge popup, the first-recharge gift and the limited package show of a gift pack alike.
namespace tilewander {

/// The words for one entry of a pack: coins, diamonds and stamina by their amount, props by name and count.
std::string itemNum(ObjectItem item);

/// Puts each item's picture in the slot `slotPattern` of its number (1, 2, ...) and its count in the label
/// `countPattern`, and hides the fourth slot, for which packs have no item.
void showPackItems(ui::Widget& layout, const std::vector<ObjectItem>& items, std::string_view slotPattern,
                   std::string_view countPattern);

/// The items of a pack of the gift table; none for a pack that it lacks.
std::vector<ObjectItem> packItems(int packTag);

/// The first-recharge gift's block: its three lines of text, its items and its two buttons, which are wired
/// to `onClaim` and `onCharge`.
void initFirstGiftBlock(ui::Widget& layout, std::function<void()> onClaim, std::function<void()> onCharge);
/// Shows the claim button once any recharge has been paid, and the charge button until then.
void refreshFirstGiftButtons(ui::Widget& layout);
/// Credits the gift on `parent` and notes it claimed; false, and nothing given, when it is not to be had.
bool claimFirstGift(ui::Widget& layout, Node& parent);

} // namespace tilewander

namespace tilewander {

/// The VIP bar "progressBar", and the line "transferMoreLabel" that tells what the next level costs; it
/// stands at `moreLabelX` in the layout.
void refreshVipProcess(ui::Widget& layout);
void refreshVipProLabel(ui::Widget& layout, float moreLabelX);

} // namespace tilewander
