#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Layer.h"

namespace tilewander {

/// The balances, timers and menu buttons that lie over the main page and the map.
class TopMenuLayer : public Layer {
public:
    static TopMenuLayer* create();
    void showFirstGiftBtn();
    void showBackBtn(bool show);
};

} // namespace tilewander
