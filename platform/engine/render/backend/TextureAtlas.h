#pragma once

#include "engine/render/RectPacker.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/PictureLoader.h"

#include <vector>

namespace engine {

/// Keeps the textures that are drawn in GL's memory. All but the largest share pages, so that
/// neighbours in the scene can be drawn in one call.
class TextureAtlas {
public:
    /// Where a texture's pixels are.
    struct Placement {
        unsigned page = 0; ///< The GL texture.
        Point uvOrigin;
        Point uvPerUnit;
        Rect ink; ///< The part that is not transparent, in design units from the top left.
        bool isOpaque = false;
    };

    /// Frees the pages that have emptied, and starts afresh when the window needs the other density.
    void beginFrame(float pixelsPerUnit);
    bool preload(Texture& texture);
    /// Uploads the texture if need be. One that cannot be decoded is a logged fault and has no ink.
    const Placement& place(Texture& texture);
    /// Forgets every page without touching GL, as after a lost context.
    void abandon() { pages_.clear(); }

private:
    struct Page {
        unsigned name;
        Size size;
        RectPacker packer;
        bool isShared;
    };
    struct Slot;

    static Slot& slotOf(Texture& texture);
    void upload(const Image& image, Size units, Slot& slot);
    void reserve(int width, int height, Slot& slot);
    const std::shared_ptr<Page>& addPage(int width, int height, bool isShared);

    std::vector<std::shared_ptr<Page>> pages_;
    int pixelsPerUnit_ = 0; ///< Of packaged pictures in the pages; 0 before the first frame.
    PictureLoader loader_;
};

} // namespace engine
