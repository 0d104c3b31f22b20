// Getting about: the main page, the map, the level's popup, and the popups that stand in the way.

#include "playtest/campaign/Player.h"

#include "Guidance/GuidanceLayer.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/MainScene.h"
#include "Scenes/MapScene.h"
#include "Scenes/Popup/GameResultLayer.h"
#include "Widgets/PopupBaseLayer.h"

#include <fmt/core.h>

#include <utility>

namespace playtest::campaign {

using namespace tilewander;
using engine::Point;

namespace {

/// A tap that has not left the result by then is tried again.
constexpr double retapAfter = 5;
// The place in the ring at which goExploring taps the island instead of turning the ring.
constexpr int frontOfTheRing = 0;
// Game seconds that one look at the map waits for its head button; reachMap then looks again until
// its own deadline.
constexpr float mapEntrance = 20;
// A swipe to the left, 320 units long at an even height, from x 480 to x 160.
constexpr std::pair<Point, Point> ringSwipe{{480, 480}, {160, 480}};
// Game seconds the ring gets to come to rest before its front is looked at again.
constexpr float ringTurning = 1;

} // namespace

// Returns once the map stands without a change of scene, with its head button visible and no
// tutorial over it, so that the caller may tap at once.
MapScene& Player::reachMap() {
    for (double deadline = game_.elapsed() + sceneChange; game_.elapsed() < deadline;) {
        if (followTutorial())
            continue;
        if (auto* map = game_.tryFind<MapScene>(); map && !game_.isChangingScene()) {
            // Either sign ends the wait, so the tutorial is asked for once more afterwards: if it
            // is what came up, the loop goes round and follows it.
            if (game_.runUntil(
                    [&] { return map->getHeadButton()->isVisible() || game_.tryFind<GuidanceLayer>(); },
                    mapEntrance) &&
                !game_.tryFind<GuidanceLayer>())
                return *map;
            continue;
        }
        if (auto* home = game_.tryFind<MainScene>(); home && !game_.isChangingScene()) {
            // Gives the page a second in which a step of the tutorial may come up, before popups
            // are closed and the island is tapped.
            game_.run(1);
            if (followTutorial())
                continue;
            closePopups();
            goExploring(*home);
            continue;
        }
        game_.run(lookAgain);
    }
    throw std::runtime_error("the map is not reached");
}

// Takes one step at most, a turn of the ring or a tap, and does not promise that the map follows.
// Callers come back to it until the scene has changed.
void Player::goExploring(MainScene& home) {
    // Only the island at the front of the ring takes a tap; a swipe turns the ring a place.
    if (home.getExploreBtn()->getPosIndex() != frontOfTheRing) {
        game_.swipe(ringSwipe.first, ringSwipe.second, swipeTime);
        game_.run(ringTurning);
        return;
    }
    game_.tap(home.getExploreBtn());
    (void)game_.runUntil([&] { return game_.isChangingScene() || game_.tryFind<GuidanceLayer>(); },
                         popupMotion);
}

bool Player::closeAbove(const PopupBaseLayer* kept) {
    auto popups = game_.findAll<PopupBaseLayer>();
    // A popup on its way out needs no second tap and must not be counted among those in the way.
    std::erase_if(popups, [](PopupBaseLayer* popup) { return popup->isClosing(); });
    std::erase(popups, kept);
    // The front of the list counts as the top, so nothing lies above `kept` when it stands there.
    // With null, an empty list is the sole reason to stop.
    if (popups.empty() || (kept && game_.findAll<PopupBaseLayer>().front() == kept))
        return false;
    // What is drawn on top need not take the touch first: when a close button does nothing, the next popup's
    // is tried.
    PopupBaseLayer& top = *popups[static_cast<std::size_t>(closeMisses_) % popups.size()];
    if (!top.getCloseButton())
        throw std::runtime_error(fmt::format("a {} without a close button stands in the way", typeName(top)));
    game_.run(popupMotion);
    game_.tap(top.getCloseButton());
    // Misses outlast the call and choose the next popup to try: with three open, the fourth miss
    // in a row leads to index 4 % 3 = 1. A success starts again from the top.
    closeMisses_ = top.isClosing() ? 0 : closeMisses_ + 1;
    if (settings_.trace)
        fmt::print(stderr, "closed a {}{}\n", typeName(top), top.isClosing() ? "" : ", which stays");
    game_.run(popupMotion);
    return true;
}

void Player::closePopups() {
    // Steps of the tutorial use up these 30 rounds as well as popups do. The way out is a round in
    // which there was neither.
    for (int left = 30; left > 0; --left)
        if (!followTutorial() && !closeAbove(nullptr))
            return;
    throw std::runtime_error(fmt::format("the popups do not close; on show:\n{}", describe(game_.scene())));
}

void Player::leaveResult(const std::string& button, const std::filesystem::path& shot) {
    auto* result = game_.waitFor<GameResultLayer>(60);
    ui::Widget* leave = button == "close" ? result->getCloseButton() : result->getLayout()->find(button);
    // Set back by the whole pause, so that the first tap does not have to wait for it.
    double tapped = -retapAfter;
    bool shotDue = !shot.empty();
    for (const double deadline = game_.elapsed() + sceneChange; game_.tryFind<GameScene>();) {
        if (game_.elapsed() > deadline)
            throw std::runtime_error(
                fmt::format("the result does not leave the fight; on show:\n{}", describe(game_.scene())));
        // The button has to be visible and grown to its full size, or the tap and the picture
        // would come too early.
        const bool ready = leave->getScale() >= 1 && leave->isVisible();
        // Taken once, as soon as the button is ready and before it is tapped, while the result is
        // still on show.
        if (ready && std::exchange(shotDue, false))
            game_.screenshot(shot);
        if (game_.isChangingScene() || followTutorial() || closeAbove(result))
            continue;
        if (ready && game_.elapsed() - tapped > retapAfter) {
            game_.run(1);
            // The tutorial or another popup may have come up over the result in that second. Then
            // no tap is made and `tapped` stays as it was, so the next pass may try again without
            // the pause.
            if (!game_.tryFind<GuidanceLayer>() && !closeAbove(result)) {
                game_.tap(leave);
                tapped = game_.elapsed();
            }
            continue;
        }
        game_.run(lookAgain);
    }
}

} // namespace playtest::campaign
