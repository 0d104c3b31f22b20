/*
 * Taps one point over several listening layers and reads back who heard what. Listeners append to
 * one shared string: a letter for a beginning, a letter and a dot for an end, a letter and an
 * exclamation mark for a cancelled touch.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "support/EngineScene.h"

namespace engine {
namespace {

struct Listener : Layer {
    Listener(char letter, int priority, bool swallows, std::string& story) : letter(letter), story(story) {
        setTouchPriority(priority);
        setSwallowsTouches(swallows);
        setTouchEnabled(true);
    }
    bool touchBegan(const Touch&) override {
        story += letter;
        return true;
    }
    void touchEnded(const Touch&) override {
        // The callback runs before the letter is written, so a listener that removes itself here
        // must still be alive afterwards.
        if (onEnd)
            onEnd();
        story += {letter, '.'};
    }
    void touchCancelled(const Touch&) override { story += {letter, '!'}; }

    char letter;
    std::string& story;
    std::function<void()> onEnd;
};

struct TouchDispatcherTest : EngineScene {
    std::string tap() {
        touches.began({1, 1});
        touches.ended({1, 1});
        return std::exchange(story, {});
    }

    TouchDispatcher& touches = TouchDispatcher::instance();
    std::string story;
};

TEST_F(TouchDispatcherTest, LowestPriorityFirstThenNewestUntilOneSwallows) {
    add<Listener>('a', 0, true, story);
    add<Listener>('b', -411, true, story);
    auto* newest = add<Listener>('c', -411, true, story);
    add<Listener>('d', -700, false, story);
    // The -700 layer hears first but lets the touch pass; the newer of the two at -411 swallows
    // it, so b and a hear nothing.
    EXPECT_EQ(tap(), "dcd.c.");
    newest->removeFromParent();
    EXPECT_EQ(tap(), "dbd.b.");
}

TEST_F(TouchDispatcherTest, AHandlerMayRemoveItselfAndOthers) {
    add<Listener>('a', 1, false, story);
    add<Listener>('b', 0, false, story)->onEnd = [this] {
        scene->removeAllChildren();
        autorelease::drain();
    };
    // Both heard the beginning, but b's end removes a before its turn, so "a." is missing.
    EXPECT_EQ(tap(), "bab.");
    EXPECT_EQ(tap(), "");
}

TEST_F(TouchDispatcherTest, GoingToTheBackgroundCancelsTheTouch) {
    add<Listener>('a', 0, true, story);
    touches.began({1, 1});
    director.stopAnimation();
    touches.ended({1, 1});
    // Stopping cancels the touch at once, and the end that follows finds nobody to tell.
    EXPECT_EQ(story, "aa!");
}

} // namespace
} // namespace engine
