#pragma once

#include "engine/scene/Scene.h"

#include <optional>

namespace engine {

/// Fits the design to the window, runs the scenes and steps the frames. The host owns the clock.
class Director {
public:
    static Director& instance();

    // The view
    /// The window's size in pixels; empty until the host has a surface. Without a design resolution it is
    /// the design as well. A later size of the same shape only changes the pixels per unit.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    bool hasView() const { return frameSize_.width > 0; }
    /// Scales the design until it covers the window, cutting what sticks out ("no border").
    void setDesignResolution(Size design);
    Size getWinSize() const { return winSize_; }
    /// The part of the design that the window shows.
    Rect getVisibleRect() const { return visible_; }
    Size getVisibleSize() const { return visible_.size; }
    Point getVisibleOrigin() const { return visible_.origin; }
    float getPixelsPerUnit() const { return frameSize_.width / visible_.size.width; }
    /// From window pixels, counted from the top left, to design units.
    Point windowToDesign(Point pixel) const;

    // Scenes
    Scene* getRunningScene() const { return running_; }
    /// Takes effect at the end of the frame. With a fade, the old scene darkens for the first half and
    /// leaves at the end; the new one runs from the start and brightens in the second half. Touches are
    /// off meanwhile.
    void replaceScene(Scene* scene, float fadeDuration = 0);
    bool isChangingScene() const { return next_ || fade_; }

    // Frames
    /// The frame time that the game asks of the host.
    float getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    /// For the background: cancels the touch and saves the store. While stopped, `step` lets no time pass.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// One frame of logic: the scheduler, the scene change, the autorelease pool, the store's commit.
    void step(float dt);
    /// Visits the scene on show.
    void draw(Renderer& renderer);
    /// How much black the host lays over what `draw` drew, 0 to 1.
    float getFadeDarkness() const;

private:
    struct Fade {
        Ref<Scene> leaving;
        float duration = 0;
        float elapsed = 0;
    };

    void enterNextScene();
    void finishFade();

    Size frameSize_;
    Size winSize_;
    Rect visible_;
    bool hasDesign_ = false;
    Ref<Scene> running_;
    Ref<Scene> next_;
    float nextFadeDuration_ = 0;
    std::optional<Fade> fade_;
    float animationInterval_ = 1.f / 60;
    bool animating_ = true;
};

} // namespace engine
