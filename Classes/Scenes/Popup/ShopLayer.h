/*
 * Declares a popup that shows goods in numbered slots and remembers which entries they hold and
 * what a new roll costs.
 */
#pragma once

#include "Widgets/PopupBaseLayer.h"
#include "engine/armature/Armature.h"

#include <vector>

namespace tilewander {

/// The shop keeper's stall.
class ShopLayer : public PopupBaseLayer {
public:
    static ShopLayer* create() { return make<ShopLayer>(); }
    ShopLayer();
    ~ShopLayer() override;

    void initPopup(std::string_view layoutFile);

protected:
    void closePropLayer(Node* sender, ui::TouchEvent type) override;

private:
    // `keepSlots` false rolls new goods first; `animate` makes them slide in.
    void refreshItem(bool animate, bool keepSlots);
    // `slot` counts from 1, while `slotIds` counts from 0.
    void showSlot(int slot, int entryTag, bool animate);
    void allSoldOutEvent();
    void refreshCurrencies();
    void refreshTipCoin();
    void initButton();
    void touchTipBtnEvent();
    void touchItemBtnEvent(int entryTag);
    void refreshFailTip() const;

    void playDialog();
    void endDialog();
    void npcMouthAction();
    void npcIceAction();

    std::vector<int> slotIds;
    // Weak because the bubble removes itself from the scene after the dialog.
    Weak<Armature> dialogArmature;
    ui::Button* refreshButton = nullptr;
    // Holds until `refreshTipCoin` sets the price for the player's VIP level.
    int refreshPrice = 100;
};

} // namespace tilewander
