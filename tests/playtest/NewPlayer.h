#pragma once

#include "Core/AcceptAction.h"
#include "playtest/Driver.h"

#include <random>

namespace tilewander {
class GuidanceLayer;
class PopupBaseLayer;
} // namespace tilewander

namespace playtest {

/// What the player saw of one tutorial step when it was ready for its act, in world coordinates.
struct StepSeen {
    int step = 0;
    std::string page;                       ///< The class of the scene's page.
    std::vector<engine::Rect> accepted;     ///< Where a touch gets through.
    std::optional<engine::Rect> dialog;     ///< The words' box, when there are words.
    std::optional<engine::Point> fingertip; ///< Of the hand, or the arrow's point.
    std::vector<std::string> textsOutsideTheirBox;
    int movesBefore = 0; ///< The moves that the player found alone since the step before.
};

/// What is wrong with the look of a step, one line each: where a step points, there the player must be able
/// to touch, on screen, clear of the words and under the finger; and the words must be whole.
std::vector<std::string> lookFaults(const StepSeen& seen);

constexpr bool isSwipe(tilewander::AcceptAction action) {
    using enum tilewander::AcceptAction;
    return action == SwipeLeft || action == SwipeRight || action == SwipeUp || action == SwipeDown;
}

/// The finger's way for a swipe step, from the middle of its target: no longer than the target is wide or
/// tall, and never more than a short stroke. In design units.
engine::Point swipeStroke(const engine::Rect& target, tilewander::AcceptAction action);

/// A newcomer who does exactly what the tutorial shows, and where it shows nothing plays on as a player
/// would: moves on the board, the newest level on the map, the buttons that lead on. Only touches.
class NewPlayer {
public:
    NewPlayer(Driver& game, std::uint64_t seed) : game_(game), roll_(seed) {}

    /// Does one thing, or waits a moment when nothing can be done yet.
    void act();
    /// Acts until the condition holds; throws when it has not after `timeout` seconds of play.
    void playUntil(const std::function<bool()>& condition, float timeout);

    /// Each step as it was when it was ready, in the order shown.
    const std::vector<StepSeen>& seen() const { return seen_; }
    /// Called with each step when it is ready, before the player acts on it.
    void onStep(std::function<void(const StepSeen&)> call) { onStep_ = std::move(call); }

private:
    /// The layer, once its step is ready for the player's act.
    tilewander::GuidanceLayer* readyStep();
    void follow(tilewander::GuidanceLayer& layer);
    StepSeen look(const tilewander::GuidanceLayer& layer) const;
    void playOn();
    bool playMove();
    bool tapFirstShown(std::initializer_list<std::string_view> names);
    bool wantsToGoHome() const;
    bool hasStamina() const;
    void fetchStamina();
    /// In the pet home or its upgrades, after lost fights: spends what the player holds on the pet shown.
    bool grow(tilewander::PopupBaseLayer& popup);

    Driver& game_;
    std::mt19937_64 roll_;
    std::vector<StepSeen> seen_;
    std::function<void(const StepSeen&)> onStep_;
    const tilewander::GuidanceLayer* lastLayer_ = nullptr;
    int lastStep_ = 0;
    double readySince_ = 0;
    int tapsOnStep_ = 0;
    int freeMoves_ = 0;
    int homeVisitedAt_ = 1; ///< The newest level when the player last looked in at the main page.
    const tilewander::PopupBaseLayer* lastResult_ = nullptr;
    int lostFights_ = 0; ///< Since the pets last grew.
    bool growing_ = false;
    int growthTaps_ = 0;
    int petsGrown_ = 0;
};

} // namespace playtest
