/*
 * Plays the game as a newcomer would, by looking at what is on show and touching it through the
 * Driver. Each act() first obeys a guidance step that has been ready long enough, then waits while
 * guidance or a scene change is under way, and otherwise plays on freely: popups, fights, the map
 * and the main page. What guidance showed is recorded once per step as a StepSeen, which
 * lookFaults() turns into complaints. The counters for taps, lost fights, growth and home visits
 * carry over between calls, so one act() depends on those before it.
 */
#include "playtest/NewPlayer.h"

#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Guidance/GuidanceLayer.h"
#include "Rules/Moves.h"
#include "Rules/PetGrowth.h"
#include "Scenes/CustomDataLayer.h"
#include "Scenes/GameScene/BattleNodeTag.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/MainScene.h"
#include "Scenes/MapScene.h"
#include "Scenes/Popup/GameResultLayer.h"
#include "Scenes/Popup/PetHomeLayer.h"
#include "Scenes/Popup/PetLevelUpLayer.h"
#include "Scenes/Popup/PetSkillUpLayer.h"
#include "Scenes/Popup/PetStageUpLayer.h"
#include "Scenes/TopMenuLayer.h"
#include "Widgets/PopupBaseLayer.h"
#include "config/GuidanceConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

#include <fmt/core.h>

#include <algorithm>

