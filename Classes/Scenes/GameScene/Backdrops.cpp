/*
 * Decorates a battle backdrop with meteors, smoke, eagles, drifting seeds, jellyfish, snow or
 * bubbles. There is no update loop: nodes are added to the layer and run action sequences. The
 * larger meteor, the first eagle and the drifters call their own starter again from a callback at
 * the end of their path, which keeps the scene going. Those callbacks hold the layer by reference,
 * so it has to outlive the actions on its children. Positions are worked out from view() and from
 * `line`.
 */
#include "Scenes/GameScene/Backdrops.h"

#include "Core/Global.h"
#include "Widgets/Effect.h"
#include "Widgets/Placing.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"

#include <fmt/core.h>

#include <cmath>

namespace tilewander {
namespace {

constexpr std::string_view armatureFile = "beijingdonghua";
constexpr int firstBackdrop = 1;
constexpr int lastBackdrop = 6;
constexpr int skyZ = -100;
constexpr int figureTag = 1;

/// The visible part of the pets' area, in the layer's space.
struct View {
    float left;
    float width;
    float bottom;
    float top;
};

// getWinWidthX is used as the right edge: a zero of 20 and a width value of 620 give left 20 and
// width 600.
View view() {
    const Global& global = *Global::toIns();
    return {global.getWinZeroX(), global.getWinWidthX() - global.getWinZeroX(), 0,
            global.getPetBgHei() + global.getWinZeroY()};
}

// The decorations draw from the second random source.
float share() {
    // Scales a 31-bit draw down to the range 0 to 1. The largest draws round up when they become
    // floats, so 1 itself can occur.
    return static_cast<float>(chance::lrand48()) * 0x1p-31f;
}

int below(int count) {
    return chance::pick(count);
}

float seconds(int whole) {
    return static_cast<float>(whole);
}

/// A figure of the backdrop's armature, playing its movement for ever.
Armature* addFigure(Node& parent, std::string_view movement, int z = 0) {
    // The tag is how onScreen and drift find the figure again inside its holder.
    return Effect(armatureFile, parent, z).tag(figureTag).play(movement, Armature::Loop::Forever).get();
}

Node* addHolder(Node& layer, Point at, float scale, int z = 0) {
    auto* holder = Node::create();
    holder->setPosition(at);
    holder->setScale(scale);
    layer.addChild(holder, z);
    return holder;
}

/// The open sky of a backdrop whose scenery stands in front of its animation.
void addSky(Node& layer, int background) {
    const float middle = Global::toIns()->getCenterPos().x;
    addPicture(layer, fmt::format("bg_sky{}.png", background),
               {.at = {middle, 0}, .anchor = {0.5f, 0}, .z = skyZ});
}

// Meteors and smoke.

constexpr Point fallDirection{-0.7079509086484321f, -0.7062616448200052f};

struct Meteor {
    float startX;
    float size;     ///< Its share of its full size and opacity.
    float grownTo;  ///< The scale that it grows to as it comes near.
    float startAt;  ///< Its first scale, as a share of `size`.
    float distance; ///< How far it falls, for each unit of its start's x.
};

// Starts the rock small above `line` and lets it grow over three seconds. For a large meteor of
// size 0.85 the scale runs from 0.3 * 0.85 = 0.255 to 1.2. The caller adds the fall itself.
Node* launch(Node& layer, float line, const Meteor& meteor) {
    auto* holder = addHolder(layer, {meteor.startX, line + 50}, meteor.startAt * meteor.size);
    auto* rock = addPicture(*holder, "bg_yunshi.png", {.z = 1});
    rock->setOpacity(static_cast<int>(opaque * meteor.size));
    rock->runAction(repeatForever(rotateBy(1, -360)));
    // The particles hang on the holder, not on the rock, so they fall and grow with it but don't
    // spin.
    addPlaced(*holder, ParticleSystem::create("bjyunshi.plist"), {});
    holder->runAction(scaleTo(3, meteor.grownTo));
    return holder;
}

void startMeteorPair(Node& layer, float line) {
    const auto width = static_cast<int>(view().width);
    const auto wide = static_cast<float>(width);
    const float m = 0.7f + 0.3f * share();
    // The start may lie beyond the right edge, because the fall leads down and to the left.
    const float largeX = std::floor(0.7f * wide) + static_cast<float>(chance::roll(width)) * 1.3f;
    Node* large = launch(layer, line, {largeX, m, 1.2f, 0.3f, 2});
    // fallDirection has length 1, so a start at 500 falls 1000 units and ends near x = 500 - 708 =
    // -208, past the left edge. The next pair is launched before removeSelf, while this node's
    // sequence is still running.
    large->runAction(sequence(easeOut(moveBy(4, fallDirection * (2 * largeX)), 0.8f),
                              call([&layer, line] { startMeteorPair(layer, line); }), removeSelf()));

    const float l = 0.3f + 0.2f * share();
    const float smallX = std::floor(0.4f * wide) + static_cast<float>(chance::roll(width)) * 0.6f;
    Node* small = launch(layer, line, {smallX, l, l, 0.5f, 1.6f});
    // A start at 400 falls 640 units and ends near x = -53. This meteor launches nothing: if both
    // did, the number of pairs would double on each round.
    small->runAction(sequence(easeOut(moveBy(4, fallDirection * (1.6f * smallX)), 0.8f), removeSelf()));
}

void addSmoke(Node& layer) {
    struct Vent {
        Point at;
        float scale;
        float wait;
    };
    for (const Vent vent :
         {Vent{{125, 195}, 0.25f, 0}, Vent{{465, 210}, 0.3f, 0.5f}, Vent{{530, 207}, 0.6f, 0.25f}}) {
        Node* holder = addHolder(layer, vent.at, vent.scale);
        // The figure is added after the wait, so the three plumes don't move in step.
        holder->runAction(
            sequence(delay(vent.wait), callWithNode([](Node& self) { addFigure(self, "maoyan"); })));
    }
}

// Eagles.

void startEaglePair(Node& layer, float line) {
    const View seen = view();
    const float right = seen.left + seen.width;

    const float high = line - static_cast<float>(chance::roll(200) + 10);
    // This eagle crosses from left to right in four seconds, sinking a little on the way.
    Node* first = addHolder(layer, {seen.left - 50, high}, 0.5f);
    addFigure(*first, "laoying");
    const float rest = seconds(chance::roll(5) + 3);
    // Hidden rather than removed after its flight, because its sequence must go on to time the
    // rest and start the next pair.
    first->runAction(sequence(moveTo(4, {right + 50, high - static_cast<float>(chance::roll(30) + 10)}),
                              hide(), delay(rest), call([&layer, line] { startEaglePair(layer, line); }),
                              removeSelf()));

    const float low = 0.2f * line + static_cast<float>(chance::roll(50) + 30);
    Node* second = addHolder(layer, {right + 130, low}, 1);
    // The figure is mirrored, not the holder, as this eagle flies from right to left.
    addFigure(*second, "laoying")->setScaleX(-1);
    second->setVisible(false);
    // Gone after 0.7 + 2 = 2.7 seconds, while the first eagle is still in flight, so pairs don't
    // pile up.
    second->runAction(sequence(delay(0.7f), show(),
                               moveTo(2, {seen.left - 130, low + static_cast<float>(chance::roll(150) + 30)}),
                               removeSelf()));
}

// Dandelion seeds and jellyfish drift up until they leave the screen, and are then replaced.

struct Drifter {
    std::string_view movement; ///< Empty for a seed, which draws its movement on each leg.
    float sizeFrom;
    float sizeSpread;
};

// Both kinds need static storage, because the callback in drift keeps a reference to them between
// legs.
constexpr Drifter seed{{}, 0.1f, 0.9f};
constexpr Drifter jellyfish{"shuimu", 0.1f, 0.8f};

// The lower edge isn't tested, since drifters start at or below it and rise. The margins follow
// the figure's scaled width: 100 wide at scale 0.4 allows x from -40 to the view's width plus 80.
// A holder without a figure gets no margin.
bool onScreen(const Node& drifter) {
    const View seen = view();
    const Node* figure = drifter.getChildByTag(figureTag);
    const float width = figure ? figure->getContentSize().width * drifter.getScale() : 0;
    const Point at = drifter.getPosition();
    return at.y <= seen.top && at.x >= -width && at.x <= seen.width + 2 * width;
}

// A first draw of 15 gives a shift of 35, to the right or the left by the second draw.
float sideways() {
    const auto dx = static_cast<float>(below(40) + 20);
    return below(10) < 5 ? dx : -dx;
}

void addDrifter(Node& layer, const Drifter& kind, bool atStart);

// Makes one leg for a seed. The flight aims at a fixed point worked out from the present position,
// so the leg has to be made when the last one is over.
ActionPtr riseOrSway(Node& drifter, bool flying) {
    const Point at = drifter.getPosition();
    const float scale = drifter.getScale();
    if (flying) {
        // Scaled so that small seeds, which look farther away, climb less: a draw of 100 at scale
        // 0.5 rises (100 + 80) * 0.5 = 90.
        const float rise = static_cast<float>(below(160) + 80) * scale;
        return backOut(moveTo(seconds(below(6) + 2), {at.x + sideways(), at.y + rise}));
    }
    const Point sway{static_cast<float>(below(5)), static_cast<float>(below(10) + 5)};
    const float time = 1 + 0.5f * share();
    // Each sway is undone by its opposite, so the seed ends where it began.
    return repeat(sequence(moveBy(time, sway), moveBy(time, -sway)), below(3) + 1);
}

ActionPtr jellyfishRise(Node& drifter) {
    const Point at = drifter.getPosition();
    const float scale = drifter.getScale();
    // A long leg climbs farther in less time; a short one is a slow hover of at least five
    // seconds.
    const bool long_ = below(10) > 4;
    const float rise = static_cast<float>(long_ ? below(160) + 80 : below(60) + 30) * scale;
    const float time = seconds(long_ ? below(6) + 2 : below(10) + 5);
    return backOut(moveTo(time, {at.x + sideways(), at.y + rise}));
}

// Runs one leg, then decides in the callback whether to go on or to be replaced. The next leg is
// started as a new action, so the calls don't nest however long a drifter lives.
void drift(Node& layer, Node& drifter, const Drifter& kind, float wait) {
    ActionPtr leg;
    if (kind.movement.empty()) {
        auto* figure = dynamic_cast<Armature*>(drifter.getChildByTag(figureTag));
        // Without its figure the drifter gets no further leg and isn't replaced.
        if (!log::expect(figure != nullptr, "error in scene3AniCallback"))
            return;
        const bool flying = share() < 0.6f;
        figure->play(flying ? "pugongyingxs" : "pugongyingdj", Armature::Loop::Forever);
        leg = riseOrSway(drifter, flying);
    } else {
        leg = jellyfishRise(drifter);
    }
    drifter.runAction(sequence(delay(wait), std::move(leg), callWithNode([&layer, &kind](Node& self) {
                                   if (onScreen(self)) {
                                       drift(layer, self, kind, 0);
                                       return;
                                   }
                                   // One leaves and one enters, which keeps the number set up by
                                   // animateBackdrop.
                                   self.removeFromParent();
                                   addDrifter(layer, kind, false);
                               })));
}

void addDrifter(Node& layer, const Drifter& kind, bool atStart) {
    const View seen = view();
    // Size stands for nearness and sets scale, depth and opacity together. A seed with a share of
    // 0.5 gets size 0.55, depth 5 and 55 percent opacity, so larger ones pass in front.
    const float size = kind.sizeFrom + kind.sizeSpread * share();
    const bool isSeed = kind.movement.empty();
    const Point at{seen.left + static_cast<float>(below(static_cast<int>(seen.width))),
                   isSeed ? seen.bottom : seen.bottom - 50};
    Node* drifter = addHolder(layer, at, size, static_cast<int>(10 * size));
    // A seed's movement here is provisional: drift picks another at once.
    addFigure(*drifter, isSeed ? "pugongyingdj" : kind.movement)->setOpacity(static_cast<int>(opaque * size));
    // The first batch is spread over up to 1.5 seconds; replacements set off immediately.
    drift(layer, *drifter, kind, atStart ? 1.5f * share() : 0);
}

// Snow and bubbles.

void addSnow(Node& layer) {
    const View seen = view();
    addPlaced(layer, ParticleSystem::create("bjxuehua.plist"),
              {.at = {seen.left + seen.width - 100, seen.top}, .z = 10});
}

void addBubbles(Node& layer, Point at, float every) {
    auto* vent = Node::create();
    // The size serves to give the bursts a centre, at 50, 50 in the vent's space.
    vent->setContentSize({100, 100});
    vent->setPosition(at);
    layer.addChild(vent);
    // The burst comes before the delay, so bubbles show as soon as the backdrop starts.
    vent->runAction(repeatForever(sequence(
        callWithNode([](Node& self) { addBurst("bjshuipao.plist", self, self.getContentSize().centre()); }),
        delay(every))));
}

} // namespace

void animateBackdrop(Node& layer, int background, float line) {
    if (background < firstBackdrop || background > lastBackdrop)
        return;
    switch (background) {
    case 1:
        addSky(layer, background);
        startMeteorPair(layer, line);
        addSmoke(layer);
        break;
    // Backdrop 2 has the eagles of 6, with an open sky behind them.
    case 2: addSky(layer, background); [[fallthrough]];
    case 6: startEaglePair(layer, line); break;
    case 3:
        for (int i = 0; i < 16; ++i)
            addDrifter(layer, seed, true);
        break;
    case 4: addSnow(layer); break;
    case 5:
        for (int i = 0; i < 12; ++i)
            addDrifter(layer, jellyfish, true);
        addBubbles(layer, {500, 80}, 5);
        addBubbles(layer, {100, 100}, 8);
        break;
    }
}

} // namespace tilewander
