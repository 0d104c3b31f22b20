/*
 * Draws the left share of a sprite's picture, cropped rather than squeezed.
 */
#include "engine/scene/ProgressBar.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void ProgressBar::setPercentage(float percentage) {
    // NaN fails the comparison and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    const SpriteFrame* frame = getDisplayFrame();
    if (!frame)
        return;
    Rect shown = frame->getRect();
    // At 25 percent a 200-wide frame gives 50, for source and target alike.
    shown.size.width *= percentage_ / 100;
    renderer.drawImage(*frame->getTexture(), shown, {{}, shown.size}, state.transform, paintFor(state));
}

} // namespace engine
