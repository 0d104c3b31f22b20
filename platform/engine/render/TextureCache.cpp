/*
 * Maps file names to shared textures, which get their size from the file's header while the
 * renderer decodes the pixels. Asynchronous requests wait in a queue that a scheduled delivery
 * empties from the front, once the renderer reports each texture ready. All requests share one
 * pending delivery, guarded by a flag.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace engine {

TextureCache& TextureCache::instance() {
    return immortal<TextureCache>();
}

Texture* TextureCache::addImage(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end())
        return found->second;

    const auto bytes = files::read(file);
    const auto pixels = bytes ? png::measure(*bytes) : std::nullopt;
    if (!pixels) {
        // The set lets a missing picture be asked for repeatedly with a single log entry.
        if (reported_.emplace(file).second)
            log::fault("The picture \"{}\" is {}", file, bytes ? "malformed" : "missing");
        return nullptr;
    }
    const int density = png::pixelsPerUnit(*bytes).value_or(Texture::filePixelsPerUnit);
    // Pixels become design units here: a picture of 200 by 100 pixels at density 2 measures 100 by
    // 50.
    auto* texture = make<Texture>(std::string(file), *pixels * (1.f / static_cast<float>(density)));
    textures_.emplace(file, texture);
    Renderer::current().preload(*texture);
    return texture;
}

void TextureCache::addImageAsync(std::string_view file, const Object* requester, Completion completion) {
    if (contains(file)) {
        completion(addImage(file));
        return;
    }
    // The request holds the texture, so removing it from the cache meanwhile does not end it. A
    // failed load is queued as null.
    requests_.push_back({addImage(file), requester, std::move(completion)});
    deliverNextFrame();
}

void TextureCache::deliverNextFrame() {
    if (!std::exchange(deliveryPending_, true))
        Scheduler::instance().after(0, [this] { deliver(); });
}

void TextureCache::deliver() {
    // Cleared first, so that this run or a completion can schedule the next delivery.
    deliveryPending_ = false;
    while (!requests_.empty()) {
        // A picture still being decoded holds back those behind it, which keeps completions in the
        // order of the requests. A null texture has nothing to wait for.
        if (Texture* next = requests_.front().texture; next && !Renderer::current().preload(*next)) {
            deliverNextFrame();
            return;
        }
        // The request leaves the queue before its completion runs, since that may add requests of
        // its own.
        const Request request = std::move(requests_.front());
        requests_.pop_front();
        // The strong reference keeps the requester alive throughout its completion.
        if (const Ref<const Object> requester = request.requester.get())
            request.completion(request.texture);
    }
}

void TextureCache::removeTextureForKey(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end())
        textures_.erase(found);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace engine
