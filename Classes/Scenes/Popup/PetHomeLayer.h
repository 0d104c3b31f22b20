#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// Shows one pet at a time, with the doors to its upgrades.
class PetHomeLayer : public PopupBaseLayer {
public:
    static PetHomeLayer* create();
    void initPopup(std::string_view layoutFile, int petId);
};

} // namespace tilewander
