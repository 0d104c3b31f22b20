#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// The victory or defeat screen that ends a battle.
class GameResultLayer : public PopupBaseLayer {
public:
    static GameResultLayer* create();
    /// A win on the newest open level opens the next.
    void initData(bool win, int levelId);
    void initPopup(std::string_view layoutFile, bool guidedFight);
};

} // namespace tilewander
