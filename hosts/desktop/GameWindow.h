#pragma once

#include "desktop/DesktopHost.h"
#include "engine/render/backend/GlRenderer.h"
#include "engine/render/backend/GlWindow.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace tilewander::desktop {

/// The window that the game runs in: its frames, its mouse and its keys. The picture keeps the shape that
/// the window started with, between black bars if need be.
class GameWindow {
public:
    /// Throws `std::runtime_error` when there is no display.
    explicit GameWindow(std::optional<Size> size);
    ~GameWindow();

    /// Launches the game and runs it until the player or the game asks to quit.
    void run(DesktopHost& host);

private:
    void fitPicture();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);
    Point toDesign(int x, int y) const;

    Size shape_;
    GlWindow window_;
    GlRenderer renderer_;
    Point margin_; ///< The bars' thickness, in pixels.
    bool inBackground_ = false;
    bool isClosing_ = false;
};

} // namespace tilewander::desktop
