/*
 * Runs the game in an SDL window. Each pass of the loop handles waiting events, steps the director
 * by the time elapsed, draws, presents and sleeps until the next deadline. While in the background
 * it blocks on events instead. Resizing recomputes the picture's margin, which both the renderer
 * and the mouse conversion use, so drawing and touches stay aligned.
 */
#include "desktop/GameWindow.h"

#include "Core/GameApp.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tilewander::desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr Size naturalSize{640, 960};
/// Leaves room for the title bar.
constexpr float displayShare = 0.92f;
/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float longestFrame = 0.25f;

/// The largest whole size of that shape in the room.
Size fitted(Size shape, Size room) {
    // The tighter side sets the scale: 640x960 in a room of 1280x720 is scaled by 0.75 to 480x720.
    const Size size = shape * std::min(room.width / shape.width, room.height / shape.height);
    return {std::max(std::round(size.width), 1.f), std::max(std::round(size.height), 1.f)};
}

Size initialSize(std::optional<Size> wanted) {
    if (wanted)
        return *wanted;
    // On a usable 1600x900 display the room is 828 high, so the window opens at 552x828. A tall
    // enough display gets the natural size.
    const Size largest = fitted(naturalSize, GlWindow::usableDisplaySize() * displayShare);
    return largest.height < naturalSize.height ? largest : naturalSize;
}

} // namespace

GameWindow::GameWindow(std::optional<Size> size)
    : shape_(initialSize(size)), window_(GlWindow::Kind::OnScreen, "Tilewander", shape_) {
    // The swap interval applies to the current GL context, so the window must exist by now.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    Renderer::setCurrent(&renderer_);
}

GameWindow::~GameWindow() {
    // This runs before the members are destroyed, so the current renderer is cleared while
    // renderer_ still exists.
    Renderer::setCurrent(nullptr);
}

void GameWindow::run(DesktopHost& host) {
    const Size picture = fitted(shape_, window_.pixelSize());
    startRenderer(host, static_cast<int>(picture.width), static_cast<int>(picture.height));
    fitPicture();

    Director& director = Director::instance();
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(Seconds(director.getAnimationInterval()));
    Clock::time_point lastFrame = Clock::now(), deadline = lastFrame;
    while (!isClosing_ && !host.hasFinished()) {
        if (inBackground_) {
            // A null argument leaves the event in the queue for the poll below. The clock restarts
            // after the wait so that the time asleep isn't played.
            SDL_WaitEvent(nullptr);
            lastFrame = Clock::now();
        }
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // An event may just have sent the window to the background; going round again also checks
        // for closing.
        if (inBackground_)
            continue;

        const auto now = Clock::now();
        // The exchange stores this frame's time and yields the last one. A stall of 2 seconds
        // advances the game by 0.25.
        director.step(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), longestFrame));
        renderer_.renderFrame();
        window_.present();

        // With an interval of 16 ms, a first frame done at 10 waits until 16. One done at 40 moves
        // the deadline to 40, so lost frames aren't made up in a burst.
        deadline = std::max(deadline + interval, Clock::now());
        std::this_thread::sleep_until(deadline);
    }
    // Gives the game its background call on the way out, unless it has already had it.
    setInBackground(true);
}

void GameWindow::fitPicture() {
    const Size pixels = window_.pixelSize();
    const Size picture = fitted(shape_, pixels);
    // A 640x960 picture in 800x960 pixels leaves a margin of 80 on the left and none above.
    margin_ = pixels.centre() - picture.centre();
    renderer_.setOrigin(margin_);
    Director::instance().setFrameSize(picture);
}

Point GameWindow::toDesign(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(window_.handle(), &width, nullptr);
    // Mouse positions come in window units, but the margin is in pixels. At 1280 pixels over 640
    // units, x = 100 becomes 200 before the margin comes off.
    const float density = window_.pixelSize().width / static_cast<float>(width);
    return Director::instance().windowToDesign(Point{static_cast<float>(x), static_cast<float>(y)} * density -
                                               margin_);
}

/// SDL reports the first finger as the mouse.
void GameWindow::handle(const SDL_Event& event) {
    TouchDispatcher& touches = TouchDispatcher::instance();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // A press on the bars starts no touch. Moves and releases aren't filtered like this, so a
        // drag that leaves the picture still gets its end.
        if (const Point point = toDesign(event.button.x, event.button.y);
            event.button.button == SDL_BUTTON_LEFT && Director::instance().getVisibleRect().contains(point))
            touches.began(point);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            touches.moved(toDesign(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touches.ended(toDesign(event.button.x, event.button.y));
        break;
    case SDL_KEYDOWN:
        // Holding the key down counts as one press.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            touches.backKey();
        break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_QUIT: isClosing_ = true; break; // Also SIGINT and SIGTERM.
    default: break;
    }
}

void GameWindow::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: fitPicture(); break;
    case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
    default: break;
    }
}

void GameWindow::setInBackground(bool inBackground) {
    // Several window events can report the same state; only a real change reaches the game.
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    if (inBackground)
        GameApp::sharedApplication()->applicationDidEnterBackground();
    else
        GameApp::sharedApplication()->applicationWillEnterForeground();
}

} // namespace tilewander::desktop
