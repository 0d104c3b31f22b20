#pragma once

#include "engine/render/Texture.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string_view>

namespace engine {

/// The packaged pictures by file name. A removed texture stays valid for those who hold it.
class TextureCache {
public:
    using Completion = std::function<void(Texture* textureOrNull)>;

    static TextureCache& instance();

    /// Null when the picture is missing or malformed, which is logged once for each name.
    Texture* addImage(std::string_view file);
    /// Completes on the engine thread: at once for a cached texture, else in a later frame, also when
    /// the load fails. Nothing is called once `requester` is gone.
    void addImageAsync(std::string_view file, const Object* requester, Completion completion);
    bool contains(std::string_view file) const { return textures_.contains(file); }

    void removeTextureForKey(std::string_view file);
    /// Removes the textures that only the cache holds.
    void removeUnusedTextures();

private:
    struct Request {
        Ref<Texture> texture;
        Weak<const Object> requester;
        Completion completion;
    };

    void deliverNextFrame();
    void deliver();

    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::set<std::string, std::less<>> reported_;
    std::deque<Request> requests_;
    bool deliveryPending_ = false;
};

} // namespace engine
