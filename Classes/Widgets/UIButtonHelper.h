#pragma once

#include "Core/Prelude.h"
#include "engine/ui/Button.h"

namespace tilewander {

/// Gives layout buttons their click sound.
class UIButtonHelper {
public:
    /// The user data of a button that sounds as a close button.
    static constexpr int closeButtonMark = 10;

    static UIButtonHelper* sharedUIButtonHelper();
    ui::Button* createSoundableBtn(ui::Button* button);

private:
    UIButtonHelper();
};

/// Finds the button of that name, and gives it its sound and its click handler.
ui::Button* wireButton(ui::Widget& layout, std::string_view name, std::function<void()> onClick);

} // namespace tilewander
