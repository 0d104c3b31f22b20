#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <set>

namespace engine {

/// The frames of the loaded sheets by name. A removed frame stays valid for those who hold it, and is
/// loaded again when it is next asked for.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Reads a sheet's property list, once. A missing or malformed one is a logged fault.
    void addSpriteFramesWithFile(std::string_view sheet);
    /// Null when no sheet that was ever added has the frame.
    SpriteFrame* getSpriteFrame(std::string_view name);

    void removeSpriteFramesFromFile(std::string_view sheet);
    /// Removes the frames that only the cache holds.
    void removeUnusedSpriteFrames();

private:
    struct Entry {
        std::string sheet;
        std::string picture;
        Rect rect;
        Ref<SpriteFrame> frame; ///< Null while it is not loaded.
    };

    void readSheet(std::string_view sheet);
    static SpriteFrame* load(const std::string& name, Entry& entry);

    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> readSheets_;
};

} // namespace engine
