/*
 * Plays a guideline's steps over a page, with one layer serving consecutive steps until a jump or
 * the end removes it. For each step initGuidance clears the previous one and builds the dialog off
 * screen, start slides it in, and the end of the slide asks for the highlight: holes, pointer and
 * accepted rectangles. Steps complete through a tap that the layer keeps, a swipe or tap event, or
 * the end of a prop's flight, and these routes meet in nextGuidance. There the controller's
 * answers decide whether the layer goes on, jumps or ends.
 */
#include "Guidance/GuidanceLayer.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Guidance/GuidanceHelper.h"
#include "Guidance/NewPropLayer.h"
#include "Guidance/StoryDialogNode.h"
#include "Rules/ScreenFit.h"
#include "Scenes/GameScene/GameScene.h"
#include "Widgets/Layering.h"
#include "Widgets/Placing.h"
#include "config/GuidanceConfig.h"
#include "config/PropConfig.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/ShapeNode.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace tilewander {
namespace {

constexpr const char* handArmatureFile = "jiaoxueshouzhi.ExportJson";
constexpr Color maskColour{0, 0, 0, 128};
constexpr float holeThreshold = 0.9f;
constexpr float enableDelay = 0.5f;
constexpr float dialogWidgetScale = 0.8f;
constexpr float dialogMargin = 90;
constexpr int dialogZ = 2;
/// Above the words: on a small screen the words may stand close to the target, and the hand must show.
constexpr int pointerZ = 3;
// The head value that picks the panel dlg_2 in a Widget dialog; other values get dlg_1.
constexpr int witchHead = 11;
// The id of the step that leads back to a half-done guideline. nextGuidance jumps from it without
// marking it completed, and doRestoreGuidanceCallback lays out a highlight for this id alone.
constexpr int prelude = 9999;

// Compared with the step's appear value. A value outside these builds no dialog, and dialog() then
// returns null.
enum Appear { BattleGuide = 0, Widget = 1, FromRight = 2, FromLeft = 3 };
// How the words and the target share a step. DialogFirst keeps the words alone until a tap;
// NoDialog still builds the dialog but hides it and the mask.
enum Split { Whole = 0, DialogFirst = 1, NoDialog = 2 };
// Compared with the step's action value, so the numbers must stay. Tap to SwipeDown must also stay
// contiguous, 1 to 5, because limitsInput and initGuidance test them as a range; 6 has no meaning
// here, and EverySecondTap is 8.
enum Action {
    TapAnywhere = 0,
    Tap = 1,
    SwipeLeft,
    SwipeRight,
    SwipeUp,
    SwipeDown,
    EveryThirdTap = 7,
    EverySecondTap
};

/// Every step that gives a free prop, with the prop in the order of the props bar's slots.
struct FreeProp {
    int step;
    int prop;
};
// The index is handed to the scene as the slot, so reordering the entries would change where a
// prop lands: step 96 stands at index 2 and gives prop 4003 to slot 2.
constexpr std::array freeProps{FreeProp{54, 4001}, FreeProp{81, 4005}, FreeProp{96, 4003},
                               FreeProp{101, 4004}, FreeProp{111, 4002}};
// On these steps the tap that completes a TapAnywhere step also posts fightGuidanceAction, before
// the next step is set up.
constexpr std::array tapsThatDriveTheFirstFight{6, 10, 13, 15, 18, 19, 29};
constexpr std::array stepsThatHideTheHandOnTouch{38, 61};

// Shared by every layer of the process: a tap step needs only the taps still missing after its layer went.
int everyThirdTaps = 0;
int everySecondTaps = 0;

bool isAmong(int value, const auto& list) {
    return std::ranges::find(list, value) != list.end();
}

/// Where the lower left corner of the dialog widget goes for its middle to be at `centre`. A layout places
/// its widgets from its anchor, so the widget keeps the corner as its anchor and is scaled about it.
Point cornerFor(Point centre, const Node& widget) {
    // The size is taken after scaling: a widget of 400 by 200 at scale 0.5 covers 200 by 100, so
    // for a centre of (300, 200) its corner goes to (200, 150).
    const Size size = widget.getContentSize() * widget.getScale();
    return centre - Point{size.width / 2, size.height / 2};
}

/// What the screen shows of the design. The dialogs stand on its edges: a screen of another shape than the
/// design's crops the design's own edges away.
Rect shownArea() {
    return Director::instance().getVisibleRect();
}

/// The dialogs are drawn for the design's width; a narrower screen shrinks them to fit.
float dialogFit() {
    // A shown width of nine tenths of the design's gives 0.9; a wider one stays at 1, so dialogs
    // are never enlarged.
    return std::min(1.0f, shownArea().size.width / rules::designWidth);
}

/// How much the popups shrink on this screen.
float popupFit() {
    // Capped at 1, so a larger design scale leaves the panel at its usual size.
    return std::min(Global::toIns()->getDesignScale(), 1.0f);
}

// True for the actions that the player performs on the game itself, where touches must land in an
// accepted rectangle. TapAnywhere is left out because the layer takes that tap itself.
bool limitsInput(int action) {
    return (action >= Tap && action <= SwipeDown) || action == EveryThirdTap || action == EverySecondTap;
}

/// Counts a tap; true on every `period`th.
bool countTap(int& counter, int period) {
    // With a period of 3 the counter goes 1, 2 and then back to 0 with true, so the next round
    // starts afresh.
    if (++counter < period)
        return false;
    counter = 0;
    return true;
}

} // namespace

