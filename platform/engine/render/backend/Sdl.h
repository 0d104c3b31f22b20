#pragma once

#include <SDL.h>

#include <memory>

namespace engine::sdl {

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};

/// Owns a C handle that the function `Free` releases.
template <class T, auto Free>
using Handle = std::unique_ptr<T, Deleter<Free>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

} // namespace engine::sdl
