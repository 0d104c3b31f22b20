#pragma once

#include "engine/render/backend/GlRenderer.h"
#include "engine/render/backend/GlWindow.h"

namespace playtest {

/// Real GL drawing that needs no display.
struct OffscreenView {
    explicit OffscreenView(engine::Size pixels)
        : window(engine::GlWindow::Kind::Offscreen, "playtest", pixels) {}

    /// Draws the director's scene and reads it back.
    engine::Image capture() {
        renderer.renderFrame();
        return renderer.readPixels();
    }

    engine::GlWindow window;
    engine::GlRenderer renderer;
};

} // namespace playtest