GuidanceLayer* GuidanceLayer::createWithGuidanceConfig(GuidanceConfig* step, GuidanceHelper* controller) {
    if (!step || !controller)
        return nullptr;
    return make<GuidanceLayer>(*step, *controller);
}

// Subscribes to the game's action events and builds the first step, but leaves the dialog off
// screen. The caller must still put the layer on a page and call doGuidance or doRestoreGuidance,
// since the highlight is laid out on the parent.
GuidanceLayer::GuidanceLayer(GuidanceConfig& step, GuidanceHelper& controller)
    : step_(&step), controller_(&controller) {
    Event::add(
        this, [this] { completeBySwipe(SwipeLeft); }, Event::doSwipeLeftAction);
    Event::add(
        this, [this] { completeBySwipe(SwipeRight); }, Event::doSwipeRightAction);
    Event::add(
        this, [this] { completeBySwipe(SwipeUp); }, Event::doSwipeUpAction);
    Event::add(
        this, [this] { completeBySwipe(SwipeDown); }, Event::doSwipeDownAction);
    Event::add(this, &GuidanceLayer::doTouchAction, Event::doTouchAction);
    ArmatureCache::instance().addFile("jiaoxueshouzhi0.png", "jiaoxueshouzhi0.plist", handArmatureFile);
    initWithGuidanceConfig();
}

// Lifts the limit that a step may have set on the accepted action, then drops the subscriptions,
// whose handlers hold a bare pointer to this layer.
GuidanceLayer::~GuidanceLayer() {
    Event::post(Event::changeAcceptAction, AcceptAction::Any);
    Event::remove(this);
}

void GuidanceLayer::initWithGuidanceConfig() {
    Global::toIns()->setIsGuiding(true);
    stencilNode_ = Node::create();
    clipper_ = ClippingNode::create(stencilNode_);
    // Inverted, so that the mask is missing where the stencil node draws something, instead of
    // showing only there.
    clipper_->setInverted(true);
    clipper_->setAlphaThreshold(holeThreshold);
    dimLayer_ = ColorLayer::create(maskColour, getContentSize());
    clipper_->addChild(dimLayer_, 0);
    addChild(clipper_, -1);
    dialogLayer_ = Layer::create();
    addChild(dialogLayer_, 0);
    propLayer_ = Layer::create();
    addChild(propLayer_, 1);
    initGuidance();
}

void GuidanceLayer::onEnter() {
    Layer::onEnter();
    setTouchPriority(touchPriority::guidance);
    setTouchEnabled(true);
}

void GuidanceLayer::onExit() {
    Global::toIns()->setIsGuiding(false);
    setTouchEnabled(false);
    Layer::onExit();
}

