/*
 * Checks how the director fits the design to a window and how it changes scenes with a fade.
 * Scenes that write their entering, arriving and leaving to a shared string make the order of a
 * change visible.
 */
#include "engine/input/TouchDispatcher.h"
#include "support/EngineScene.h"

namespace engine {
namespace {

using DirectorTest = EngineScene;

struct Witness : Scene {
    Witness(std::string name, std::string& story) : story(story) { setName(std::move(name)); }
    void onEnter() override {
        story += getName() + " enters;";
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        story += getName() + " has arrived;";
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        story += getName() + " leaves;";
        Scene::onExit();
    }

    std::string& story;
};

// The larger of the two ratios is the scale, and the excess is cropped evenly. For 720 by 1280 it
// is 1.333, so 540 of 640 units are visible and 50 are lost at either side. For 1536 by 2048 it is
// 2.4, which crops 53.33 units at the top.
TEST_F(DirectorTest, TheDesignCoversTheWindowWithoutBorders) {
    const struct {
        Size window;
        Point topLeft;
    } cases[] = {{{640, 960}, {0, 960}}, {{720, 1280}, {50, 960}}, {{1536, 2048}, {0, 906.67f}}};
    for (const auto& [window, topLeft] : cases) {
        director.setFrameSize(window);
        director.setDesignResolution({640, 960});
        EXPECT_LT(distance(director.windowToDesign({0, 0}), topLeft), 0.01f) << window.width;
        EXPECT_LT(distance(director.windowToDesign(window.centre()), {320, 480}), 0.01f) << window.width;
    }
}

TEST_F(DirectorTest, AFadeOverlapsTheScenesAndBlocksTouches) {
    std::string story;
    // Held weakly, so that the test can see the old scene destroyed after the fade.
    const Weak<Scene> old = make<Witness>("old", story);
    director.replaceScene(old);
    run(frame);
    story.clear();

    director.replaceScene(make<Witness>("new", story), 1);
    EXPECT_EQ(story, "") << "a change waits for the end of the frame";
    // The extra frame lets the waiting change begin, so this is the middle of the one second fade,
    // when the screen is darkest.
    run(0.5f + frame);
    EXPECT_EQ(story, "new enters;");
    EXPECT_NEAR(director.getFadeDarkness(), 1, 0.01);
    EXPECT_FALSE(TouchDispatcher::instance().isEnabled());

    run(0.6f);
    // The old scene leaves only at the end of the fade, after the new one entered and before it is
    // told that it has arrived.
    EXPECT_EQ(story, "new enters;old leaves;new has arrived;");
    EXPECT_FALSE(old);
    EXPECT_TRUE(TouchDispatcher::instance().isEnabled());
}

} // namespace
} // namespace engine
