#pragma once

#include "engine/render/Paint.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. A missing one is a logged fault and leaves the sprite empty.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// From a packaged picture.
    static Sprite* create(std::string_view file) { return make<Sprite>(SpriteFrame::fromFile(file)); }
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame) { return make<Sprite>(frame); }
    /// From a frame of a sheet, or else the picture of that name.
    static Sprite* createWithSpriteFrameName(std::string_view name) {
        return make<Sprite>(SpriteFrame::named(name));
    }
    explicit Sprite(SpriteFrame* frame = nullptr);

    SpriteFrame* getDisplayFrame() const { return frame_; }
    /// The sprite takes the frame's size; null empties it.
    void setDisplayFrame(SpriteFrame* frame);
    /// Shows a frame of a sheet, or else the picture of that name.
    void setPicture(std::string_view name) { setDisplayFrame(SpriteFrame::named(name)); }
    /// The name of the frame or picture on show; empty when there is none.
    std::string_view getPictureName() const;
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

    /// Flipping turns the picture within its rectangle and leaves the children alone.
    bool isFlipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    BlendMode getBlendMode() const { return blend_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }
    ShaderProgram getShaderProgram() const { return program_; }
    void setShaderProgram(ShaderProgram program) { program_ = program; }

    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    Paint paintFor(const DrawState& state) const;

private:
    Ref<SpriteFrame> frame_;
    BlendMode blend_ = BlendMode::Normal;
    ShaderProgram program_ = ShaderProgram::TextureColor;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace engine