// Prepares the layer for step_, both at construction and each time nextGuidance reuses the layer.
// Rectangles, stencil shapes, dialog, pointers and progress flags of the previous step all go
// first, or its holes and accepted areas would stay in force.
void GuidanceLayer::initGuidance() {
    acceptRects_.clear();
    visibleRects_.clear();
    stencilNode_->removeAllChildren();
    dialogLayer_->removeAllChildren();
    highlightShown_ = enabled_ = propFlightStarted_ = false;
    dialogPhase_ = step_->split == DialogFirst ? 1 : 0;
    controller_->markStepShown(*step_);
    buildDialog();
    if (step_->action >= Tap && step_->action <= SwipeDown)
        Event::post(Event::changeAcceptAction, step_->action);
    // An enable still pending from the previous step would end this step's delay early, so it is
    // cancelled before the new one is set.
    unschedule(&GuidanceLayer::enable);
    scheduleOnce(&GuidanceLayer::enable, enableDelay);
}

void GuidanceLayer::buildDialog() {
    const Rect area = shownArea();
    const float fit = dialogFit();
    switch (step_->appear) {
    case FromLeft:
    case FromRight: {
        const int kind = step_->appear == FromLeft ? StoryDialogNode::LeftGuide : StoryDialogNode::RightWitch;
        auto* node = StoryDialogNode::create(kind, step_->word);
        node->setScale(fit);
        // The dialog waits one full scaled width beyond its edge; slideDialogIn later brings it to
        // the edge itself.
        const float width = node->getContentSize().width * fit;
        node->setPosition(
            {step_->appear == FromLeft ? area.left() - width : area.right() + width, area.bottom()});
        dialogLayer_->addChild(node, dialogZ, dialogTag);
        break;
    }
    case Widget: {
        auto* group = Node::create();
        group->setContentSize(getContentSize());
        dialogLayer_->addChild(group, dialogZ, dialogGroupTag);
        auto* widget = ui::Layout::load("guidanceDlg.json");
        widget->setScale(dialogWidgetScale * popupFit());
        widget->setVisibleOf("dlg_1", step_->head != witchHead);
        widget->setVisibleOf("dlg_2", step_->head == witchHead);
        widget->setTextOf("content_1", step_->word);
        widget->setTextOf("content_2", step_->word);
        group->addChild(widget, 0, dialogTag);
        const Size size = widget->getContentSize() * widget->getScale();
        // Kept for slideDialogIn. The panel starts at this same height beyond the right edge, so
        // its slide is purely horizontal.
        dialogHome_ = dialogWidgetHome(size);
        widget->setPosition(cornerFor({area.right() + size.width, dialogHome_.y}, *widget));
        break;
    }
    case BattleGuide: {
        auto* node = StoryDialogNode::create(StoryDialogNode::BattleGuide, step_->word);
        node->setScale(fit);
        const Size size = node->getContentSize() * fit;
        // The guide stands where the battle's own layout expects it, moved in only where the screen crops it.
        const float middle = rules::designHeight / 2;
        // Indexed by the step's position: 0 near the top, 1 near the bottom, 2 above the middle, 3
        // below it. Other values are clamped to the nearest of these.
        const std::array heights{rules::designHeight - size.height - dialogMargin, size.height + dialogMargin,
                                 middle + size.height, middle - size.height};
        const float height = std::clamp(heights[std::clamp(step_->position, 0, 3)],
                                        area.bottom() + size.height / 2, area.top() - size.height / 2);
        node->setPosition({area.left() - size.width, height});
        dialogLayer_->addChild(node, dialogZ, dialogTag);
        break;
    }
    default: break;
    }
}

// The panel speaks over the popups, which shrink about the screen's middle on a smaller screen: it stands
// where it would on the design's screen, and shrinks with them, so that it keeps clear of the same widgets.
Point GuidanceLayer::dialogWidgetHome(Size widget) const {
    const float fit = popupFit();
    // The widget's size arrives already shrunk, so dividing by the fit restores its design size
    // before the offset from the middle is shrunk as a whole. With a fit of 0.5 and a height of
    // 200, half is 200; position 2 then puts the centre 200 * 0.5 = 100 above the screen's middle,
    // and the lower edge rests on the middle.
    const float half = widget.height / fit / 2;
    const float middle = rules::designHeight / 2;
    const std::array heights{rules::designHeight - half - dialogMargin, half + dialogMargin, middle + half,
                             middle - half};
    const Point centre = shownArea().centre();
    return {centre.x, centre.y + (heights[std::clamp(step_->position, 0, 3)] - middle) * fit};
}

