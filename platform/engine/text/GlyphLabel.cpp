/*
 * Draws each character by copying its cell from a picture in which the cells stand side by side.
 * The node's size follows from the number of characters, even if the strip is null and nothing is
 * drawn.
 */
#include "engine/text/GlyphLabel.h"

#include "engine/render/Renderer.h"

namespace engine {

GlyphLabel::GlyphLabel(std::string_view text, SpriteFrame* strip, Size cell, char first)
    : strip_(strip), cell_(cell), first_(first) {
    setString(text);
}

void GlyphLabel::setString(std::string_view text) {
    text_ = text;
    setContentSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void GlyphLabel::draw(Renderer& renderer, const DrawState& state) {
    if (!strip_)
        return;
    const Paint paint{tintOf(getColor()), state.opacity};
    Rect target{{}, cell_};
    for (const char character : text_) {
        // With '0' first and cells 10 wide, '3' is found at 30. Characters before the first give a
        // negative offset, and those beyond the strip fail the width test.
        const float offset = static_cast<float>(character - first_) * cell_.width;
        if (offset >= 0 && offset + cell_.width <= strip_->getSize().width)
            renderer.drawImage(*strip_->getTexture(), {strip_->getRect().origin + Point{offset, 0}, cell_},
                               target, state.transform, paint);
        target.origin.x += cell_.width;
    }
}

} // namespace engine
