#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// The gift for the first recharge: a quick recharge is offered until one is paid, then the gift is claimed.
class FirstGiftLayer : public PopupBaseLayer {
public:
    static FirstGiftLayer* create() { return make<FirstGiftLayer>(); }
    FirstGiftLayer();
    ~FirstGiftLayer() override;

    /// After `initPopup`; again whenever a payment may have made the gift claimable.
    void initFirstGift();

private:
    void quickPay();
    void chargeEvent();
    void getFirstChargeGiftEvent();
};

} // namespace tilewander
