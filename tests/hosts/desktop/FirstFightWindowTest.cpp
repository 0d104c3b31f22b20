#include "desktop/GameWindow.h"

#include "Guidance/GuidanceHelper.h"
#include "Guidance/GuidanceLayer.h"
#include "Scenes/MainScene.h"
#include "config/GuidanceConfig.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "hosts/desktop/VirtualDisplay.h"
#include "playtest/Driver.h"
#include "playtest/NewPlayer.h"
#include "playtest/Nodes.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace tilewander::desktop {
namespace {

constexpr float lookInterval = 0.25f;
/// How long the player reads a step before acting on it.
constexpr float readTime = 1.2f;
/// An act that the step did not take, as when the words were still moving, is tried again after this.
constexpr float retryTime = 4;
constexpr int strokeMoves = 6;
constexpr float fightTimeout = 900;
constexpr int lastFirstFightStep = 19;

/// Where a point of the design shows in the window, in the window's pixels.
Point toWindow(Point design) {
    const Director& director = Director::instance();
    const Rect visible = director.getVisibleRect();
    const Size frame = director.getFrameSize();
    return {(design.x - visible.left()) / visible.size.width * frame.width,
            (visible.top() - design.y) / visible.size.height * frame.height};
}

std::string mouseAt(Point design) {
    const Point pixel = toWindow(design);
    return fmt::format("mousemove --window %1 {:.0f} {:.0f}", pixel.x, pixel.y);
}

void click(Point design) {
    xdotoolMeanwhile(mouseAt(design) + " click 1");
}

void drag(Point from, Point to) {
    std::string steps = mouseAt(from) + " mousedown 1";
    for (int move = 1; move <= strokeMoves; ++move)
        steps += " sleep 0.03 " + mouseAt(from + (to - from) * (static_cast<float>(move) / strokeMoves));
    xdotoolMeanwhile(steps + " sleep 0.05 mouseup 1");
}

/// A player at the window who does with the mouse what each step shows, and nothing else.
class MousePlayer {
public:
    void look(float dt) {
        now_ += dt;
        const auto layers = playtest::shownOfType<GuidanceLayer>(Director::instance().getRunningScene());
        if (layers.empty())
            return;
        GuidanceLayer& layer = *layers.front();
        if (!layer.isEnabled() || !(layer.showsWordsOnly() || layer.isHighlightShown()))
            return;
        const Seen seen{&layer, layer.getStep().id, layer.showsWordsOnly()};
        if (seen != seen_) {
            seen_ = seen;
            readyAt_ = now_;
            actedAt_ = -retryTime;
            return;
        }
        if (now_ - readyAt_ >= readTime && now_ - actedAt_ >= retryTime) {
            act(layer);
            actedAt_ = now_;
        }
    }

    std::vector<int> steps; ///< Each step acted on, once, in order.

private:
    struct Seen {
        const GuidanceLayer* layer = nullptr;
        int step = 0;
        bool wordsOnly = false;
        bool operator==(const Seen&) const = default;
    };

    void act(const GuidanceLayer& layer) {
        const GuidanceConfig& step = layer.getStep();
        if (steps.empty() || steps.back() != step.id)
            steps.push_back(step.id);
        const auto& accepted = layer.getAcceptRects();
        if (layer.showsWordsOnly() || static_cast<AcceptAction>(step.action) == AcceptAction::Any) {
            click(Director::instance().getVisibleRect().centre());
        } else if (accepted.empty()) {
            return; // The step waits for its screen.
        } else if (playtest::isSwipe(static_cast<AcceptAction>(step.action))) {
            const Point from = accepted.front().centre();
            drag(from,
                 from + playtest::swipeStroke(accepted.front(), static_cast<AcceptAction>(step.action)));
        } else {
            click(accepted.front().centre());
        }
    }

    Seen seen_;
    double now_ = 0;
    double readyAt_ = 0;
    double actedAt_ = 0;
};

bool showsMainPage() {
    return !playtest::shownOfType<MainScene>(Director::instance().getRunningScene()).empty();
}

// What the stepped clock plays in every other test is played here on the real clock, the real window and the
// real mouse, from the first launch: the first fight's steps must take the clicks and drags of a player.
TEST(GameWindow, TakesANewPlayerThroughTheFirstFightByMouse) {
    const VirtualDisplay display;
    files::setDataRoot(playtest::packagedData());
    DesktopHost host({});
    MousePlayer player;
    const auto looking = Scheduler::instance().every(lookInterval, [&](float dt) {
        player.look(dt);
        if (GuidanceHelper::sharedGuidanceHelper()->checkFirstFightGuidance() && showsMainPage())
            host.finishTheGame();
    });
    const auto timeout = Scheduler::instance().after(fightTimeout, [&] {
        ADD_FAILURE() << "the first fight was not over after " << fightTimeout << " s; step "
                      << GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId() << " is due";
        host.finishTheGame();
    });

    GameWindow(std::nullopt).run(host);

    std::vector<int> firstFight(lastFirstFightStep);
    std::iota(firstFight.begin(), firstFight.end(), 1);
    EXPECT_EQ(player.steps, firstFight);
    EXPECT_TRUE(GuidanceHelper::sharedGuidanceHelper()->checkFirstFightGuidance());
}

} // namespace
} // namespace tilewander::desktop