namespace playtest {

using namespace tilewander;
using engine::Point;
using engine::Rect;

namespace {

/// How long a player looks at a step before acting on it.
constexpr float lookTime = 0.8f;
/// How long a player waits for the words to stop moving.
constexpr float longestLook = 2.5f;
// The pause between looks when there is nothing to do, 12 frames on the normal clock.
constexpr float idleTime = 0.2f;
/// The longest finger stroke of a swipe, in design units.
constexpr float longestStroke = 120;
// Measured in custom tags passed since the last time the player stood on the main page.
constexpr int levelsBetweenHomeVisits = 3;
// Below this the player does not start or restart a level, even if a cheaper one could still be
// paid for.
constexpr int mostStaminaALevelTakes = 10;
/// After this many lost fights the player looks in at the pet home to make the pet on show stronger.
constexpr int lossesBeforeGrowing = 2;
// Limits one round of growth and counts calls of grow(), including those that find nothing to tap,
// so a button that never takes effect cannot hold the player there for good.
constexpr int mostGrowthTaps = 120;

Rect visibleRect() {
    return engine::Director::instance().getVisibleRect();
}

// Allows one unit over each edge, so rounding in the layout does not count as a cut.
bool fits(const Rect& inner, const Rect& outer) {
    constexpr float slack = 1;
    return inner.left() >= outer.left() - slack && inner.right() <= outer.right() + slack &&
           inner.bottom() >= outer.bottom() - slack && inner.top() <= outer.top() + slack;
}

/// The labels below `root` whose text does not fit its box, or that the window cuts.
std::vector<std::string> textsOutside(engine::Node& root) {
    std::vector<std::string> outside;
    for (auto* label : shownOfType<engine::Label>(&root)) {
        if (label->getString().empty())
            continue;
        const engine::TextFormat& format = label->getFormat();
        const engine::TextLayout& layout = label->getLayout();
        // A box height of 0 sets no limit. With a box 40 high, a layout of 41 still passes and one
        // of 42 overflows.
        const bool overflows = format.box.height > 0 && layout.size.height > format.box.height + 1;
        if (overflows || !fits(label->getWorldBoundingBox(), visibleRect()))
            outside.push_back(label->getString());
    }
    return outside;
}

/// Whether the node puts pictures or letters on the screen, rather than only holding others.
bool drawsSomething(const engine::Node& node) {
    return dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::ui::ImageView*>(&node) ||
           dynamic_cast<const engine::Label*>(&node);
}

// A missing dialog counts as still, as there is nothing to wait for.
bool isStill(engine::Node* dialog) {
    if (!dialog)
        return true;
    const auto moving = shownNodes(dialog);
    return std::ranges::none_of(moving,
                                [](const engine::Node* node) { return node->numberOfRunningActions() > 0; });
}

} // namespace

// The stroke stays within the size of the target and longestStroke. On a target 300 wide and 80
// high, a swipe right is {120, 0} and a swipe up {0, 80}. Every action not named here gives a
// downward stroke, so callers check isSwipe() first.
Point swipeStroke(const Rect& target, AcceptAction action) {
    const float across = std::min(target.size.width, longestStroke);
    const float along = std::min(target.size.height, longestStroke);
    switch (action) {
    case AcceptAction::SwipeLeft: return {-across, 0};
    case AcceptAction::SwipeRight: return {across, 0};
    case AcceptAction::SwipeUp: return {0, along};
    default: return {0, -along};
    }
}

// Returns one sentence per fault, and an empty list when the step can be read and followed. The
// window is read at the time of the call, so it has to be the one the step was seen in.
std::vector<std::string> lookFaults(const StepSeen& seen) {
    std::vector<std::string> faults;
    const Rect window = visibleRect();
    for (const Rect& target : seen.accepted) {
        if (!window.contains(target.centre()))
            faults.emplace_back("the target is off the screen");
        // A target may take touches a little around what it shows.
        if (const Rect core = Rect::around(target.centre(), target.size * 0.5f);
            seen.dialog && seen.dialog->intersects(core)) {
            faults.push_back(
                fmt::format("the words, from {:.0f} up to {:.0f}, cover the target from {:.0f} to {:.0f}",
                            seen.dialog->bottom(), seen.dialog->top(), core.bottom(), core.top()));
        }
        // The target with a margin of its own size on every side. A target 100x60 at 200, 300 lets
        // the hand point anywhere from 100, 240 to 400, 420.
        const Rect reach{target.origin - Point{target.size.width, target.size.height}, target.size * 3};
        if (seen.fingertip && !reach.contains(*seen.fingertip))
            faults.emplace_back("the hand points elsewhere");
    }
    for (const std::string& text : seen.textsOutsideTheirBox)
        faults.push_back("the words do not fit: " + text);
    return faults;
}

// Returns the guidance layer once the player has had time to read it, else null. The first sight
// of a step only starts its clock. After that it is ready at 0.8 s if the dialog is still, and at
// 2.5 s even if something in it keeps moving.
GuidanceLayer* NewPlayer::readyStep() {
    auto* layer = game_.tryFind<GuidanceLayer>();
    if (!layer || !layer->isEnabled() || !(layer->showsWordsOnly() || layer->isHighlightShown()))
        return nullptr;
    const int step = layer->getStep().id;
    // The layer is compared as well as the id, since a new layer may show the same step again and
    // deserves a fresh look. Clearing tapsOnStep_ is what makes follow() record the step.
    if (layer != lastLayer_ || step != lastStep_) {
        lastLayer_ = layer;
        lastStep_ = step;
        readySince_ = game_.elapsed();
        tapsOnStep_ = 0;
        return nullptr;
    }
    const double looked = game_.elapsed() - readySince_;
    return looked >= longestLook || (looked >= lookTime && isStill(layer->dialog())) ? layer : nullptr;
}

void NewPlayer::act() {
    if (GuidanceLayer* layer = readyStep()) {
        follow(*layer);
        return;
    }
    // Guidance that is not ready yet blocks free play, so the player never taps past a step that
    // is still appearing.
    if (game_.tryFind<GuidanceLayer>() || game_.isChangingScene()) {
        game_.run(idleTime);
        return;
    }
    playOn();
}

// The condition is tested between acts, and the timeout is in game seconds. Every path through
// act() lets time pass, so the end is reached even when the player is stuck, though the last act
// may overrun it.
void NewPlayer::playUntil(const std::function<bool()>& condition, float timeout) {
    const double end = game_.elapsed() + timeout;
    while (!condition()) {
        if (game_.elapsed() > end) {
            // Names the due step and the topmost child of the scene, which tell where the player
            // stopped.
            const int due = GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId();
            throw std::runtime_error(fmt::format("the player got nowhere in {} s; step {} is due, on {}",
                                                 timeout, due,
                                                 typeName(*game_.scene()->getChildren().back())));
        }
        act();
    }
}

// Takes down the step as it stands before the first touch, because that touch may already change
// or remove it.
StepSeen NewPlayer::look(const GuidanceLayer& layer) const {
    StepSeen seen{.step = layer.getStep().id, .accepted = layer.getAcceptRects(), .movesBefore = freeMoves_};
    if (const auto& children = game_.scene()->getChildren(); !children.empty())
        seen.page = typeName(*children.front());
    if (engine::Node* dialog = layer.dialog(); dialog && dialog->isVisible()) {
        for (auto* node : shownNodes(dialog)) {
            if (!drawsSomething(*node))
                continue;
            const Rect part = node->getWorldBoundingBox();
            // Grows one box around all parts that draw; the first part starts it. Parts from 100
            // to 200 and from 150 to 260 give 100 to 260. Plain containers are left out, as their
            // boxes may be larger than anything visible.
            const Rect box = seen.dialog.value_or(part);
            const float left = std::min(box.left(), part.left());
            const float bottom = std::min(box.bottom(), part.bottom());
            seen.dialog =
                Rect{{left, bottom},
                     {std::max(box.right(), part.right()) - left, std::max(box.top(), part.top()) - bottom}};
        }
        seen.textsOutsideTheirBox = textsOutside(*dialog);
    }
    // The first pointer found wins, the hands before the arrow.
    for (const int tag : {GuidanceLayer::tapHandTag, GuidanceLayer::swipeHandTag, GuidanceLayer::arrowTag}) {
        if (engine::Node* pointer = layer.getDialogLayer()->getChildByTag(tag)) {
            seen.fingertip = pointer->getWorldPosition();
            break;
        }
    }
    return seen;
}

void NewPlayer::follow(GuidanceLayer& layer) {
    const GuidanceConfig& step = layer.getStep();
    // Only the first try at a step is recorded. The count of free moves then starts again, so
    // movesBefore holds those made since the step recorded before this one.
    if (tapsOnStep_ == 0) {
        seen_.push_back(look(layer));
        freeMoves_ = 0;
        if (onStep_)
            onStep_(seen_.back());
    }
    ++tapsOnStep_;
    const auto& accepted = layer.getAcceptRects();
    if (layer.showsWordsOnly() || static_cast<AcceptAction>(step.action) == AcceptAction::Any) {
        game_.tap(visibleRect().centre());
    } else if (accepted.empty()) {
        game_.run(idleTime); // Nothing to touch: the step waits for its screen to report.
        return;
    } else if (isSwipe(static_cast<AcceptAction>(step.action))) {
        const Point from = accepted.front().centre();
        game_.swipe(from, from + swipeStroke(accepted.front(), static_cast<AcceptAction>(step.action)));
    } else {
        game_.tap(accepted.front().centre());
    }
    game_.run(idleTime);
}

// Tries the names in order and taps at most one widget. A widget below full scale is passed over,
// as it may still be growing into place. True means that a tap was made, not that it had an
// effect.
bool NewPlayer::tapFirstShown(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        auto* widget = game_.tryFind<engine::ui::Widget>(name);
        if (widget && widget->isTouchEnabled() && widget->getScale() >= 1) {
            game_.tap(widget);
            return true;
        }
    }
    return false;
}

