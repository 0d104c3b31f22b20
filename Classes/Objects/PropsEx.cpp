/*
 * Moves a battle prop to its target and tells its owner when it works and when it is over.
 * `setHandlers` stores both callbacks, `playPropAnimation` shows the waiting prop, and one of the
 * move methods then carries it off. These lead to `act`, which calls the first handler once, and
 * `end`, which takes the prop off its parent and calls the second. The freeze goes another way:
 * its effects hang on the layer and the monster's parent, hand on from one to the next, and reach
 * the monster through weak pointers.
 */
#include "Objects/PropsEx.h"

#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Objects/Pet.h"
#include "Widgets/Effect.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

#include <utility>

namespace tilewander {
namespace {

constexpr std::string_view propsArmature = "daojudonghua";
constexpr std::string_view iceArmature = "bingdong";
constexpr float halfSpeed = 0.5f;
/// The seconds that a prop takes to cross the visible height.
constexpr float crossingTime = 1.5f;

// The hammer is held half its box to the right of its target and a fifth of it above, so that its head
// comes down on the piece, which it reaches 0.6 s into its swing.
constexpr float hammerPause = 0.2f;
constexpr float hammerReach = 0.6f;
constexpr float hammerFade = 0.2f;

constexpr int rocketZ = 100; ///< Over the board, which it flies up.

constexpr float balloonPop = 0.2f;
constexpr float balloonBurstAt = 0.1f;
constexpr int burstZ = 100;

constexpr float swapTurn = 50;
constexpr float swapTurnTime = 0.2f;
constexpr float swapLinger = 0.35f;

constexpr int markerZ = 50;
constexpr int cellMarkerZ = 100;
constexpr float markerFade = 0.2f;

constexpr int iceFlightZ = 101;
constexpr float iceFlightTime = 0.5f;
constexpr int iceOnMonsterZ = 6;
/// The witch stands lower in her ice, which is a bigger block.
constexpr float witchDrop = 15;
constexpr std::string_view witchIce = "bigBingDong.png";

float visibleHeight() {
    const auto& global = *Global::toIns();
    return global.getWinHeighY() - global.getWinZeroY();
}

Armature* addArmature(Node& parent, std::string_view movement, float speed, Point anchor) {
    auto* armature = Effect(propsArmature, parent).anchor(anchor).speed(speed).play(movement).get();
    // Stays on its first frame until `playPropAnimation` or a move starts it.
    armature->gotoAndPause(0);
    return armature;
}

/// Gives the witch's bone her own block of ice.
void dressForWitch(Armature& ice, std::string_view bone, bool shown) {
    Bone* layer = ice.getBone(bone);
    if (!layer)
        return;
    auto* block = Sprite::createWithSpriteFrameName(witchIce);
    if (!shown)
        block->setOpacity(0);
    layer->setDisplay(block);
    layer->showDisplay(0);
}

} // namespace

PropsEx::PropsEx(PropType type) : propType_(type) {
    // The freeze gets no visual of its own, which is why the methods below test `visual_`.
    switch (type) {
    case PropType::Hammer: visual_ = addArmature(*this, "chuizi", 1, centred); break;
    case PropType::Rocket: visual_ = addArmature(*this, "huojian", halfSpeed, {0.5f, 0}); break;
    case PropType::Balloon: visual_ = addArmature(*this, "sexiao", halfSpeed, centred); break;
    case PropType::Swap:
        visual_ = Sprite::createWithSpriteFrameName("prop_jiaohuan.png");
        addChild(visual_);
        break;
    case PropType::Freeze: break;
    }
    if (visual_)
        visual_->setVisible(false);
}

void PropsEx::setHandlers(Acted acted, Ended ended) {
    acted_ = std::move(acted);
    ended_ = std::move(ended);
}

void PropsEx::playPropAnimation() {
    armed_ = true;
    if (!visual_)
        return;
    visual_->setVisible(true);
    // Of the visuals only the swap's is a plain sprite; it turns by 50 every 0.2 s without end.
    if (auto* armature = dynamic_cast<Armature*>(visual_)) {
        if (propType_ == PropType::Rocket && getParent())
            setZOrder(rocketZ);
        armature->gotoAndPlay(0);
    } else {
        visual_->runAction(repeatForever(rotateBy(swapTurnTime, swapTurn)));
    }
}

float PropsEx::travelTime(Point target) const {
    // Keeps one speed for any distance: 480 across a visible height of 960 takes 0.75 s.
    return distance(getPosition(), target) / visibleHeight() * crossingTime;
}

void PropsEx::moveMuChui(Point target) {
    auto* hammer = dynamic_cast<Armature*>(visual_);
    if (!hammer)
        return;
    hammer->stopAllActions();
    // The waiting hammer may be in mid-swing; it is carried still and swings on arrival.
    hammer->gotoAndPause(0);
    hammer->setVisible(true);
    const Size size = hammer->getContentSize();
    // A hammer box of 100 by 100 sent to 200, 300 stops at 250, 320.
    const Point swing{target.x + size.width / 2, target.y + size.height * 0.2f};
    // Two chains run from here: this one calls `act` 0.6 s after the swing starts, while the
    // hammer's own fades it after the swing and calls `end`. Should the fade finish sooner, `end`
    // calls `act` itself.
    runAction(sequence(moveTo(travelTime(swing), swing), delay(hammerPause), call([this, hammer] {
                           Effect(*hammer).playOnce("chuizi").then([this, hammer] {
                               hammer->runAction(sequence(fadeOut(hammerFade), call([this] { end(); })));
                           });
                       }),
                       delay(hammerReach), call([this] { act(); })));
}

void PropsEx::moveYanHua(Point target) {
    playSound("FIREWORKS");
    auto* rocket = dynamic_cast<Armature*>(visual_);
    if (!rocket)
        return;
    rocket->gotoAndPlay(0);
    setPosition({target.x, 0});
    rocket->setVisible(true);
    // Works at launch, not on arrival, so the board can answer while the rocket climbs.
    act();
    // The anchor is at the rocket's foot, so the foot ends half the rocket's height beyond one
    // visible height.
    const float rise = visibleHeight() + rocket->getContentSize().height / 2;
    runAction(sequence(moveBy(crossingTime, {0, rise}), call([this] { end(); })));
}

void PropsEx::moveQiQiu(Point target) {
    if (!visual_)
        return;
    visual_->setVisible(true);
    Node* balloon = visual_;
    // After landing, the balloon shrinks for 0.2 s, the sweets burst at 0.1 s, and `act` and `end`
    // follow at 0.2 s. The burst has to come before `end`, which takes the prop from the parent
    // that the sweets are added to.
    runAction(sequence(moveTo(travelTime(target), target), call([this, balloon] {
                           balloon->runAction(scaleTo(balloonPop, 0));
                           // The sweets outlive the balloon, which is gone before they have settled.
                           runAfter(balloonBurstAt, [this] {
                               Node* parent = getParent();
                               for (const char* file : {"tangguo1.plist", "tangguo2.plist"}) {
                                   if (parent)
                                       addBurst(file, *parent, getPosition(), burstZ);
                               }
                           });
                       }),
                       delay(balloonPop), call([this] { act(); }), call([this] { end(); })));
}

void PropsEx::moveJiaoHuan(Point /*target*/) {
    setVisible(false);
    act();
    // The hidden prop stays 0.35 s longer, as `end` takes down the markers and reports the finish.
    runAction(sequence(delay(swapLinger), call([this] { end(); })));
}

void PropsEx::addJiaoHuanSel1(Point at, Point piece, Node& grid) {
    addMarkers(pick1_, at, piece, grid);
}

void PropsEx::addJiaoHuanSel2(Point at, Point piece, Node& grid) {
    addMarkers(pick2_, at, piece, grid);
}

void PropsEx::removeJiaoHuanSel1() {
    removeMarkers(pick1_);
}

void PropsEx::removeJiaoHuanSel2() {
    removeMarkers(pick2_);
}

void PropsEx::addMarkers(Markers& markers, Point at, Point piece, Node& grid) {
    removeMarkers(markers);
    if (Node* parent = getParent())
        markers.marker = Effect(propsArmature, *parent, markerZ).at(at).play("jiaohuan").get();
    markers.cell = Effect(propsArmature, grid, cellMarkerZ).at(piece).play("jiaohuan1").get();
}

void PropsEx::removeMarkers(Markers& markers) {
    // Faded markers remove themselves, so the references can be dropped at once and new markers
    // added during the fade.
    for (Armature* marker : {markers.marker.get(), markers.cell.get()}) {
        if (marker)
            marker->runAction(sequence(fadeOut(markerFade), removeSelf()));
    }
    markers = {};
}

void PropsEx::addPengZhuangAni(Point at) {
    if (Node* parent = getParent())
        Effect(propsArmature, *parent, burstZ).at(at).play("pengzhuang");
}

void PropsEx::playMuChuiMusic() {
    playSound("HUMMER");
}

void PropsEx::act() {
    disarm();
    // Emptied before the call, so that a second `act`, as from `end`, calls no handler.
    if (const Acted acted = std::exchange(acted_, nullptr))
        acted(*this);
}

void PropsEx::end() {
    // The markers of a swap go with the swap; nothing else would take them down.
    removeMarkers(pick1_);
    removeMarkers(pick2_);
    // A movement that was missing has ended before its moment: the prop still does its work.
    act();
    // Taken out first, as leaving the parent may destroy this prop; no member is touched after
    // that.
    const Ended ended = std::exchange(ended_, nullptr);
    removeFromParent();
    if (ended)
        ended();
}

// The freeze: a shard of ice flies to the monster, bursts on it and holds it until it thaws.

void PropsEx::playBingDong(Node& layer, Pet& monster, Point from, Point to) {
    // The monster may be gone before the ice lands, so the flight holds it weakly.
    Weak<Pet> target(&monster);
    Effect(iceArmature, layer, iceFlightZ)
        .at(from)
        .play("putong")
        .run(sequence(moveTo(iceFlightTime, to), call([this, target] {
                          if (Pet* frozen = target.get())
                              freezeArrived(*frozen);
                      }),
                      removeSelf()));
    playSound("FROST");
}

void PropsEx::freezeArrived(Pet& monster) {
    Node* stage = monster.getParent();
    if (!stage)
        return;
    playSound("FROSTHIT");
    const Point at = monster.getPosition() - Point{0, monster.isWitch() ? witchDrop : 0};
    Weak<Pet> target(&monster);
    Effect hit(iceArmature, *stage, iceOnMonsterZ);
    hit.at(at);
    if (monster.isWitch())
        dressForWitch(*hit.get(), "Layer2", false);
    hit.playOut("pengzhuang").then([this, target] {
        if (Pet* frozen = target.get())
            freezeHit(*frozen);
    });
}

void PropsEx::freezeHit(Pet& monster) {
    // A second shard must not add a second block of ice, and `holdIce` needs the parent.
    if (monster.getbIceIng() || !monster.getParent())
        return;
    // Set before `yingzhi`, which takes it back for a dead monster.
    monster.setbIceIng(true);
    monster.yingzhi();
    holdIce(monster);
}

void PropsEx::holdIce(Pet& monster) {
    const Point at = monster.getPosition() - Point{0, monster.isWitch() ? witchDrop : 0};
    Effect ice(iceArmature, *monster.getParent(), iceOnMonsterZ);
    ice.at(at);
    if (monster.isWitch())
        dressForWitch(*ice.get(), "Layer7", true);
    // Copied, as the monster may no longer exist when the ice breaks.
    const bool witch = monster.isWitch();
    Weak<Pet> target(&monster);
    ice.loop("debuff", [target, witch](Armature& held) {
        const Pet* frozen = target.get();
        // The ice stands only while the monster has its freeze round, which `thaw` resets;
        // `setYingZhiIndex` has to have been called before this first runs, or the ice breaks at
        // once.
        if (frozen && frozen->getParent() && frozen->getYingZhiIndex() != Pet::notFrozen)
            return;
        // Thawed, or gone: the ice breaks where it stands.
        auto* stage = held.getParent();
        if (!stage)
            return;
        Effect broken(iceArmature, *stage, iceOnMonsterZ);
        broken.at(held.getPosition());
        if (witch)
            dressForWitch(*broken.get(), "Layer9", true);
        broken.playOut("remove");
        // Comes last, since the breaking ice needs its parent and position.
        held.removeFromParent();
    });
}

} // namespace tilewander
