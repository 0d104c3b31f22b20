/*
 * Sets up the settings popup, whose layout holds two panels: one with the buttons and sound
 * switches, one with the credits. The credits are filled in when the popup opens, so the about
 * button only flips visibility and turns three buttons off. Help opens as a popup of its own over
 * this one.
 */
#include "Scenes/Popup/GameSettingLayer.h"

#include "Core/IosAndroid.h"
#include "Core/PlistData.h"
#include "Scenes/Popup/GameHelpLayer.h"
#include "Widgets/SoundSwitches.h"
#include "Widgets/UIButtonHelper.h"

namespace tilewander {

void GameSettingLayer::initPopup(std::string_view layoutFile) {
    // The base goes first, since initSettting dereferences getLayout() at once.
    PopupBaseLayer::initPopup(layoutFile);
    initSettting();
}

void GameSettingLayer::initSettting() {
    auto& layout = *getLayout();
    aboutButton = wireButton(layout, "aboutBtn", [this] { aboutBtnEvent(); });
    helpButton = wireButton(layout, "helpBtn", [this] { helpBtnEvent(); });
    moreButton = wireButton(layout, "moreBtn", [this] { moreBtnEvent(); });
    wireSoundSwitches(layout);
    layout.setVisibleOf("setting_panel", true);
    layout.setVisibleOf("about_panel", false);
    initAboutContext();
}

void GameSettingLayer::initAboutContext() {
    std::string about;
    // Each line ends in a newline, the last one too: "a" and "b" give "a\nb\n", and an empty list
    // gives an empty text.
    for (const std::string& line : PlistData::sharedPlistData()->arrayForKey("mobile_about"))
        about += line + "\n";
    getLayout()->setTextOf("about", about);
}

void GameSettingLayer::aboutBtnEvent() {
    auto& layout = *getLayout();
    layout.setVisibleOf("setting_panel", false);
    layout.setVisibleOf("about_panel", true);
    // Only the close button is left working.
    for (ui::Button* button : {aboutButton, helpButton, moreButton})
        button->setTouchEnabled(false);
}

void GameSettingLayer::helpBtnEvent() {
    openPopup<GameHelpLayer>(*this, noTag, "help.json");
}

void GameSettingLayer::moreBtnEvent() {
    IosAndroid::toIns()->moreGame();
}

} // namespace tilewander
