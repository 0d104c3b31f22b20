#include "playtest/monkey/Monkey.h"

#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Guidance/GuidanceLayer.h"
#include "Scenes/GameScene/BattleNodeTag.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/MainScene.h"
#include "Scenes/MapScene.h"
#include "Scenes/Popup/GamePauseLayer.h"
#include "Widgets/PopupBaseLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

#include <fmt/core.h>

#include <algorithm>

namespace playtest::monkey {
namespace {

using namespace engine;
using namespace tilewander;

constexpr float settleTime = 0.4f; ///< After a touch on the way home, for the screen to answer.
constexpr float creditTime = 3;    ///< For paid goods to reach the profile, counted up or flown in.
constexpr float quickestAnswer = 0.1f;
constexpr float slowestQuickAnswer = 1.5f;
constexpr float slowestLateAnswer = 30;
constexpr double lateAnswers = 0.3;
constexpr double acceptedAnswers = 0.6;
constexpr double touchesAfterAButton = 0.25;
constexpr float longestFrame = 5;
constexpr int homewardTouches = 40; ///< A stuck player gives up after this many taps and back keys.
constexpr int pauseButtonChild = 1; ///< The picture that takes the touch, in the fight's pause button.
/// The buttons that lead off a popup without a close button, as a player would try them.
constexpr std::array leavingButtons{"quitBtn", "nextBtn"};
/// After so long following a guideline that does not lead home, the player looks for a way out by touches.
constexpr float homewardGuidedTime = 400;
constexpr float homewardPlayTime = 600; ///< Of the whole walk home, guided and touched.

/// What the player does next, with how often it is done.
enum class Act {
    Sensible,
    Button,
    RandomTap,
    RandomSwipe,
    DoubleTap,
    Board,
    LongFrame,
    Idle,
    BackKey,
    Background,
    LoseContext
};
constexpr std::array actWeights{30.0, 22.0, 10.0, 5.0, 5.0, 10.0, 3.0, 6.0, 3.0, 2.0, 1.0};

template <class T>
bool isShown(T* node) {
    return node && node->isShown();
}

bool earnsGoods(PayIndex index) {
    return index != PayIndex::Revive && index != PayIndex::SkipLevel && index != PayIndex::None;
}

bool isDiamondTier(PayIndex index) {
    return toInt(index) >= toInt(PayIndex::DiamondTier1) && toInt(index) <= toInt(PayIndex::DiamondTier5);
}

/// Stamina grows with time alone, so it is left out where a gain must have another cause.
std::vector<std::string> gainsBeyondTime(const Purse& after, const Purse& before) {
    auto gains = after.gainsOver(before);
    std::erase_if(gains, [](const std::string& gain) { return gain.starts_with("stamina"); });
    return gains;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& part : parts)
        out += (out.empty() ? "" : ", ") + part;
    return out;
}

} // namespace

Monkey::Monkey(Driver& game, std::uint64_t seed, Settings settings)
    : game_(game), roll_(seed), settings_(settings), player_(game, seed), nextWalkHome_(settings.homeEvery) {
    // The monkey answers each payment itself, so that it can look at the purse on either side.
    game_.host().payments = TestHost::Payments::Hold;
}

void Monkey::play() {
    const double end = settings_.minutes * 60;
    while (game_.elapsed() < end) {
        act();
        answerPayments();
        look();
        for (const std::string& count : Purse::now().negative())
            fault("a count went below zero: " + count);
        if (game_.elapsed() >= nextWalkHome_) {
            walkHome();
            nextWalkHome_ = game_.elapsed() + settings_.homeEvery;
        }
    }
}

void Monkey::act() {
    std::discrete_distribution<int> pick(actWeights.begin(), actWeights.end());
    const Act chosen{pick(roll_)};
    if (settings_.trace)
        fmt::print(stderr, "{:.2f} s: act {} on {}\n", game_.elapsed(), static_cast<int>(chosen),
                   describeScreen());
    switch (chosen) {
    case Act::Sensible: try { player_.act();
        } catch (const std::runtime_error& error) {
            // The careful player's plans can fail among the monkey's touches; the game itself is judged
            // apart.
            if (settings_.trace)
                fmt::print(stderr, "{:.1f} s: the player gives up a plan: {}\n", game_.elapsed(),
                           error.what());
        }
        break;
    case Act::Button: tapSomeButton(); break;
    case Act::RandomTap: game_.tap(anywhere()); break;
    case Act::RandomSwipe: game_.swipe(anywhere(), anywhere(), between(Driver::frameTime, 0.5f)); break;
    case Act::DoubleTap: {
        const auto* button = chance(0.5) ? someButton() : nullptr;
        const Point point = button ? button->getWorldBoundingBox().centre() : anywhere();
        game_.tap(point);
        game_.tap(point);
        break;
    }
    case Act::Board: swipeOnBoard(); break;
    case Act::LongFrame: game_.step(between(Driver::frameTime, longestFrame)); break;
    case Act::Idle: game_.run(between(0.2f, 3)); break;
    case Act::BackKey:
        game_.backKey();
        // The host would end the process here; the monkey plays on, as after a relaunch.
        game_.host().hasFinished = false;
        break;
    case Act::Background: visitBackground(); break;
    case Act::LoseContext:
        if (settings_.contextLoss)
            game_.loseContext();
        break;
    }
    touchWhileChanging();
}

