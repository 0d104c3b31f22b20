#pragma once

#include "engine/render/Texture.h"

#include <compare>
#include <map>

namespace engine {

/// The characters that have been rasterized, shared by all labels. It forgets the unused ones as it fills.
class GlyphCache {
public:
    struct Key {
        char32_t code = 0;
        int pixelSize = 0;
        int outlineQuarters = 0; ///< How far the shape is thickened, in quarters of a pixel.

        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 reads a defaulted <=> as a comparison with 0
        auto operator<=>(const Key&) const = default;
    };
    struct Glyph {
        Ref<Texture> texture; ///< Null for a character without ink.
        Point offset;         ///< From the pen to the lower left corner, in pixels.
    };

    static GlyphCache& instance();

    Glyph get(const Key& key);

private:
    static constexpr std::size_t spareGlyphs = 600;

    void forgetUnused();

    std::map<Key, Glyph> glyphs_;
    std::size_t limit_ = spareGlyphs;
};

} // namespace engine
