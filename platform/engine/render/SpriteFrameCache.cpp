/*
 * Keeps an index of sheet frames that is separate from the loaded frames themselves. Reading a
 * sheet only fills entries with a picture name and a rectangle; a frame object and its texture
 * come into being in `load`, either for a whole sheet as it is added or for one name when it is
 * asked for. Removal clears the frame but leaves the entry, which is what lets a later request
 * load it again.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PropertyList.h"

#include <optional>
#include <sstream>

namespace engine {
namespace {

/// Reads "x y width height".
std::optional<Rect> parseRect(const Json::Value& text) {
    if (!text.isString())
        return std::nullopt;
    Rect rect;
    std::istringstream fields(text.asString());
    fields >> rect.origin.x >> rect.origin.y >> rect.size.width >> rect.size.height;
    // The stream fails when a number is missing or unreadable, so "0 0 32" is refused, as is "0 0
    // 32 0" for its empty height.
    if (!fields || rect.size.width <= 0 || rect.size.height <= 0)
        return std::nullopt;
    return rect;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    return immortal<SpriteFrameCache>();
}

void SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheet) {
    // The name is noted before reading, so a sheet that failed is not read again. The loop below
    // still runs on a repeated call and brings back frames that were removed.
    if (readSheets_.emplace(sheet).second)
        readSheet(sheet);
    for (auto& [name, entry] : entries_)
        if (entry.sheet == sheet)
            load(name, entry);
}

void SpriteFrameCache::readSheet(std::string_view sheet) {
    const Json::Value list = readPropertyList(sheet);
    if (list.isNull())
        return;
    if (!list.isObject() || !list["texture"].isString() || !list["frames"].isObject()) {
        log::fault("The sheet \"{}\" is malformed", sheet);
        return;
    }
    const Json::Value& frames = list["frames"];
    for (const std::string& name : frames.getMemberNames()) {
        // Names are shared by all sheets: a later sheet with the same frame name replaces the
        // entry and drops its loaded frame.
        if (const auto rect = parseRect(frames[name]))
            entries_[name] = {std::string(sheet), list["texture"].asString(), *rect};
        else
            log::fault("The frame \"{}\" of the sheet \"{}\" is malformed", name, sheet);
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrame(std::string_view name) {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : load(found->first, found->second);
}

SpriteFrame* SpriteFrameCache::load(const std::string& name, Entry& entry) {
    // When the picture cannot be loaded the frame stays null, and the next request tries again.
    if (!entry.frame)
        if (Texture* texture = TextureCache::instance().addImage(entry.picture))
            entry.frame = make<SpriteFrame>(texture, entry.rect, name);
    return entry.frame;
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view sheet) {
    for (auto& [name, entry] : entries_)
        if (entry.sheet == sheet)
            entry.frame = nullptr;
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 is the entry's own reference, so nobody else holds the frame.
    for (auto& [name, entry] : entries_)
        if (entry.frame && entry.frame->referenceCount() == 1)
            entry.frame = nullptr;
}

} // namespace engine
