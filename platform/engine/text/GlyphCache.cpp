/*
 * Makes glyph textures on first request and hands out shared references to them. A miss rasterizes
 * the character, thickens it if an outline is wanted, and stores the result, even an empty one, so
 * that blank characters are not rasterized at each request. When the map reaches its limit, the
 * entries that nobody else holds are dropped before the new one is added.
 */
#include "engine/text/GlyphCache.h"

#include "engine/base/Immortal.h"
#include "engine/text/Font.h"

#include <algorithm>

namespace engine {
namespace {

/// Lays `source` over `target` at an offset and a strength, keeping the higher coverage.
void stamp(Image& target, const Image& source, int left, int top, float strength) {
    // Full strength leaves the coverage as it is. There is no clipping, so the source must fit in
    // the target at the given offset.
    const auto weight = static_cast<int>(strength * opaque);
    for (int y = 0; y < source.height; ++y) {
        const Color* from = &source.at(0, y);
        Color* to = &target.at(left, top + y);
        for (int x = 0; x < source.width; ++x) {
            const auto alpha = static_cast<std::uint8_t>(from[x].a * weight / opaque);
            // Taking the higher value keeps overlapping stamps from adding up, so soft edges stay
            // soft.
            if (alpha > to[x].a)
                to[x] = {alpha, alpha, alpha, alpha};
        }
    }
}

/// The shape that a round pen of this radius leaves when it traces the glyph.
Font::Bitmap thickened(const Font::Bitmap& glyph, float radius) {
    // The pen fades out over its last pixel. With a radius of 1.25 the reach is 2: a shift of 1
    // pixel is stamped at full strength, one of 2 at 1.25 + 1 - 2 = 0.25.
    const auto reach = static_cast<int>(std::ceil(radius));
    Image thick(glyph.image.width + 2 * reach, glyph.image.height + 2 * reach);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (const float strength = radius + 1 - static_cast<float>(std::hypot(dx, dy)); strength > 0)
                stamp(thick, glyph.image, reach + dx, reach + dy, std::min(strength, 1.f));
    // The picture has grown by `reach` on each side, so its corner moves left and down by as much
    // and the glyph stays in place.
    return {std::move(thick), glyph.offset - Point{1, 1} * static_cast<float>(reach)};
}

GlyphCache::Glyph rasterize(const GlyphCache::Key& key) {
    Font::Bitmap bitmap = Font::instance().rasterize(key.code, key.pixelSize);
    if (bitmap.image.empty())
        return {};
    if (key.outlineQuarters > 0)
        bitmap = thickened(bitmap, static_cast<float>(key.outlineQuarters) / 4);
    return {make<Texture>(std::move(bitmap.image)), bitmap.offset};
}

} // namespace

GlyphCache& GlyphCache::instance() {
    return immortal<GlyphCache>();
}

GlyphCache::Glyph GlyphCache::get(const Key& key) {
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    if (glyphs_.size() >= limit_)
        forgetUnused();
    return glyphs_[key] = rasterize(key);
}

void GlyphCache::forgetUnused() {
    std::erase_if(glyphs_, [](const auto& entry) {
        const Texture* texture = entry.second.texture;
        // A count of 1 means that only the cache holds the texture.
        return !texture || texture->referenceCount() == 1;
    });
    // The limit follows what is in use. If 600 glyphs are all held, it becomes 1200; a fixed limit
    // would bring a full sweep at each further miss.
    limit_ = glyphs_.size() + spareGlyphs;
}

} // namespace engine
