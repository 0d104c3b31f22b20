#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// The shop keeper's stall.
class ShopLayer : public PopupBaseLayer {
public:
    static ShopLayer* create();
    void initPopup(std::string_view layoutFile);
};

} // namespace tilewander
