#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine::ui {

void LoadingBar::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    Rect filled = getContentRect();
    filled.size.width *= static_cast<float>(percent_) / 100;
    drawPicture(renderer, state, filled, getColor());
}

} // namespace engine::ui
