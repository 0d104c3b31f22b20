#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// The sound switches, and the doors to help and credits.
class GameSettingLayer : public PopupBaseLayer {
public:
    static GameSettingLayer* create();
    void initPopup(std::string_view layoutFile);
};

} // namespace tilewander
