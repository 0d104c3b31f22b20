/*
 * Draws its picture over the filled share of its width.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine::ui {

void LoadingBar::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    if (percent_ == 0)
        return;
    Rect filled = getContentRect();
    const float whole = filled.size.width;
    // Keeps room for both borders: 3 percent of 200 is 6, but borders of 10 each raise it to 20.
    filled.size.width = std::max(whole * static_cast<float>(percent_) / 100, std::min(leastWidth(), whole));
    drawPicture(renderer, state, filled, getColor());
}

} // namespace engine::ui
