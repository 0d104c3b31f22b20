#pragma once

#include "Rules/Ids.h"
#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

class PropConfig;
class ShopConfig;

/// One item of the table with its picture and story: it buys a slot of the shop, or sells from the bag.
class PropDetailLayer : public PopupBaseLayer {
public:
    static PropDetailLayer* create() { return make<PropDetailLayer>(); }
    PropDetailLayer();
    ~PropDetailLayer() override;

    /// After `initPopup`. `shopEntryTag` names the shop's offer in buying mode.
    void initData(ItemId item, bool sellMode, int shopEntryTag);

private:
    void initSell();
    void initBuy(const ShopConfig& entry);
    void touchBuyBtnEvent(int entryTag);
    void payAndTake(ShopConfig& entry);
    void touchSellBtnEvent();
    void touchPlusBtnEvent();
    void touchMinusBtnEvent();
    void refreshSellData();
    /// Leaves the reward on the screen below, where it outlasts the popup.
    void showGoods(ItemId item, int count);
    void closeSoon();

    const PropConfig* prop = nullptr;
    ItemId propId = ItemId::None;
    int buyCount = 0;
    int sellCount = 0;
};

} // namespace tilewander
