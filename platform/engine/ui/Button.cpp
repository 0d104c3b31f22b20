/*
 * Draws a picture that shrinks and darkens while pressed, and refuses touches for a second after a
 * click.
 */
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

constexpr float pauseAfterClick = 1;
constexpr float pressedScale = 0.94f;
constexpr Color pressedTint{214, 208, 220};

} // namespace

Button::Button(std::string_view picture) : ImageView(picture) {
    setTouchEnabled(true);
    setCascadeOpacity(true);
}

bool Button::acceptsTouches() const {
    return isTouchEnabled() && !paused_;
}

void Button::touchEndedInside() {
    if (!touchLimit_)
        return;
    paused_ = true;
    scheduleOnce(&Button::endPause, pauseAfterClick);
}

void Button::cleanup() {
    // Ends the pause here as well, so that the button does not stay deaf if the scheduled call
    // never comes.
    endPause();
    ImageView::cleanup();
}

void Button::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible())
        return;
    // Only the drawing shrinks, so a press disturbs neither the hit area nor a running scale action.
    DrawState own = stateUnder(parent);
    if (isPressed()) {
        // Keeps the centre in place while the picture shrinks: at a width of 100 the shift is 50 *
        // 0.06 = 3, and 50 * 0.94 + 3 is 50 again.
        const Point shift = getContentRect().centre() * (1 - pressedScale);
        own.transform = own.transform * Affine{pressedScale, 0, 0, pressedScale, shift.x, shift.y};
    }
    drawWithChildren(renderer, own);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    drawPicture(renderer, state, getContentRect(), isPressed() ? pressedTint : getColor());
}

} // namespace engine::ui
