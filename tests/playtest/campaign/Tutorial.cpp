// Doing what the tutorial asks: the player taps where its hand points and swipes the way it shows.

#include "playtest/campaign/Player.h"

#include "Guidance/GuidanceHelper.h"
#include "Guidance/GuidanceLayer.h"
#include "Rules/Moves.h"
#include "Scenes/GameScene/GameScene.h"
#include "Widgets/PopupBaseLayer.h"
#include "config/GuidanceConfig.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace playtest::campaign {

using namespace tilewander;
using engine::Point;

namespace {

// The step's actions, as the tutorial's table numbers them.
constexpr int swipeLeft = 2;
constexpr int swipeDown = 5;
/// A new step takes touches only after its dialog has come in.
constexpr float stepShowing = 1.2f;
constexpr float afterAct = 0.3f;
constexpr int triesPerStep = 40;
/// Where a tap lands on nothing but the tutorial's own dialog.
constexpr Point neutral{320, 480};
constexpr float armLength = 120;

int dueStep() {
    return GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId();
}

rules::Step sideOf(int action) {
    constexpr std::array steps{rules::left, rules::right, rules::up, rules::down};
    return steps[static_cast<std::size_t>(action - swipeLeft)];
}

Point screenWay(rules::Step side) {
    // Rows count down the board, the screen's y up.
    return {static_cast<float>(side.cols), static_cast<float>(-side.rows)};
}

/// The visible node under the layer with that tag, if any.
engine::Node* tagged(GuidanceLayer& layer, int tag) {
    for (engine::Node* node : shownNodes(&layer))
        if (node->getTag() == tag)
            return node;
    return nullptr;
}

/// The cells that may start the swipe: those whose exchange that way makes a match first, then the rest.
std::vector<int> swipeStarts(const GameScene& scene, rules::Step side) {
    const rules::Board board = scene.snapshot();
    std::vector<int> starts;
    for (const rules::Move& move : rules::allMoves(board))
        if (board.stepBetween(move.from, move.to) == side)
            starts.push_back(move.from);
    for (int cell = 0; cell < board.size(); ++cell)
        if (board[cell].piece && std::ranges::find(starts, cell) == starts.end())
            starts.push_back(cell);
    return starts;
}

} // namespace

bool Player::followTutorial() {
    auto* layer = game_.tryFind<GuidanceLayer>();
    if (!layer || game_.isChangingScene())
        return false;
    const int step = layer->getStep().id;
    if (step != lastGuidedStep_) {
        lastGuidedStep_ = step;
        guidedTries_ = 0;
        if (settings_.trace)
            fmt::print(stderr, "tutorial step {} (action {}) at {:.1f} s\n", step, layer->getStep().action,
                       game_.elapsed());
        game_.run(stepShowing);
        return true;
    }
    if (++guidedTries_ > triesPerStep)
        throw std::runtime_error(fmt::format("the tutorial's step {} does not go on", step));
    const int action = layer->getStep().action;
    const bool swipes = action >= swipeLeft && action <= swipeDown;
    if (!(swipes && swipeAsGuided(action)))
        tapAsGuided();
    game_.run(afterAct);
    return true;
}

bool Player::swipeAsGuided(int action) {
    const rules::Step side = sideOf(action);
    const int step = dueStep();
    if (auto* scene = game_.tryFind<GameScene>(); scene && !game_.tryFind<PopupBaseLayer>()) {
        for (const int cell : swipeStarts(*scene, side)) {
            const int target = scene->getGrid().beside(cell, side);
            if (target == rules::noCell)
                continue;
            game_.swipe(scene->cellWorldPosition(cell), scene->cellWorldPosition(target), swipeTime);
            if (dueStep() != step || !game_.tryFind<GuidanceLayer>())
                return true;
        }
        return false;
    }
    // A swipe over a page: the ring of islands or the team's carousel.
    const Point way = screenWay(side) * armLength;
    for (const float y : {480.f, 620.f, 340.f, 760.f, 200.f}) {
        game_.swipe(Point{320, y} - way, Point{320, y} + way, swipeTime);
        game_.run(afterAct);
        if (dueStep() != step || !game_.tryFind<GuidanceLayer>())
            return true;
    }
    return false;
}

bool Player::tapAsGuided() {
    auto* layer = game_.find<GuidanceLayer>();
    if (engine::Node* hand = tagged(*layer, GuidanceLayer::tapHandTag)) {
        // The fingertip may rest on the very edge of what it points at; a tap that does nothing is tried
        // again a little beside it.
        constexpr std::array<Point, 6> beside{{{0, 0}, {0, -12}, {0, 12}, {0, -24}, {-12, 0}, {12, 0}}};
        game_.tap(hand->getWorldPosition() +
                  beside[static_cast<std::size_t>(guidedTries_ - 1) % beside.size()]);
        return true;
    }
    if (engine::Node* arrow = tagged(*layer, GuidanceLayer::arrowTag); arrow && guidedTries_ % 2 == 0) {
        // The arrow stands over what it points at.
        const float below = 30.f * static_cast<float>(guidedTries_ % 6 / 2 + 1);
        game_.tap(arrow->getWorldPosition() - Point{0, below});
        return true;
    }
    game_.tap(neutral);
    return true;
}

} // namespace playtest::campaign