const ui::Button* Monkey::someButton() {
    const Rect window = Director::instance().getVisibleRect();
    std::vector<ui::Button*> buttons = game_.findAll<ui::Button>();
    std::erase_if(buttons, [&](const ui::Button* button) {
        return !button->isTouchEnabled() || !window.contains(button->getWorldBoundingBox().centre());
    });
    return buttons.empty()
               ? nullptr
               : buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(roll_)];
}

void Monkey::tapSomeButton() {
    if (const ui::Button* button = someButton())
        game_.tap(button);
    else
        game_.tap(anywhere());
    // Impatient fingers go on tapping while what the button opens is still on its way.
    if (chance(touchesAfterAButton))
        for (int taps = std::uniform_int_distribution(1, 4)(roll_); taps > 0; --taps)
            game_.tap(anywhere());
}

void Monkey::swipeOnBoard() {
    auto* fight = game_.tryFind<GameScene>();
    if (!fight) {
        game_.swipe(anywhere(), anywhere());
        return;
    }
    const rules::Board board = fight->snapshot();
    if (board.size() == 0)
        return;
    const int from = std::uniform_int_distribution(0, board.size() - 1)(roll_);
    constexpr std::array<rules::Step, 4> steps{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    const int to = board.beside(from, steps[std::uniform_int_distribution<std::size_t>(0, 3)(roll_)]);
    if (to != rules::noCell)
        game_.swipe(fight->cellWorldPosition(from), fight->cellWorldPosition(to), between(0.02f, 0.3f));
}

void Monkey::touchWhileChanging() {
    while (game_.isChangingScene() && chance(0.5))
        game_.tap(anywhere());
}

void Monkey::visitBackground() {
    game_.enterBackground();
    if (chance(0.5))
        game_.step(between(1, longestFrame));
    game_.enterForeground();
}

void Monkey::answerPayments() {
    TestHost& host = game_.host();
    if (!host.owesAnswer())
        return;
    if (askedAt_ < 0) {
        askedAt_ = game_.elapsed();
        answerAfter_ = chance(lateAnswers) ? between(slowestQuickAnswer, slowestLateAnswer)
                                           : between(quickestAnswer, slowestQuickAnswer);
    }
    if (game_.elapsed() - askedAt_ < answerAfter_)
        return;
    const Purse before = Purse::now();
    const PayIndex index = UserData::getInstance()->getPayIndex();
    const bool accepted = chance(acceptedAnswers);
    host.answerPayment(accepted);
    askedAt_ = -1;
    ++payments_;
    checkPayment(toInt(index), accepted, before);
}

void Monkey::checkPayment(int payIndex, bool accepted, const Purse& before) {
    game_.run(creditTime);
    const Purse after = Purse::now();
    const auto gains = gainsBeyondTime(after, before);
    const auto index = PayIndex{payIndex};
    if (!accepted && !gains.empty())
        fault(fmt::format("a declined payment {} gave goods: {}", payIndex, joined(gains)));
    if (accepted && earnsGoods(index) && gains.empty())
        fault(fmt::format("a paid purchase {} gave nothing", payIndex));
    if (accepted && isDiamondTier(index)) {
        const PayItem tier = UserData::getInstance()->getPayItem(payIndex - 1);
        const int paid = tier.diamond + tier.presentDiamond;
        const int got = after.counts.at("diamonds") - before.counts.at("diamonds");
        if (got != paid)
            fault(fmt::format("diamond tier {} gave {} diamonds instead of {}", payIndex, got, paid));
    }
}

void Monkey::walkHome() {
    // A payment in flight holds the screen; the bank answers before the player looks for the way home.
    answerAfter_ = 0;
    answerPayments();
    int touches = 0;
    const double guidedUntil = game_.elapsed() + homewardGuidedTime;
    const double giveUpAt = game_.elapsed() + homewardPlayTime;
    while (!stepHomeward(touches, guidedUntil)) {
        if (touches > homewardTouches || game_.elapsed() > giveUpAt) {
            fault(
                fmt::format("no way back to the main page from {} in {} touches", describeScreen(), touches));
            if (settings_.trace)
                fmt::print(stderr, "{}", describe(game_.scene()));
            return;
        }
    }
}

bool Monkey::stepHomeward(int& touches, double guidedUntil) {
    if (game_.isChangingScene() || !game_.scene()) {
        game_.run(settleTime);
        return false;
    }
    if (settings_.trace)
        fmt::print(stderr, "{:.1f} s: homeward from {}\n", game_.elapsed(), describeScreen());
    const auto popups = game_.findAll<PopupBaseLayer>();
    if (std::ranges::any_of(popups, &PopupBaseLayer::isClosing)) {
        game_.run(settleTime);
        return false;
    }
    const auto* fight = game_.tryFind<GameScene>();
    const bool guided = isShown(game_.tryFind<GuidanceLayer>()) ||
                        GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId() > 0 ||
                        (fight && fight->isGuidedFight());
    if (guided && game_.elapsed() < guidedUntil) {
        // A guideline, and the first fight, lead on only by their own steps.
        player_.act();
        return false;
    }
    if (!popups.empty()) {
        PopupBaseLayer& top = *popups.front();
        ++touches;
        const ui::Widget* away = wayOut(top);
        if (settings_.trace)
            fmt::print(stderr, "  taps {}\n", away ? away->getName() : "beside the popup");
        if (away)
            game_.tap(away);
        else
            game_.tap(besidePopup(top));
        game_.run(settleTime);
        return false;
    }
    if (game_.tryFind<MainScene>())
        return true;
    if (game_.tryFind<GameScene>()) {
        auto* back = game_.tryFindByTag(BattleNodeTag::pauseButton);
        if (auto* pause = back ? back->getChildByTag(pauseButtonChild) : nullptr; isShown(pause)) {
            ++touches;
            game_.tap(pause);
        }
    } else if (auto* back = game_.tryFind("backBtn"); isShown(back)) {
        ++touches;
        game_.tap(back);
    }
    game_.run(settleTime);
    return false;
}

/// The button that leads off a popup: one that leaves, its close button, or else any that takes a touch.
const ui::Widget* Monkey::wayOut(PopupBaseLayer& popup) {
    std::vector<ui::Button*> buttons = shownOfType<ui::Button>(&popup);
    std::erase_if(buttons, [](const ui::Button* button) { return !button->isTouchEnabled(); });
    for (const char* name : leavingButtons)
        if (const auto leaving = std::ranges::find(buttons, name, &Node::getName); leaving != buttons.end())
            return *leaving;
    if (isShown(popup.getCloseButton()))
        return popup.getCloseButton();
    return buttons.empty()
               ? nullptr
               : buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(roll_)];
}

