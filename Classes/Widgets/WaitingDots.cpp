/*
 * Lays out a row of dots, alone or behind a caption, and changes how many show at each tick.
 * `addTo` or `createCaption` must run before `tick`, which uses the stored dots.
 */
#include "Widgets/WaitingDots.h"

#include "Core/Global.h"
#include "Widgets/Placing.h"

namespace tilewander {

void WaitingDots::addTo(Node& parent, const std::string& picture, Point first, float step) {
    for (auto& dot : dots_) {
        dot = addPicture(parent, picture, {first});
        dot->setVisible(false);
        first.x += step;
    }
}

Sprite* WaitingDots::createCaption() {
    constexpr float step = 15;
    const auto& global = *Global::toIns();
    auto* caption = Sprite::create(global.rimageName("ly_loading"));
    const Size size = caption->getContentSize();
    addTo(*caption, global.rimageName("ly_dot"), {size.width + step, size.height * 0.44f}, step);
    return caption;
}

void WaitingDots::tick() {
    // One more state than dots: three dots show 0, 1, 2, 3 and then 0 again.
    const std::size_t shown = tick_++ % (dots_.size() + 1);
    for (std::size_t i = 0; i < dots_.size(); ++i)
        dots_[i]->setVisible(i < shown);
}

} // namespace tilewander
