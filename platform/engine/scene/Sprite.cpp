/*
 * Shows one frame: setting it also sets the content size, and drawing combines it with the
 * sprite's flips, tint, blend mode and shader program.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

Sprite* Sprite::createWithTexture(Texture* texture) {
    return make<Sprite>(texture ? make<SpriteFrame>(texture) : nullptr);
}

Sprite::Sprite(SpriteFrame* frame) {
    setAnchorPoint(centred);
    setDisplayFrame(frame);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->getSize() : Size{});
}

std::string_view Sprite::getPictureName() const {
    return frame_ ? frame_->getName() : std::string_view{};
}

Paint Sprite::paintFor(const DrawState& state) const {
    return {tintOf(getColor()), state.opacity, blend_, program_};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_)
        return;
    const auto [width, height] = frame_->getSize();
    // A flipped axis starts at the far edge and has a negative size: flipped in x, a 100-wide
    // frame runs from 100 back to 0 and covers the same area.
    const Rect target{{flipX_ ? width : 0, flipY_ ? height : 0},
                      {flipX_ ? -width : width, flipY_ ? -height : height}};
    renderer.drawFrame(*frame_, target, state.transform, paintFor(state));
}

} // namespace engine
