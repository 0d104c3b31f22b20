#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A bar timer: a sprite that shows its picture from the left up to a percentage, at first 0.
class ProgressBar : public Sprite {
public:
    static ProgressBar* create(std::string_view picture) {
        return make<ProgressBar>(SpriteFrame::named(picture));
    }
    using Sprite::Sprite;

    float getPercentage() const { return percentage_; }
    /// Clamped to 0 to 100.
    void setPercentage(float percentage);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float percentage_ = 0;
};

} // namespace engine
