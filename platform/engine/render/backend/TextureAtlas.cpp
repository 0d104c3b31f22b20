#include "engine/render/backend/TextureAtlas.h"

#include "engine/base/Log.h"
#include "engine/render/RectMath.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

/// Up to this density of the window, halved pictures look as sharp and cost a quarter.
constexpr float halvingLimit = 1.15f;
/// Not a power of two: in software GL, rows that far apart evict each other from the processor's cache.
constexpr int pageSideInUnits = 2000;
/// A picture that would take more of a page than this gets a page of its own.
constexpr double largestShare = 0.2;
/// The same for an opaque picture: a backdrop, which is drawn in a call of its own anyway.
constexpr double largestOpaqueShare = 0.05;

} // namespace

struct TextureAtlas::Slot : Texture::Storage {
    std::shared_ptr<PictureJob> job; ///< Until the upload.
    std::weak_ptr<Page> page;
    RectPacker::Box box;
    Placement placement;
    bool hasFailed = false;

    ~Slot() override {
        if (const auto held = page.lock())
            held->packer.release(box);
    }
    bool isSettled() const { return hasFailed || !page.expired(); }
};

TextureAtlas::Slot& TextureAtlas::slotOf(Texture& texture) {
    if (!texture.storage())
        texture.storage() = std::make_unique<Slot>();
    return static_cast<Slot&>(*texture.storage());
}

void TextureAtlas::beginFrame(float pixelsPerUnit) {
    const int density = pixelsPerUnit <= halvingLimit ? 1 : Texture::filePixelsPerUnit;
    const bool hasChanged = std::exchange(pixelsPerUnit_, density) != density;
    std::erase_if(pages_, [&](const auto& page) {
        const bool isSpent = hasChanged || page->packer.empty();
        if (isSpent)
            glDeleteTextures(1, &page->name);
        return isSpent;
    });
}

bool TextureAtlas::preload(Texture& texture) {
    Slot& slot = slotOf(texture);
    if (pixelsPerUnit_ == 0 || texture.getFile().empty() || slot.isSettled())
        return true;
    const bool halved = pixelsPerUnit_ < Texture::filePixelsPerUnit;
    if (!slot.job || slot.job->isHalved() != halved) {
        slot.job = std::make_shared<PictureJob>(texture.getFile(), halved);
        loader_.enqueue(slot.job);
    }
    return slot.job->isDone();
}

const TextureAtlas::Placement& TextureAtlas::place(Texture& texture) {
    Slot& slot = slotOf(texture);
    if (slot.isSettled())
        return slot.placement;

    const Size units = texture.getContentSize();
    if (texture.getFile().empty()) {
        slot.placement = {.ink = {{}, units}};
        upload(texture.getImage(), units, slot);
        return slot.placement;
    }

    preload(texture);
    const auto job = std::move(slot.job);
    const auto& [image, ink, isOpaque] = job->finish();
    slot.placement = {};
    slot.hasFailed = image.empty();
    if (slot.hasFailed) {
        log::fault("The picture \"{}\" is malformed", texture.getFile());
        return slot.placement;
    }
    // The filter spreads the ink by up to a pixel. A picture may be denser than the pages.
    const float unitsPerPixel = units.width / static_cast<float>(image.width);
    const Rect spread = grown({ink.origin * unitsPerPixel, ink.size * unitsPerPixel}, unitsPerPixel);
    slot.placement = {.ink = overlap(spread, {{}, units}), .isOpaque = isOpaque};
    upload(image, units, slot);
    return slot.placement;
}

void TextureAtlas::upload(const Image& image, Size units, Slot& slot) {
    // The border keeps the filter from reaching into the neighbours.
    const Image framed = image.withBorder();
    reserve(framed.width, framed.height, slot);
    const auto page = slot.page.lock();
    glBindTexture(GL_TEXTURE_2D, page->name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.box.x, slot.box.y, framed.width, framed.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, framed.pixels.data());

    const auto uvOf = [&](int x, int y) {
        return Point{static_cast<float>(x) / page->size.width, static_cast<float>(y) / page->size.height};
    };
    const Point span = uvOf(image.width, image.height);
    slot.placement.page = page->name;
    slot.placement.uvOrigin = uvOf(slot.box.x + 1, slot.box.y + 1);
    slot.placement.uvPerUnit = {span.x / units.width, span.y / units.height};
}

void TextureAtlas::reserve(int width, int height, Slot& slot) {
    const auto takeFrom = [&](const std::shared_ptr<Page>& page) {
        const auto box = page->packer.allocate(width, height);
        if (box) {
            slot.page = page;
            slot.box = *box;
        }
        return box.has_value();
    };

    GLint largestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
    const int side = std::min(pageSideInUnits * pixelsPerUnit_, largestSide);
    const double share = slot.placement.isOpaque ? largestOpaqueShare : largestShare;
    if (width > side || height > side || width * height > side * side * share) {
        takeFrom(addPage(width, height, false));
        return;
    }
    for (const auto& page : pages_)
        if (page->isShared && takeFrom(page))
            return;
    takeFrom(addPage(side, side, true));
}

const std::shared_ptr<TextureAtlas::Page>& TextureAtlas::addPage(int width, int height, bool isShared) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    return pages_.emplace_back(new Page{name, size, RectPacker({0, 0, width, height}), isShared});
}

} // namespace engine