bool NewPlayer::playMove() {
    auto* fight = game_.tryFind<GameScene>();
    // In the first fight the owl hands out every move.
    if (!fight || fight->isGuidedFight() || !fight->awaitsMove())
        return false;
    const auto offered = rules::allMoves(fight->snapshot());
    // Has to come before the search for the longest hint, since the maximum of an empty range is
    // undefined.
    if (offered.empty())
        return false;
    // The player sees the longest line on offer, and picks one of those at random.
    const auto longest =
        std::ranges::max(offered, {}, [](const rules::Move& m) { return m.hint.size(); }).hint.size();
    // Points into `offered`, which stays unchanged until the move has been made. At least one
    // offer has the longest hint, so the random index below has a valid range.
    std::vector<const rules::Move*> best;
    for (const rules::Move& offer : offered)
        if (offer.hint.size() == longest)
            best.push_back(&offer);
    const auto& move = *best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(roll_)];
    game_.swipe(fight->cellWorldPosition(move.from), fight->cellWorldPosition(move.to));
    ++freeMoves_;
    return true;
}

bool NewPlayer::hasStamina() const {
    return UserData::getInstance()->getPower() >= mostStaminaALevelTakes;
}

/// Claims what the stamina clock has saved up, or else puts the phone away for a while. The clock counts at
/// most once a frame, so the time passes in frames of a second.
void NewPlayer::fetchStamina() {
    const UserData& profile = *UserData::getInstance();
    if (auto* saved = game_.tryFind("onlinePowerBtn"); saved && profile.getCurAddPower() > 0) {
        game_.tap(saved);
        return;
    }
    constexpr int seconds = 120;
    // Steps of 1 s pass the two minutes in 120 frames, where normal frames would take 7200.
    for (int frame = 0; frame < seconds; ++frame)
        game_.step(1);
}