// A Widget dialog sits inside a group node, the other kinds directly on the dialog layer, so both
// places are searched.
Node* GuidanceLayer::dialog() const {
    if (Node* group = dialogLayer_->getChildByTag(dialogGroupTag))
        return group->getChildByTag(dialogTag);
    return dialogLayer_->getChildByTag(dialogTag);
}

void GuidanceLayer::doGuidance() {
    start(false);
}

void GuidanceLayer::doRestoreGuidance() {
    start(true);
}

// For a NoDialog step the slide still runs on the hidden dialog, because its end is what triggers
// the highlight.
void GuidanceLayer::start(bool restore) {
    restoreMode_ = restore;
    setBgMaskEnabled(step_->split != NoDialog);
    Node* shown = dialog();
    if (!shown)
        return;
    shown->setVisible(step_->split != NoDialog);
    slideDialogIn();
}

void GuidanceLayer::slideDialogIn() {
    Node& shown = *dialog();
    const Rect area = shownArea();
    const auto then = [this](Node& node) { storyDialogCallback(node); };
    switch (step_->appear) {
    case FromRight:
        shown.runAction(sequence(backOut(moveTo(0.3f, {area.right(), area.bottom()})), callWithNode(then)));
        break;
    case FromLeft:
        shown.runAction(sequence(backOut(moveTo(0.3f, {area.left(), area.bottom()})), callWithNode(then)));
        break;
    case BattleGuide:
        shown.runAction(
            sequence(backOut(moveTo(0.3f, {area.left(), shown.getPosition().y})), callWithNode(then)));
        break;
    // The panel is no StoryDialogNode, so its slide skips storyDialogCallback and goes straight to
    // doGuidanceCallback, which checks dialogPhase_ for itself.
    case Widget:
        shown.runAction(
            sequence(moveTo(0.5f, cornerFor(dialogHome_, shown)), call([this] { doGuidanceCallback(); })));
        if (step_->split != NoDialog)
            playSound("DIALOG");
        break;
    default: break;
    }
}

void GuidanceLayer::storyDialogCallback(Node& dialogNode) {
    if (auto* story = dynamic_cast<StoryDialogNode*>(&dialogNode))
        story->showDialog(step_->split == NoDialog);
    // The words stand alone for now; the tap handled in touchEnded lowers the phase and asks for
    // the highlight.
    if (dialogPhase_ > 0)
        return;
    if (restoreMode_)
        doRestoreGuidanceCallback();
    else
        doGuidanceCallback();
}

// Lays out the step's target once, since both the end of the slide and a tap on the words can ask
// for it. The flag is set even when the phase blocks the layout, so touchEnded must clear it
// before asking again.
void GuidanceLayer::doGuidanceCallback() {
    if (highlightShown_)
        return;
    highlightShown_ = true;
    // The layer is reused, and the previous step may have left the threshold at 1 for its cut
    // rectangles.
    clipper_->setAlphaThreshold(holeThreshold);
    if (dialogPhase_ > 0 || !page())
        return;
    giveUpIfTargetMissing(layOutGuidanceStep(*this, *page()));
}

void GuidanceLayer::doRestoreGuidanceCallback() {
    if (highlightShown_)
        return;
    highlightShown_ = true;
    if (dialogPhase_ > 0)
        return;
    // Once the words have been read, or when there are none to show, the mask and the dialog make
    // way for the page.
    if (step_->split != Whole) {
        setBgMaskEnabled(false);
        hideDialog();
    }
    if (step_->id == prelude && page())
        giveUpIfTargetMissing(layOutRestorePrelude(*this, *page()));
}

// Keeps the player from being stuck behind a layer that accepts no useful touch. The key point is
// marked before the guideline ends. The layer may be gone when this returns, so callers do nothing
// after it.
void GuidanceLayer::giveUpIfTargetMissing(bool targetFound) {
    if (targetFound)
        return;
    log::info("The tutorial's step {} points at nothing here, so its guideline ends", step_->id);
    controller_->markKeyPoint(step_->guideline);
    endGuidance();
}

