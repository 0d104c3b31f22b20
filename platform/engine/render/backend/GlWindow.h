#pragma once

#include "engine/base/Geometry.h"

#include <memory>

struct SDL_Window;

namespace engine {

/// A window with a current GL context that suits `GlRenderer`. There is one at a time.
class GlWindow {
public:
    enum class Kind {
        OnScreen,
        Offscreen, ///< Needs no display.
    };

    /// Starts the video driver and gives the room that the display has for a window.
    /// Throws `std::runtime_error` when there is no display.
    static Size usableDisplaySize();

    /// Throws `std::runtime_error` with the reason when it cannot.
    GlWindow(Kind kind, const char* title, Size size);
    ~GlWindow();

    SDL_Window* handle() const;
    /// More than the window's size on a dense display.
    Size pixelSize() const;
    /// Shows the frame drawn. An off-screen window has nothing to swap, so it waits until the driver has
    /// finished the frame, as a swap does: a software driver queues frames that nobody waits for, and holds
    /// the memory of each until it has drawn it.
    void present();
    /// Swaps the context for a new one, losing all that lived in it.
    void recreateContext();

private:
    struct Handles;

    Kind kind_;
    std::unique_ptr<Handles> handles_;
};

} // namespace engine
