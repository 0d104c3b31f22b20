#pragma once

#include "engine/render/Texture.h"

#include <string_view>

namespace engine {

/// A rectangle of a texture.
class SpriteFrame : public Object {
public:
    /// A whole packaged picture; null, and a logged fault, when it is missing.
    static SpriteFrame* fromFile(std::string_view file);
    /// A frame of a sheet if there is one of that name, else as `fromFile`.
    static SpriteFrame* named(std::string_view name);

    /// `rect` is in design units, counted from the texture's top left.
    SpriteFrame(Texture* texture, Rect rect, std::string name)
        : texture_(texture), rect_(rect), name_(std::move(name)) {}
    /// The whole texture.
    explicit SpriteFrame(Texture* texture)
        : SpriteFrame(texture, {{}, texture->getContentSize()}, texture->getFile()) {}

    Texture* getTexture() const { return texture_; }
    Rect getRect() const { return rect_; }
    Size getSize() const { return rect_.size; }
    const std::string& getName() const { return name_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
    std::string name_;
};

} // namespace engine
