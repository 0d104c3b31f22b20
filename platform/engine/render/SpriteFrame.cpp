/*
 * Looks a name up among the sheets' frames and, failing that, wraps the whole packaged picture of
 * that name in a frame.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::fromFile(std::string_view file) {
    Texture* texture = TextureCache::instance().addImage(file);
    // Each call makes a new frame around the cached texture.
    return texture ? make<SpriteFrame>(texture) : nullptr;
}

SpriteFrame* SpriteFrame::named(std::string_view name) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrame(name);
    return frame ? frame : fromFile(name);
}

} // namespace engine