void GuidanceLayer::setBgMaskEnabled(bool on) {
    dimLayer_->setVisible(on);
    clipper_->setVisible(on);
}

void GuidanceLayer::hideDialog() {
    if (Node* shown = dialog())
        shown->setVisible(false);
}

// Only records the rectangle; the hole appears when cutVisibleRects draws it into the stencil.
void GuidanceLayer::addVisibleRect(const Rect& rect) {
    visibleRects_.push_back(rect);
    clipper_->setAlphaThreshold(1);
}

void GuidanceLayer::cutVisibleRects() {
    if (visibleRects_.empty())
        return;
    for (const Rect& rect : visibleRects_) {
        auto* hole = ShapeNode::create();
        hole->drawRect(rect, Color{}, 1);
        stencilNode_->addChild(hole);
    }
    clipper_->setAlphaThreshold(1);
}

void GuidanceLayer::setPropFlight(Point start, Point target) {
    propFlightStart_ = start;
    propFlightTarget_ = target;
}

// The rectangles are compared with the touch's own location, so layouts must add them in the same
// coordinates. With no rectangles nothing is accepted.
bool GuidanceLayer::accepts(Point world) const {
    return std::ranges::any_of(acceptRects_, [world](const Rect& rect) { return rect.contains(world); });
}

// True keeps the touch on this layer, false lets it through to the game. Until the step is enabled
// and its words are dismissed, every touch is kept; after that, only a touch inside an accepted
// rectangle of an input-limiting step passes.
bool GuidanceLayer::touchBegan(const Touch& touch) {
    if (!enabled_ || dialogPhase_ >= 1)
        return true;
    if (!limitsInput(step_->action) || !accepts(touch.location))
        return true;
    if (isAmong(step_->id, stepsThatHideTheHandOnTouch)) {
        if (Node* hand = dialogLayer_->getChildByTag(tapHandTag))
            hand->setVisible(false);
    }
    return false;
}

void GuidanceLayer::touchEnded(const Touch&) {
    if (!enabled_)
        return;
    if (dialogPhase_ > 0) {
        --dialogPhase_;
        playSound("BUTTONCLOSE");
        // The panel's slide may have tried the highlight while the words stood alone; without it now the step
        // would have nothing to touch.
        highlightShown_ = false;
        if (restoreMode_)
            doRestoreGuidanceCallback();
        else
            doGuidanceCallback();
    }
    // A step with a free prop does not advance from here: the tap closes the card, then the prop
    // flies, and the end of the flight calls nextGuidance. Without a card the tap does nothing
    // more.
    if (std::ranges::any_of(freeProps, [this](const FreeProp& free) { return free.step == step_->id; })) {
        if (auto* card = propLayer_->getChildByTag<NewPropLayer>(newPropTag))
            card->hideGetPropAni([this](NewPropLayer&) { floatNewPropAction(); });
        return;
    }
    if (step_->action != TapAnywhere)
        return;
    if (isAmong(step_->id, tapsThatDriveTheFirstFight))
        Event::post(Event::fightGuidanceAction);
    playSound("BUTTONCLOSE");
    nextGuidance();
}

// Each of the four swipe handlers passes its own direction, so a swipe other than the one the step
// asks for changes nothing.
void GuidanceLayer::completeBySwipe(int action) {
    if (step_->action == action)
        nextGuidance();
}

// Answers the game's tap event, not a touch on this layer. TapAnywhere is absent because
// touchEnded completes it.
void GuidanceLayer::doTouchAction() {
    switch (step_->action) {
    case Tap: nextGuidance(); break;
    case EveryThirdTap:
        if (countTap(everyThirdTaps, 3))
            nextGuidance();
        break;
    case EverySecondTap:
        if (countTap(everySecondTaps, 2))
            nextGuidance();
        break;
    default: break;
    }
}

