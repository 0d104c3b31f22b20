#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// The gift for the first recharge.
class FirstGiftLayer : public PopupBaseLayer {
public:
    static FirstGiftLayer* create();
    void initFirstGift();
};

} // namespace tilewander
