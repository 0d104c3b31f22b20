/*
 * Wires the battle menu's buttons and shows the level's number; initData has to come before
 * initPopup, which already reads levelId_.
 */
#include "Scenes/Popup/GamePauseLayer.h"

#include "Core/Lang.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/Popup/GameHelpLayer.h"
#include "Widgets/SoundSwitches.h"
#include "Widgets/UIButtonHelper.h"

namespace tilewander {

void GamePauseLayer::initPopup(std::string_view layoutFile) {
    PopupBaseLayer::initPopup(layoutFile);
    initPause();
}

void GamePauseLayer::initPause() {
    auto& layout = *getLayout();
    // Restarting is not offered in this menu.
    layout.find("restartBtn")->setAvailable(false);
    wireButton(layout, "quitBtn", [this] { quitBtnEvent(); });
    wireButton(layout, "helpBtn", [this] { helpBtnEvent(); });
    wireSoundSwitches(layout);
    // A level beyond the last regular one leaves the label's text as the layout has it.
    if (levelId_ <= lastLevelId)
        layout.setTextOf("levelLabel", Lang::format("第%d关", levelId_));
}

void GamePauseLayer::quitBtnEvent() {
    LoadingScene::travel(SceneId::Map, SceneId::Battle);
}

void GamePauseLayer::helpBtnEvent() {
    openPopup<GameHelpLayer>(*this, noTag, "help.json");
}

} // namespace tilewander
