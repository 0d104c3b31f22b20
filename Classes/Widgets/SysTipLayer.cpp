/*
 * Shows a line of text in a popup that closes itself. The two seconds run from construction, so a
 * later `setText` changes the line but does not prolong its stay.
 */
#include "Widgets/SysTipLayer.h"

#include "Core/Global.h"
#include "engine/ui/Label.h"

namespace tilewander {

SysTipLayer::SysTipLayer(std::string_view layoutFile, std::string_view text) {
    constexpr int coverOpacity = 50;
    initPopup(layoutFile, coverOpacity);
    getContainer()->setPosition(
        {Global::toIns()->designCenter().x, Global::designVisibleSize().height * 2 / 3});
    setText(text);
    scheduleOnce(&PopupBaseLayer::closePopup, 2);
}

void SysTipLayer::setText(std::string_view text) {
    constexpr float padding = 40;
    auto* label = getLayout()->find<ui::Label>("tipLabel");
    label->setText(text);
    auto* box = getLayout()->find("Image_1");
    box->setContentSize({label->getContentSize().width + padding, box->getContentSize().height});
}

SysTipLayer* showToast(Node& parent, std::string_view text, int z) {
    auto* toast = SysTipLayer::create("tipLayer3.json", text);
    parent.addChild(toast, z);
    return toast;
}

} // namespace tilewander
