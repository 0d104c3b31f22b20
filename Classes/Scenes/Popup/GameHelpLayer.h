#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// Five pages that teach the game, one after the other.
class GameHelpLayer : public PopupBaseLayer {
public:
    static GameHelpLayer* create() { return make<GameHelpLayer>(); }
    void initPopup(std::string_view layoutFile);

private:
    void refreshUI();
    void nextBtnEvent();
    void knowBtnEvent();

    int page_ = 1;
    ui::Button* nextButton_ = nullptr;
    ui::Button* knowButton_ = nullptr;
};

} // namespace tilewander
