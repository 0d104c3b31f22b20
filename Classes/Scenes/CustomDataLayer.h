#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// The popup that begins a level.
class CustomDataLayer : public PopupBaseLayer {
public:
    static CustomDataLayer* create();
    void setCustomTag(int level);
    void initPopup(std::string_view layoutFile);
};

} // namespace tilewander
