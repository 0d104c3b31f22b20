/*
 * Maps window pixels to the design and changes scenes between frames. replaceScene only notes the
 * scene; step runs the scheduler, ends a fade that is due and then enters the noted scene. During
 * a fade running_ is already the new scene, while fade_ holds the old one until finishFade lets it
 * leave.
 */
#include "engine/scene/Director.h"

#include "engine/base/Immortal.h"
#include "engine/base/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/storage/Store.h"

#include <algorithm>

namespace engine {
namespace {

void leave(Scene& scene) {
    scene.onExit();
    scene.cleanup();
}

} // namespace

Director& Director::instance() {
    return immortal<Director>();
}

void Director::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    if (!hasDesign_) {
        winSize_ = pixels;
        visible_ = {{}, pixels};
    }
}

void Director::setDesignResolution(Size design) {
    // The larger ratio wins. A 1000 by 500 window and a 400 by 300 design give 2.5 and 1.67, so
    // 400 by 200 units stay visible around the centre. Without a frame size the scale is 0 and the
    // whole design counts as visible.
    const float scale = std::max(frameSize_.width / design.width, frameSize_.height / design.height);
    hasDesign_ = true;
    winSize_ = design;
    visible_ = Rect::around(design.centre(),
                            scale > 0 ? Size{frameSize_.width / scale, frameSize_.height / scale} : design);
}

Point Director::windowToDesign(Point pixel) const {
    // Pixel rows count downwards and design units upwards, hence the subtraction from the top.
    return {visible_.left() + pixel.x / frameSize_.width * visible_.size.width,
            visible_.top() - pixel.y / frameSize_.height * visible_.size.height};
}

void Director::replaceScene(Scene* scene, float fadeDuration) {
    next_ = scene;
    nextFadeDuration_ = fadeDuration;
}

void Director::stopAnimation() {
    animating_ = false;
    TouchDispatcher::instance().cancelled();
    Store::instance().sync();
}

void Director::step(float dt) {
    if (animating_) {
        Scheduler::instance().step(dt);
        // A waiting scene cuts the fade short, so that the old scene has left before
        // enterNextScene can start another fade.
        if (fade_ && ((fade_->elapsed += dt) >= fade_->duration || next_))
            finishFade();
        if (next_)
            enterNextScene();
    }
    autorelease::drain();
    Store::instance().commit();
}

void Director::enterNextScene() {
    auto& touches = TouchDispatcher::instance();
    touches.setEnabled(false);
    // Emptied before the callbacks run, so that a scene may call replaceScene while it enters and
    // have that kept for the next step.
    const Ref<Scene> arriving = std::exchange(next_, nullptr);
    if (running_ && nextFadeDuration_ > 0) {
        fade_ = Fade{std::exchange(running_, arriving), nextFadeDuration_};
        arriving->onEnter();
        return;
    }
    if (running_)
        leave(*running_);
    running_ = arriving;
    arriving->onEnter();
    arriving->onEnterTransitionDidFinish();
    touches.setEnabled(true);
}

void Director::finishFade() {
    leave(*std::exchange(fade_, std::nullopt)->leaving);
    running_->onEnterTransitionDidFinish();
    TouchDispatcher::instance().setEnabled(true);
}

void Director::draw(Renderer& renderer) {
    const bool firstHalf = fade_ && fade_->elapsed < fade_->duration / 2;
    if (Scene* shown = firstHalf ? fade_->leaving : running_)
        shown->visit(renderer, {});
}

float Director::getFadeDarkness() const {
    // Rises to 1 at half time, when draw switches scenes, and falls again: 0.5 s into a fade of 2
    // s gives 0.5.
    return fade_ ? 1 - std::abs(2 * fade_->elapsed / fade_->duration - 1) : 0;
}

} // namespace engine