/// The smallest potion held, which wastes the least past a level's need.
const char* smallestPotionButton() {
    // The level-up lists the potions from the largest.
    constexpr std::array<std::pair<ItemId, const char*>, 3> buttons{{{ItemId::SmallPotion, "useBtn3"},
                                                                     {ItemId::MediumPotion, "useBtn2"},
                                                                     {ItemId::LargePotion, "useBtn1"}}};
    for (const auto& [potion, button] : buttons)
        if (PropConfig::countOf(potion) > 0)
            return button;
    return nullptr;
}

// Makes one growth tap on the popup in front and returns whether it did. False sends playOn() to
// its other choices, which close a popup it has no use for, so a finished upgrade page leads back
// to the home. Clearing growing_ ends the whole round.
bool NewPlayer::grow(PopupBaseLayer& popup) {
    if (++growthTaps_ > mostGrowthTaps) {
        growing_ = false;
        return false;
    }
    // The home is searched for even when an upgrade popup lies over it, because its selection says
    // which pet that popup is about.
    const auto* home = game_.tryFind<PetHomeLayer>();
    const PetConfig* pet = home ? PetConfig::getByTag(home->getSelectTag()) : nullptr;
    if (!pet) {
        growing_ = false;
        return false;
    }
    const char* potion = smallestPotionButton();
    if (dynamic_cast<PetHomeLayer*>(&popup)) {
        // The stage goes before the level, and a level needs a potion in stock. The popup opened
        // here is handled by a later call.
        if ((pet->isCanUpStage() && tapFirstShown({"upgardeStageBtn"})) ||
            (pet->isCanUpLevel() && potion && tapFirstShown({"upgradeLevelBtn"})))
            return true;
        for (int slot = 1; slot <= rules::skillSlots; ++slot) {
            // Slot 1 gives "skillBtn01". The formatted string lives until the condition has been
            // evaluated, so the view of it holds throughout the call.
            if (pet->isCanUpSkill(slot) && tapFirstShown({fmt::format("skillBtn{:02}", slot)}))
                return true;
        }
        // Then the next pet, once round the home.
        if (++petsGrown_ < lastPetId && tapFirstShown({"youBtn"}))
            return true;
        growing_ = false;
        return false;
    }
    if (dynamic_cast<PetStageUpLayer*>(&popup))
        return pet->isCanUpStage() && tapFirstShown({"Button_10"});
    if (dynamic_cast<PetLevelUpLayer*>(&popup))
        return pet->isCanUpLevel() && potion && tapFirstShown({potion});
    if (dynamic_cast<PetSkillUpLayer*>(&popup))
        return pet->isCanUpSkill() && tapFirstShown({"upgradeBtn"});
    return false;
}

bool NewPlayer::wantsToGoHome() const {
    return UserData::getInstance()->getCustomTag() - homeVisitedAt_ >= levelsBetweenHomeVisits;
}

