/*
 * Gives buttons a sound on press and, through `wireButton`, a click handler as well. The shared
 * helper is created on first use and kept for the process.
 */
#include "Widgets/UIButtonHelper.h"

#include "Core/MusicEngine.h"
#include "engine/base/Log.h"

namespace tilewander {

UIButtonHelper* UIButtonHelper::sharedUIButtonHelper() {
    static auto* instance = new UIButtonHelper;
    return instance;
}

UIButtonHelper::UIButtonHelper() {
    log::info("UIButtonHelper::UIButtonHelper()");
}

ui::Button* UIButtonHelper::createSoundableBtn(ui::Button* button) {
    if (button) {
        button->addSoundableTouchEventListener([](ui::Widget* sender, ui::TouchEvent event) {
            // The mark is read at each press, so it can also be set after the wiring.
            if (event == ui::TouchEvent::Began)
                playSound(sender->getUserData() == closeButtonMark ? "BUTTONCLOSE" : "BUTTON");
        });
    }
    return button;
}

ui::Button* wireButton(ui::Widget& layout, std::string_view name, std::function<void()> onClick) {
    // The layout must have a button of this name, as the handler is set on the result directly.
    auto* button = UIButtonHelper::sharedUIButtonHelper()->createSoundableBtn(layout.find<ui::Button>(name));
    button->onClick(std::move(onClick));
    return button;
}

} // namespace tilewander
