#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// The items that the player holds.
class GameBagLayer : public PopupBaseLayer {
public:
    static GameBagLayer* create();
    void initPopup(std::string_view layoutFile);
};

} // namespace tilewander
