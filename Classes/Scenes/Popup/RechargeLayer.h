#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// Sells diamonds.
class RechargeLayer : public PopupBaseLayer {
public:
    static RechargeLayer* create();
    void initPopup(std::string_view layoutFile);
};

} // namespace tilewander
