/*
 * Opens an SDL window with an OpenGL ES 2 context, on a display or on SDL's offscreen driver.
 * Construction goes in a fixed order: video driver, context attributes, GL library, window,
 * context. Each step that fails throws with SDL's reason, and the handles free what was already
 * made.
 */
#include "engine/render/backend/GlWindow.h"

#include "engine/render/backend/Sdl.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

void startVideo(GlWindow::Kind kind) {
    // The driver is chosen once; if video already runs, the kind asked for here no longer matters.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (kind == GlWindow::Kind::Offscreen) {
        // The override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves SIGINT and SIGTERM to the process, where SDL would turn them into quit events
        // that somebody has to poll.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display");

    // Without a display SDL falls back on a driver that shows nothing, which is right only when asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("no display: neither X11 nor Wayland is available");
}

void requestGlEs2() {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The stencil size serves the renderer's nested stencils, one bit for each.
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Later calls draw over earlier ones, so no depth buffer is needed.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

struct GlWindow::Handles {
    // Members are destroyed in reverse order, so the context goes before the window it belongs to.
    sdl::Handle<SDL_Window, SDL_DestroyWindow> window;
    sdl::Handle<void, SDL_GL_DeleteContext> context;
};

Size GlWindow::usableDisplaySize() {
    startVideo(Kind::OnScreen);
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        fail("no display");
    return {static_cast<float>(bounds.w), static_cast<float>(bounds.h)};
}

GlWindow::GlWindow(Kind kind, const char* title, Size size)
    : kind_(kind), handles_(std::make_unique<Handles>()) {
    startVideo(kind);
    requestGlEs2();
    // This reference is never given back: unloading a GL driver strands what it has allocated for itself.
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        fail("cannot load OpenGL ES");
    handles_->window.reset(SDL_CreateWindow(
        title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!handles_->window)
        fail("cannot open a window");
    recreateContext();
}

GlWindow::~GlWindow() = default;

SDL_Window* GlWindow::handle() const {
    return handles_->window.get();
}

Size GlWindow::pixelSize() const {
    int width = 0, height = 0;
    // The drawable size counts pixels, while the size given at creation is in window units, which
    // can differ with high DPI.
    SDL_GL_GetDrawableSize(handle(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void GlWindow::present() {
    if (kind_ == Kind::Offscreen)
        glFinish();
    else
        SDL_GL_SwapWindow(handle());
}

void GlWindow::recreateContext() {
    // The old context is deleted before the new one is made. SDL makes the new one current, but GL
    // names from the old one mean nothing in it, so a renderer must then reload its resources.
    handles_->context.reset();
    handles_->context.reset(SDL_GL_CreateContext(handle()));
    if (!handles_->context)
        fail("cannot start OpenGL ES");
}

} // namespace engine
