#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// The sound switches, and the doors to help and credits.
class GameSettingLayer : public PopupBaseLayer {
public:
    static GameSettingLayer* create() { return make<GameSettingLayer>(); }

    void initPopup(std::string_view layoutFile);

private:
    void initSettting();
    void initAboutContext();
    void aboutBtnEvent();
    void helpBtnEvent();
    void moreBtnEvent();

    ui::Button* aboutButton = nullptr;
    ui::Button* helpButton = nullptr;
    ui::Button* moreButton = nullptr;
};

} // namespace tilewander
