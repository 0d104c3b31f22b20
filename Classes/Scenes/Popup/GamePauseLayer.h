#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// The battle's menu: the sound switches, help, and the way out. The fight's timers run on beneath it.
class GamePauseLayer : public PopupBaseLayer {
public:
    static GamePauseLayer* create() { return make<GamePauseLayer>(); }
    void initData(int levelId) { levelId_ = levelId; }
    void initPopup(std::string_view layoutFile);

private:
    void initPause();
    void quitBtnEvent();
    void helpBtnEvent();

    int levelId_ = 0;
};

} // namespace tilewander
