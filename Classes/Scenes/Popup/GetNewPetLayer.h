#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// Celebrates a pet that has just been unlocked.
class GetNewPetLayer : public PopupBaseLayer {
public:
    static GetNewPetLayer* create();
    void initPopup(std::string_view layoutFile, int petId);
};

} // namespace tilewander
