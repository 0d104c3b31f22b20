/*
 * Runs the desktop host against a real X display and real input, then checks its payment and music
 * answers on the stepped playtest clock. The window test chains its input: a scheduled callback
 * sends the first click, the first touch resizes the window and clicks twice more, and the second
 * touch sends Escape, which ends the run. The other tests build a Driver without launching the
 * game, which gives them a store, a scene and events.
 */
#include "desktop/GameWindow.h"

#include "Core/Event.h"
#include "Core/GameRecord.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Files.h"
#include "hosts/desktop/VirtualDisplay.h"
#include "playtest/Driver.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace tilewander::desktop {
namespace {

struct InputRecorder : Layer {
    explicit InputRecorder(Host& host) : host(host) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    bool touchBegan(const Touch&) override { return true; }
    void touchEnded(const Touch& touch) override {
        taps.push_back(touch.location);
        // The first tap comes from the window at its opening size, the second from the resized
        // one. At 800x600 the 2:3 picture is 400x600 with bars 200 wide at each side, so x 50 hits
        // a bar and x 300 lies a quarter into the picture.
        if (taps.size() == 1)
            xdotool(
                "windowsize --sync %1 800 600 windowmove --sync %1 0 0 mousemove --window %1 50 150 click 1 "
                "mousemove --window %1 300 150 click 1");
        else
            xdotool("windowfocus --sync %1 key --window 0 Escape");
    }
    void keyBackClicked() override { host.finishTheGame(); }

    Host& host;
    std::vector<Point> taps;
};

TEST(GameWindow, FitsTheDisplayAndTakesRealClicksAndKeysAlsoWhenResized) {
    const VirtualDisplay display;
    files::setDataRoot(playtest::packagedData());
    DesktopHost host({});
    Ref<InputRecorder> recorder;
    Size firstSize;
    Scheduler::instance().after(0, [&] {
        firstSize = Director::instance().getFrameSize();
        auto* scene = Scene::create();
        scene->addChild(recorder = make<InputRecorder>(host));
        Director::instance().replaceScene(scene);
        xdotool(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", firstSize.width / 4,
                            firstSize.height / 4));
    });
    // Ends the run when the chain of clicks breaks, as run() would otherwise wait for an Escape
    // that nobody sends.
    Scheduler::instance().after(30, [&] {
        ADD_FAILURE() << "the back key never came";
        host.finishTheGame();
    });

    GameWindow(std::nullopt).run(host);

    EXPECT_LT(firstSize.height, 768);
    EXPECT_NEAR(firstSize.width / firstSize.height, 2.f / 3, 0.01f);
    EXPECT_EQ(Director::instance().getFrameSize(), (Size{400, 600}));
    ASSERT_EQ(recorder->taps.size(), 2u) << "the click on the black bar is no touch";
    // Both clicks fall a quarter from the left and from the top, which in 640x960 units counted
    // from the bottom is 160, 720.
    for (const Point tap : recorder->taps)
        EXPECT_LT(distance(tap, {160, 720}), 2);
}

TEST(DesktopHost, AnswersEachPaymentOnceAndLater) {
    playtest::Driver game({.launch = false});
    int paid = 0, failed = 0;
    Event::add(
        game.scene(), [&](int) { ++paid; }, Event::paySecess);
    Event::add(
        game.scene(), [&](int) { ++failed; }, Event::payFail);

    // The host is a temporary that is gone before the clock moves, so the answer has to arrive
    // without it.
    DesktopHost({.acceptPayments = true}).payBySms("001");
    EXPECT_EQ(paid, 0);
    game.run(3);
    EXPECT_EQ(std::pair(paid, failed), std::pair(1, 0));
    DesktopHost({.acceptPayments = false}).payBySms("001");
    game.run(3);
    EXPECT_EQ(std::pair(paid, failed), std::pair(1, 1));
}

TEST(DesktopHost, AnswersWithTheSavedMusicSettingUnlessMuted) {
    const playtest::Driver game({.launch = false});
    EXPECT_TRUE(DesktopHost({}).isMusicOn());
    EXPECT_FALSE(DesktopHost({.mute = true}).isMusicOn());
    GameRecord::sharedGame()->setMusicEnabled(false);
    EXPECT_FALSE(DesktopHost({}).isMusicOn());
}

} // namespace
} // namespace tilewander::desktop
