#pragma once

#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace engine {

/// The parent of sprites that share one texture, which it keeps loaded. The renderer batches by itself,
/// so any node may be a child.
class SpriteBatch : public Node {
public:
    static SpriteBatch* create(std::string_view file) { return make<SpriteBatch>(file); }
    explicit SpriteBatch(std::string_view file) : texture_(TextureCache::instance().addImage(file)) {}

    /// Null when the picture is missing.
    Texture* getTexture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

} // namespace engine