void GuidanceLayer::floatNewPropAction() {
    // Repeated taps on the card can ask for the flight again; a second one would grant the prop
    // twice and skip a step.
    if (propFlightStarted_)
        return;
    propFlightStarted_ = true;
    dialogLayer_->setVisible(false);
    dimLayer_->setVisible(false);
    // Relies on the step being in the table, which touchEnded checked before it closed the card.
    // The position found becomes the slot.
    const auto* free =
        std::ranges::find_if(freeProps, [this](const FreeProp& f) { return f.step == step_->id; });
    flyProp(static_cast<int>(free - freeProps.begin()), free->prop);
}

void GuidanceLayer::flyProp(int slot, int prop) {
    // Without a record the prop's own number names the picture, as in img_4003.png.
    const PropConfig* record = PropConfig::getByTag(static_cast<ItemId>(prop));
    auto* flier =
        addPicture(*propLayer_, fmt::format("img_{}.png", record ? record->res : prop), {propFlightStart_});
    flier->setScale(0);
    flier->setVisible(false);
    const Point start = propFlightStart_;
    const Point target = propFlightTarget_;
    // The page is looked up when each action runs, and on a page that is not a GameScene the call
    // is skipped.
    const auto onScene = [this](auto act) {
        if (auto* scene = dynamic_cast<GameScene*>(page()))
            act(*scene);
    };
    // The hops add up to zero (60 - 60 + 20 - 20 + 10 - 10), so the prop is back at its start when
    // the curve to the target begins. It is handed to the scene only after it has grown and faded
    // there.
    flier->runAction(sequence(
        show(), call([onScene] { onScene([](GameScene& scene) { scene.removeAllMask(); }); }),
        together(scaleTo(0.2f, 1), moveBy(0.4f, {0, 60})), moveBy(0.2f, {0, -60}), moveBy(0.1f, {0, 20}),
        moveBy(0.1f, {0, -20}), moveBy(0.1f, {0, 10}), moveBy(0.1f, {0, -10}), delay(0.1f),
        bezierTo(0.8f, start + Point{-200, 0}, target, target), together(scaleTo(0.4f, 2), fadeOut(0.3f)),
        call([onScene, prop, slot] {
            onScene([prop, slot](GameScene& scene) { scene.getNewPro(static_cast<ItemId>(prop), slot); });
        }),
        delay(0.5f), call([this] {
            // nextGuidance may remove the layer, which would otherwise take this running action
            // with it before the event is posted.
            Ref<GuidanceLayer> self(this);
            nextGuidance();
            Event::post(Event::fightGuidanceAction);
        })));
}

// The single way forward for a completed step. It either removes the layer, after a jump or at the
// guideline's end, or rebuilds it in place for the next step.
void GuidanceLayer::nextGuidance() {
    Ref<GuidanceLayer> self(this); // Removing the layer must not end it before this returns.
    // The prelude is no step of the guideline itself, so it is neither marked completed nor tested
    // for the end.
    if (step_->id == prelude) {
        controller_->guidanceJumpCallback();
        removeFromParent();
        return;
    }
    controller_->markStepCompleted(*step_);
    if (controller_->endsAfter(*step_)) {
        endGuidance();
        return;
    }
    if (step_->jump == 1) {
        controller_->guidanceJumpCallback();
        removeFromParent();
        return;
    }
    controller_->guidanceContinueCallback();
    // Read only after the continue callback, so that it is the controller's new step; null ends
    // the guideline. doGuidance then also clears restore mode.
    step_ = controller_->getCurrentStep();
    if (!step_) {
        endGuidance();
        return;
    }
    initGuidance();
    doGuidance();
}

void GuidanceLayer::endGuidance() {
    // Callers such as giveUpIfTargetMissing hold no reference of their own, so this one keeps the
    // layer alive until the method returns.
    Ref<GuidanceLayer> self(this);
    controller_->guidanceEndCallback();
    ArmatureCache::instance().removeFile(handArmatureFile);
    removeFromParent();
}

// Pointers

void GuidanceLayer::createClickAni(Point at, float scale, Point anchor) {
    // The tag set below lets touchBegan find the hand and hide it on the steps that ask for that.
    auto* hand = Armature::create("jiaoxueshouzhi");
    hand->setAnchorPoint(anchor);
    hand->setScale(scale);
    hand->setPosition(at);
    hand->play("shouzhidianji");
    dialogLayer_->addChild(hand, pointerZ, tapHandTag);
}

