#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that stretches to its content size and keeps its corners.
class NineSlice : public Sprite {
public:
    /// `capInsets` is the part that stretches, from the picture's top left; empty means the middle third.
    static NineSlice* create(std::string_view picture, Rect capInsets = {}) {
        return make<NineSlice>(SpriteFrame::named(picture), capInsets);
    }
    NineSlice(SpriteFrame* frame, Rect capInsets) : Sprite(frame), capInsets_(capInsets) {}

    void setCapInsets(Rect capInsets) { capInsets_ = capInsets; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect capInsets_;
};

} // namespace engine
