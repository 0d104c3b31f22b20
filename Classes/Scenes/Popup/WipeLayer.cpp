/*
 * Shows what a level drops and sweeps it for tickets. initCustomTag must set the level before
 * initPopup, which draws the drops from it. Either button leads to sweep, which checks tickets and
 * stamina, pays the tickets and opens a WipeDataLayer for the rewards.
 */
#include "Scenes/Popup/WipeLayer.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Rules/Prices.h"
#include "Rules/Sweep.h"
#include "Scenes/Popup/WipeDataLayer.h"
#include "Widgets/Layering.h"
#include "Widgets/Offers.h"
#include "Widgets/Pictures.h"
#include "Widgets/UIButtonHelper.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/ui/ImageView.h"

namespace tilewander {
namespace {

constexpr float lootScale = 0.8f;

} // namespace

WipeLayer::WipeLayer() {
    // A WipeDataLayer opened from here can spend more tickets, so the label is redrawn on this
    // event.
    Event::add(this, &WipeLayer::refreshTicketLabel, Event::closePopup);
}

void WipeLayer::initPopup(std::string_view layoutFile) {
    PopupBaseLayer::initPopup(layoutFile);
    auto& layout = *getLayout();
    wireButton(layout, "clean1Btn", [this] { sweep(1); });
    wireButton(layout, "clean10Btn", [this] { sweep(rules::tenSweeps); });
    showLoot();
    refreshTicketLabel();
}

void WipeLayer::showLoot() {
    const auto* level = PveConfig::getByTag(levelId_);
    auto& layout = *getLayout();
    // The layout sets the number of slots: with three drops and five loot views, loot4 and loot5
    // are hidden; without a level record all are.
    for (int slot = 1;; ++slot) {
        auto* view = layout.tryFind<ui::ImageView>(Lang::format("loot%d", slot));
        if (!view)
            return;
        const bool shown = level && slot <= static_cast<int>(level->loots.size());
        view->setVisible(shown);
        if (!shown)
            continue;
        view->setPicture(itemPicture(level->loots[slot - 1]));
        view->setScale(lootScale);
    }
}

void WipeLayer::refreshTicketLabel() {
    getLayout()->setTextOf("ticketNumLabel",
                           Lang::format("拥有扫荡券:×%d", PropConfig::countOf(ItemId::SweepTicket)));
}

void WipeLayer::sweep(int times) {
    // Counted at the press: another popup may have spent tickets since the label was drawn.
    if (PropConfig::countOf(ItemId::SweepTicket) < times) {
        showMessage(*this, "扫档卷不足", {});
        return;
    }
    auto& profile = *UserData::getInstance();
    // The rewards take the stamina of the first sweep as they open; it must be there to take.
    if (profile.getPower() < rules::staminaCost(levelId_)) {
        offerStamina(*this);
        return;
    }
    profile.refreshConfig(ItemId::SweepTicket, -times);
    auto* sweepLayer = WipeDataLayer::create();
    // Must precede initPopup, which reads the stored count. The popup takes no tickets for its
    // opening sweeps, so they were taken above.
    sweepLayer->initWipeData(levelId_, times);
    sweepLayer->initPopup("cleanReward.json", false);
    addChild(sweepLayer, zOrder::popup);
    refreshTicketLabel();
}

} // namespace tilewander