void GuidanceLayer::createArrowAni(Point at, Direction direction) {
    struct Bob {
        float turn;
        Point offset;
    };
    // In the order of Direction, which starts at 1: Left is 3, so it takes index 2, a turn of -90
    // and a bob of 15 to the left. The picture points up when unturned.
    constexpr std::array bobs{Bob{0, {0, 15}}, Bob{180, {0, -15}}, Bob{-90, {-15, 0}}, Bob{90, {15, 0}}};
    const Bob& bob = bobs[std::clamp(static_cast<int>(direction), 1, 4) - 1];
    auto* arrow = addPicture(*dialogLayer_, "getWayArrow.png", {at, centred, pointerZ, arrowTag});
    arrow->setRotation(bob.turn);
    if (step_->id == 24)
        arrow->setScale(0.5f);
    // Each bob goes out and back in 0.6 seconds; three of them and the pause make a cycle of 2.3
    // seconds.
    const auto once = [&bob] { return sequence(moveBy(0.3f, bob.offset), moveBy(0.3f, -bob.offset)); };
    arrow->runAction(repeatForever(sequence(repeat(once(), 3), delay(0.5f))));
}

namespace {

/// Moves the hand to the end, fades it, and starts again, for ever.
void loopHand(Node& hand, Point from, Point to) {
    hand.setPosition(from);
    // The hand is put back while it is faded out, so the player never sees it jump. One round
    // takes 3 seconds, the last of them a rest at the start.
    hand.runAction(repeatForever(
        sequence(moveTo(1.0f, to), fadeOut(0.8f), delay(0.2f), place(from), fadeTo(0, opaque), delay(1.0f))));
}

} // namespace

// The hand is drawn upright with its fingertip at the top, so it needs no turning for any swipe: it points at
// the screen and travels the way of the swipe.
void GuidanceLayer::createGestureAni(Point at, Direction direction) {
    auto* arrow = addPicture(*dialogLayer_, "guidanceGestureArrow.png", {at, centred, pointerZ});
    auto* hand = addPicture(*dialogLayer_, "guidanceHand.png", {at, {0.5f, 1}, pointerZ});
    hand->setScale(0.8f);
    // The arrow lies along its width even when turned, so half the width is the hand's reach to
    // either side of the middle: a width of 200 takes a Right swipe from 100 left of it to 100
    // right.
    const float half = arrow->getContentSize().width / 2;
    switch (direction) {
    case Up:
        // The picture points left. Flipped it points right, and a quarter turn back then makes it
        // point up; Down needs the turn alone.
        arrow->setRotation(-90);
        arrow->setFlipX(true);
        loopHand(*hand, at + Point{0, -half}, at + Point{0, half});
        break;
    case Down:
        arrow->setRotation(270);
        loopHand(*hand, at + Point{0, half}, at + Point{0, -half});
        break;
    case Left: loopHand(*hand, at + Point{half, 0}, at + Point{-half, 0}); break;
    case Right:
        arrow->setFlipX(true);
        loopHand(*hand, at + Point{-half, 0}, at + Point{half, 0});
        break;
    }
}

// Unlike createGestureAni, this draws no arrow, and the hand starts at the given point instead of
// passing through it.
void GuidanceLayer::createGestureAniCandy(Point at, float distance, Direction direction, bool flip) {
    auto* hand = addPicture(*dialogLayer_, "guidanceHand.png", {at, {0.5f, 1}, pointerZ, swipeHandTag});
    hand->setScale(0.5f);
    // Whole units only: a distance of 72.9 moves the hand by 72.
    const float length = std::trunc(distance);
    Point offset;
    switch (direction) {
    case Up: offset = {0, length}; break;
    case Down: offset = {0, -length}; break;
    case Left: offset = {-length, 0}; break;
    case Right: offset = {length, 0}; break;
    }
    // Turned upside down, the hand has its fingertip at the bottom, so the anchor moves there too
    // and the fingertip still follows the path. Other directions ignore the flip.
    if (flip && direction == Down) {
        hand->setFlipY(true);
        hand->setAnchorPoint({0.5f, 0});
    }
    loopHand(*hand, at, at + offset);
}

} // namespace tilewander
