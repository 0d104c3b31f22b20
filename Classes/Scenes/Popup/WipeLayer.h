#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// Sweeps a won level once or ten times for sweep tickets, and shows what the level drops.
class WipeLayer : public PopupBaseLayer {
public:
    static WipeLayer* create() { return make<WipeLayer>(); }
    WipeLayer();

    /// Before `initPopup`.
    void initCustomTag(int levelId) { levelId_ = levelId; }
    void initPopup(std::string_view layoutFile);

private:
    void showLoot();
    void refreshTicketLabel();
    void sweep(int times);

    int levelId_ = 0;
};

} // namespace tilewander