/// With nothing pointed at, what a player does on each screen to go on with the game, looking in at the main
/// page now and then.
void NewPlayer::playOn() {
    const auto popups = game_.findAll<PopupBaseLayer>();
    // Finds a popup that is not closing and has reached 99 % of its final scale, so that a tap
    // does not land on buttons still in motion. While a popup is opening or closing, `popups` is
    // not empty, which holds back the map and main page branches below.
    const auto open = std::ranges::find_if(popups, [](const PopupBaseLayer* popup) {
        return !popup->isClosing() && popup->getTargetScale() > 0 &&
               popup->getContainer()->getScale() >= 0.99f * popup->getTargetScale();
    });
    // A popup without a visible close button is left alone, and the player looks again after a
    // short pause.
    const auto close = [this](PopupBaseLayer& popup) {
        if (!popup.getCloseButton() || !popup.getCloseButton()->isShown())
            return false;
        game_.tap(popup.getCloseButton());
        return true;
    };
    bool acted = false;
    if (open != popups.end()) {
        if (growing_ && grow(**open)) {
            acted = true;
        } else if (dynamic_cast<GameResultLayer*>(*open)) {
            acted = tapFirstShown({"nextBtn"});
            // No button for the next level means the fight was lost. With stamina the player tries
            // again, otherwise closes the page and can collect stamina on the map. The loss counts
            // only once a tap was made, so waiting for the buttons adds none.
            if (!acted && (hasStamina() ? tapFirstShown({"restartBtn"}) : close(**open))) {
                acted = true;
                ++lostFights_;
            }
        } else if (dynamic_cast<CustomDataLayer*>(*open) && (wantsToGoHome() || !hasStamina())) {
            acted = close(**open);
        } else if (dynamic_cast<CustomDataLayer*>(*open)) {
            acted = tapFirstShown({"beginBtn"});
        } else {
            acted = close(**open);
        }
    } else if (playMove()) {
        acted = true;
    } else if (auto* map = game_.tryFind<MapScene>(); map && popups.empty()) {
        const int newest = UserData::getInstance()->getCustomTag();
        // The order matters: without stamina no level can start, and growth after repeated losses
        // goes before a visit home and before the next level.
        if (!hasStamina()) {
            fetchStamina();
            acted = true;
        } else if (auto* bar = game_.tryFind<TopMenuLayer>();
                   bar && lostFights_ >= lossesBeforeGrowing && bar->getUpgradeBtn()->isShown()) {
            // Beaten again and again, the player makes the pet stronger.
            game_.tap(bar->getUpgradeBtn());
            lostFights_ = 0;
            growing_ = true;
            // Both limits in grow() count per round, so a new one starts them from zero.
            growthTaps_ = petsGrown_ = 0;
            acted = true;
        } else if (auto* back = game_.tryFind("backBtn"); back && wantsToGoHome()) {
            game_.tap(back);
            acted = true;
        } else if (map->getHeadButton() && map->getHeadButton()->isVisible() && map->getBtn(newest - 1)) {
            game_.tap(map->getBtn(newest - 1));
            acted = true;
        }
    } else if (auto* home = game_.tryFind<MainScene>(); home && popups.empty() && home->getExploreBtn()) {
        // Noted on arrival, before the tap, so that wantsToGoHome() stays false until three more
        // levels are done and the player does not turn straight back from the map.
        homeVisitedAt_ = UserData::getInstance()->getCustomTag();
        if (home->getExploreBtn()->getTouchEnable()) {
            game_.tap(home->getExploreBtn());
        } else {
            // Only the island in front takes a tap; a swipe over the sea turns the ring.
            const Point sea{visibleRect().centre().x,
                            visibleRect().bottom() + 0.3f * visibleRect().size.height};
            // In a visible area of 640x960 from the origin the finger goes from 320, 288 to 80,
            // 288. The next look checks whether the right island has come to the front.
            game_.swipe(sea, sea + Point{-2 * longestStroke, 0});
        }
        acted = true;
    }
    // After a tap the screen gets a second to change before the next look, so the same button is
    // not tapped again at once.
    game_.run(acted ? 1.0f : idleTime);
}

} // namespace playtest
