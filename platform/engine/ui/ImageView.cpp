/*
 * Draws a sprite frame into a rectangle, whole or as nine slices, mirrored if asked. A new picture
 * also sets the widget's size, until `setContentSize` fixes it. Subclasses share `drawPicture` and
 * choose its target and tint.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine::ui {

ImageView::ImageView(std::string_view picture) {
    setPicture(picture);
}

void ImageView::setPicture(std::string_view name) {
    frame_ = name.empty() ? nullptr : SpriteFrame::named(name);
    // The override would set `hasOwnSize_`, and later pictures could no longer change the size.
    if (frame_ && !hasOwnSize_)
        Widget::setContentSize(frame_->getSize());
}

std::string_view ImageView::getPictureName() const {
    return frame_ ? frame_->getName() : std::string_view{};
}

void ImageView::setContentSize(Size size) {
    hasOwnSize_ = true;
    Widget::setContentSize(size);
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
    drawPicture(renderer, state, getContentRect(), getColor());
}

void ImageView::drawPicture(Renderer& renderer, const DrawState& state, const Rect& target,
                            Color tint) const {
    if (!frame_ || target.size.width <= 0 || target.size.height <= 0)
        return;
    const Paint paint{{tint.r, tint.g, tint.b}, state.opacity};
    // The mirror axis is the middle of the widget, not of `target`: at a width of 100, x = 10
    // lands on 90.
    const Affine transform =
        flipX_ ? state.transform * Affine{.a = -1, .tx = 2 * getContentRect().centre().x} : state.transform;
    if (!borders_) {
        renderer.drawFrame(*frame_, target, transform, paint);
        return;
    }
    const Size whole = frame_->getSize();
    // Borders that use up the whole picture still leave a middle of 1.
    const Size middle{std::max(1.f, whole.width - borders_->left - borders_->right),
                      std::max(1.f, whole.height - borders_->top - borders_->bottom)};
    renderer.drawNineSlice(*frame_, {{borders_->left, borders_->top}, middle}, target, transform, paint);
}

} // namespace engine::ui