/// A corner of the window outside the popup's box, where a touch meets the cover behind it.
Point Monkey::besidePopup(const PopupBaseLayer& popup) const {
    constexpr float inset = 8;
    const Rect window = Director::instance().getVisibleRect();
    const Rect box = popup.getContainer()->getWorldBoundingBox();
    const float left = window.origin.x + inset;
    const float right = window.origin.x + window.size.width - inset;
    const float bottom = window.origin.y + inset;
    const float top = window.origin.y + window.size.height - inset;
    for (const Point corner :
         {Point{left, bottom}, Point{right, bottom}, Point{left, top}, Point{right, top}})
        if (!box.contains(corner))
            return corner;
    return {left, bottom};
}

std::string Monkey::describeScreen() const {
    std::string names;
    for (const Node* child : game_.scene()->getChildren())
        if (dynamic_cast<const Layer*>(child))
            names += (names.empty() ? "" : " ") + typeName(*child);
    for (const PopupBaseLayer* popup : game_.findAll<PopupBaseLayer>())
        names += " > " + typeName(*popup);
    if (const auto* fight = game_.tryFind<GameScene>())
        names += fmt::format(" (awaiting a move: {}, a round running: {}, reshuffling: {})",
                             fight->awaitsMove(), fight->isRoundRunning(), fight->isReshuffling());
    return names.empty() ? "an empty scene" : names;
}

void Monkey::look() {
    if (game_.isChangingScene() || !game_.scene())
        return;
    for (const Node* child : game_.scene()->getChildren())
        if (dynamic_cast<const Layer*>(child) && child->isVisible())
            screens_.insert(typeName(*child));
    for (const PopupBaseLayer* popup : game_.findAll<PopupBaseLayer>())
        screens_.insert(typeName(*popup));
}

void Monkey::fault(const std::string& what) {
    // A count that stays wrong is told once.
    if (!told_.insert(what).second)
        return;
    faults_.push_back(fmt::format("{:.1f} s: {}", game_.elapsed(), what));
    fmt::print(stderr, "monkey: {}\n", faults_.back());
}

bool Monkey::chance(double probability) {
    return std::bernoulli_distribution(probability)(roll_);
}

float Monkey::between(float low, float high) {
    return std::uniform_real_distribution(low, high)(roll_);
}

Point Monkey::anywhere() {
    const Rect window = Director::instance().getVisibleRect();
    return {window.origin.x + between(0, window.size.width),
            window.origin.y + between(0, window.size.height)};
}

} // namespace playtest::monkey
